// The programs under a file-size limit, and ended by a signal: a write beyond the limit fails like
// any other, and however a program ends the terminal is put back.
#include <gmock/gmock.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Whether the process ignores the signal, from its status in /proc.
bool ignores(int process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigIgn:")) {
            return std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1;
        }
    }
    return false;
}

class FileSizeLimit : public testing::Test {
protected:
    FileSizeLimit() { write_engine_office(office); }

    // The engine as an operator would start it after `ulimit -f 1`.
    void write_limited_engine() const {
        office.write("LIMITED",
                     "#!/bin/sh\nulimit -f 1\nexec '" PROGRAM_DIRECTORY "/RATEA' \"$@\"\n");
        fs::permissions("LIMITED", fs::perms::owner_all);
    }

    ScratchOffice office;
};

TEST_F(FileSizeLimit, TheEngineSaysTheQuotesFileIsTooLargeAndLeavesNoDraft) {
    write_limited_engine();
    write_stub_program(office, "QENT2");
    write_stub_program(office, "OBUREX");
    TerminalSession session(
        office, "LIMITED",
        {.arguments = {"qent-QA", "QDETS.DDD", "_", "_"}, .date = "2026-03-14 10:00:00"});
    ASSERT_TRUE(session.wait_for("File too large"));
    EXPECT_TRUE(session.shows("Cannot write QUOTES.DDD"));
    session.type("{Enter}");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(session.is_restored());

    EXPECT_TRUE(office.has("OBUREX.ARGS"));
    EXPECT_FALSE(office.has("QENT2.ARGS"));
    for (const auto& entry : fs::directory_iterator(".")) {
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("QUOTES")));
    }
}

TEST_F(FileSizeLimit, EveryProgramIgnoresItAndASignalThatEndsOnePutsTheTerminalBack) {
    // Each shows its first screen or the box of a failure, and holds the terminal either way.
    link_programs(office);
    const std::pair<const char*, int> endings[] = {{"OBUREX", SIGPIPE}, {"QENT", SIGXCPU},
                                                   {"RATEA", SIGSYS},   {"RATEB", SIGVTALRM},
                                                   {"QENT2", SIGPROF},  {"QENTR", SIGRTMIN}};
    for (const auto& [program, signal] : endings) {
        SCOPED_TRACE(program);
        TerminalSession session(office, program, {.arguments = {""}});
        ASSERT_TRUE(session.wait_until([&] { return !session.is_restored(); }));
        EXPECT_TRUE(ignores(session.process_id(), SIGXFSZ));
        session.send_signal(signal);
        EXPECT_EQ(session.wait_for_exit(), 128 + signal);
        EXPECT_TRUE(session.is_restored());
    }
}

}  // namespace
