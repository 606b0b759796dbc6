/*
 * Prints jobs to files, to a spooler command and to places that cannot take them, and reads back
 * what arrived in the scratch office. A job is sent byte by byte and then closed; one that is not
 * delivered must throw.
 */
#include "platform/port.hpp"

#include <gtest/gtest.h>

#include "platform/failure.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

using namespace std::chrono_literals;
using platform::Port;

void print(std::string_view destination, std::string_view bytes) {
    Port port = Port::open(destination).value();
    for (const char byte : bytes) ASSERT_TRUE(port.send(byte, 1s));
    port.close();
}

TEST(Port, AddsToAFile) {
    const ScratchOffice office;
    print("LPT1.OUT", "one");
    print("LPT1.OUT", "two");
    EXPECT_EQ(office.read("LPT1.OUT"), "onetwo");
}

TEST(Port, GivesASpoolerTheWholeJobWithoutAShell) {
    const ScratchOffice office;
    // More than a Linux pipe holds by default, so the spooler has to read while the job is still
    // being sent.
    const std::string job(200'000, 'x');
    print("tee $HOME;spooled", job);
    // A shell would have expanded $HOME and ended the command at the semicolon.
    EXPECT_EQ(office.read("$HOME;spooled"), job);
}

TEST(Port, DoesNotOpenWhatIsNotThere) {
    const ScratchOffice office;
    for (const char* destination :
         {"", "|", "/dev/no-printer", "nowhere\\LPT1", "no-spooler -o raw"}) {
        EXPECT_FALSE(Port::open(destination)) << destination;
    }
}

TEST(Port, AJobThatIsNotDeliveredIsAFailure) {
    const ScratchOffice office;
    EXPECT_THROW(print("/dev/full", "text"), Failure);
    EXPECT_THROW(print("|false", "text"), Failure);
}

}  // namespace
