/*
 * Drives the real menu in a terminal session over a scratch office and judges it by the files and
 * the screen it leaves. The fixture sets up the office, and each test starts OBUREX and waits for
 * the menu before its first keys. The second test puts stubs in place of the programs the menu
 * starts, and learns from their argument files what was run and with what.
 */
#include <gtest/gtest.h>

#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

class MenuProgram : public testing::Test {
protected:
    MenuProgram() {
        write_configuration(office, {.wp_program = "WORDS.EXE"});
        link_programs(office);
    }

    ScratchOffice office;
};

TEST_F(MenuProgram, KeepsTheUserDetailsAndThePrintersAndPutsTheTerminalBack) {
    TerminalSession session(office, "OBUREX");
    ASSERT_TRUE(session.wait_for("Quotation Options"));

    session.type("98{F2}McKay & Sons{Enter}2 Mill Lane{Enter*2}Alton{Enter*3}01420 555123{Enter}");
    ASSERT_TRUE(session.wait_until([&] {
        return session.shows("Main Diary") && session.text_at(34, 1, 12) == "McKay & Sons";
    }));
    // Seven lines, a skipped field staying as an empty one: {Enter*2} after the lane leaves the
    // third line blank, and {Enter*3} after the town the fifth and sixth.
    EXPECT_EQ(office.read("UDETS.DAT"),
              "McKay & Sons\r\n2 Mill Lane\r\n\r\nAlton\r\n\r\n\r\n01420 555123\r\n");

    session.type("94s{Enter*6}l{Enter}60{Enter}y{Enter*9}65{Enter}q");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_EQ(office.read("PRINTER.PDF"), "S66NY0573\r\nL60YN0573\r\nM33NN0565\r\n");
    EXPECT_TRUE(session.is_restored());
}

TEST_F(MenuProgram, WaitsForTheWordProcessorAndTheDiscPrograms) {
    for (const char* name : {"WORDS", "FORMAT", "ERASE"}) write_stub_program(office, name);
    TerminalSession session(office, "OBUREX");
    ASSERT_TRUE(session.wait_for("Quotation Options"));

    session.type("7");
    ASSERT_TRUE(session.wait_until([&] { return office.has("WORDS.ARGS"); }));
    ASSERT_TRUE(session.wait_for("Quotation Options"));
    session.type("9{Up*5}{Esc}");
    session.type("92");
    ASSERT_TRUE(session.wait_until([&] { return office.read("ERASE.ARGS") == "A:*.*\n"; }));
    // Checked only after ERASE has run, so that a format started by the earlier Esc would have had
    // time to leave its file.
    EXPECT_FALSE(office.has("FORMAT.ARGS")) << "Esc must not format a disc";

    ASSERT_TRUE(session.wait_for("Quotation Options"));
    session.type("91");
    ASSERT_TRUE(session.wait_until([&] { return office.read("FORMAT.ARGS") == "A:\n"; }));
    EXPECT_TRUE(session.wait_for("Quotation Options"));
}

}  // namespace
