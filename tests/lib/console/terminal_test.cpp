/*
 * Runs the console probe as a separate process in a terminal session and checks what a user would
 * see, the raw output, the exit status and whether the terminal is put back. The fixture links the
 * probe under several program names, start() launches it as QENT, and the keys a test types choose
 * what the probe does next. As the probe runs on its own, a test has to wait for a text, a file or
 * the exit before it looks at the result.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "tests/support/busy_core.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class Terminal : public testing::Test {
protected:
    Terminal() {
        write_configuration(office, {.display_type = '9'});
        // The names differ in case and extension from those asked for later, so that qent2.exe,
        // QENT.EXE and OBUREX.EXE are found whatever the spelling of the file.
        for (const char* name : {"QENT", "Qent2.Exe", "OBUREX"}) {
            fs::create_symlink(CONSOLE_PROBE, name);
        }
    }

    // Replaces any earlier session, so a reference from a previous call is no longer valid. EXPECT
    // is used because ASSERT cannot return from a function that has a result.
    TerminalSession& start(const SessionOptions& options = {}) {
        session_.emplace(office, "QENT", options);
        EXPECT_TRUE(session_->wait_for("Started QENT"));
        return *session_;
    }

    void write_script(const std::string& name, const std::string& lines) {
        office.write(name, "#!/bin/sh\n" + lines);
        fs::permissions(name, fs::perms::owner_all);
    }

    ScratchOffice office;

private:
    // Declared after office and so destroyed first: the session ends before its folder goes.
    std::optional<TerminalSession> session_;
};

TEST_F(Terminal, ShowsEveryByteAsAGlyphInItsColours) {
    const TerminalSession& session = start({.date = "2026-03-14 10:00:00"});
    EXPECT_EQ(session.text_at(2, 1, 8), "14/03/26");
    // The probe prints an escape sequence that would clear the screen and a bell byte. Both must
    // show as glyphs and not act on the terminal.
    EXPECT_EQ(session.text_at(1, 9, 8), "║£←[2J•¢");
    // Filling the last cell of the screen must not scroll it.
    EXPECT_EQ(session.text_at(79, 25, 2), "═╝");
    EXPECT_EQ(session.attribute_at(2, 1), 30);
    EXPECT_EQ(session.attribute_at(35, 1), 23);
    EXPECT_EQ(session.attribute_at(2, 9), 112);
    // Seven characters written from column 2 leave the cursor in column 9.
    EXPECT_EQ(session.cursor(), (Position{9, 9}));
    EXPECT_EQ(session.bells(), 0);
}

TEST_F(Terminal, DetectsAMonochromeTerminal) {
    const TerminalSession& session = start({.environment = {"TERM=vt100"}});
    EXPECT_EQ(session.attribute_at(2, 1), 15);
    EXPECT_EQ(session.attribute_at(35, 1), 7);
    EXPECT_EQ(session.attribute_at(2, 9), 112);
}

TEST_F(Terminal, SendsOnlyWhatChangedAndOneBellABurst) {
    TerminalSession& session = start();
    const std::size_t first_frame = session.output().size();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Keys 66."));
    // A full redraw of 80 by 25 cells would take far more than 80 bytes. The key also makes the
    // probe beep and buzz, which must come out as one bell.
    EXPECT_LT(session.output().size() - first_frame, 80U);
    EXPECT_EQ(session.bells(), 1);
}

TEST_F(Terminal, TellsALoneEscFromASequence) {
    TerminalSession& session = start();
    session.type("{Esc}");
    ASSERT_TRUE(session.wait_for("Keys 27."));
    // An Esc directly before the sequence of an arrow key must stay a key of its own: 27, then 328
    // for Up. The byte \x9c arrives as 156.
    session.type("{Esc}{Up}{Esc}x\x9c{Enter}");
    EXPECT_TRUE(session.wait_for("Keys 27 27 328 27 88 156 13."));
}

TEST_F(Terminal, HandsOverWithTheScreenAndTheKeysTypedAhead) {
    TerminalSession& session = start();
    const std::size_t first_frame = session.output().size();
    // The 1 starts qent2.exe, and the two keys typed with it must reach that program, whose list
    // therefore begins at 88 and has no 49.
    session.type("1x{Down}");
    ASSERT_TRUE(session.wait_for("Keys 88 336."));
    EXPECT_TRUE(session.shows("Started qent2.exe <two words> <>"));
    // Neither a switch of the alternate screen nor a clear may be sent during the handover, or the
    // screen would flicker.
    EXPECT_THAT(session.output().substr(first_frame), Not(HasSubstr("\x1b[?1049")));
    EXPECT_THAT(session.output().substr(first_frame), Not(HasSubstr("\x1b[2J")));

    session.type("{Home}");
    ASSERT_TRUE(session.wait_for("Started QENT.EXE <Y>"));
    session.send_signal(SIGTERM);
    EXPECT_EQ(session.wait_for_exit(), 128 + SIGTERM);
    EXPECT_TRUE(session.is_restored());
}

// Typed before the first program has the terminal, and across forty starts while the machine is
// too busy to keep up. A start after Esc and "O" comes with the next key's byte read and not yet
// made into a key, as an Esc sequence may still be under way.
TEST_F(Terminal, KeysTypedAheadReachEachProgramInTurnOnABusyMachine) {
    std::string script;
    std::string typed;
    // The 4 starts the probe again with its list so far, and each fourth start comes right after
    // Esc and "O". That makes 30 starts of two keys, 10 of three and the final x and K, so 92
    // codes in all, in the order typed.
    for (int start = 1; start <= 40; ++start) {
        script += start % 4 == 0 ? "{Esc}O4" : "x4";
        typed += start % 4 == 0 ? " 27 79 52" : " 88 52";
    }
    script += "xK";
    typed += " 88 75";

    const BusyCore busy;
    TerminalSession session(office, "QENT");
    session.type(script);
    ASSERT_TRUE(session.wait_until([&] { return office.has("TYPED"); }));
    EXPECT_EQ(office.read("TYPED"), typed);
}

TEST_F(Terminal, GivesAnotherProgramTheTerminalAsItWasFound) {
    TerminalSession& session = start();
    session.type("2");
    ASSERT_TRUE(session.wait_for("Keys 50.")) << "a missing program changes nothing";

    write_stub_program(office, "GJOURN");
    session.type("2");
    EXPECT_EQ(session.wait_for_exit(), 0);
    // The argument arrives in one piece. Had a shell seen it, the semicolon would have split the
    // command.
    EXPECT_EQ(office.read("GJOURN.ARGS"), "; echo\n");
    EXPECT_TRUE(session.is_restored());
}

TEST_F(Terminal, LendsTheTerminalToAProgramAndWaitsForIt) {
    TerminalSession& session = start();
    session.type("3");
    // WP does not exist yet, so run_and_wait has no status to give and the probe shows -1.
    ASSERT_TRUE(session.wait_for("Status -1"));

    // The read holds the script until Enter, which leaves time to check the terminal while it is
    // lent out. "$1" must be the literal $HOME, not an expanded path.
    write_script("WP", "echo \"Editing $1\"; read line; exit 7\n");
    session.type("3");
    ASSERT_TRUE(session.wait_for("Editing $HOME"));
    EXPECT_TRUE(session.is_restored());
    session.type("{Enter}");
    ASSERT_TRUE(session.wait_for("Status 7"));
    EXPECT_TRUE(session.shows("Started QENT"));
}

TEST_F(Terminal, IsPutBackHoweverTheProgramEnds) {
    // A death by signal is expected as 128 plus the signal number. The byte \x03 is Ctrl-C, and
    // "a" makes the probe abort.
    const std::pair<const char*, int> endings[] = {
        {"q", 0}, {"a", 128 + SIGABRT}, {"\x03", 128 + SIGINT}};
    for (const auto& [keys, status] : endings) {
        TerminalSession& session = start();
        EXPECT_FALSE(session.is_restored());
        session.type(keys);
        EXPECT_EQ(session.wait_for_exit(), status);
        EXPECT_TRUE(session.is_restored()) << status;
    }
}

TEST_F(Terminal, RedrawsAfterAResumeOrAResize) {
    TerminalSession& session = start();
    session.send_signal(SIGTSTP);
    // waitpid with WUNTRACED reports the stop itself. The terminal must already be usable by then,
    // and the screen is drawn anew after SIGCONT.
    ASSERT_TRUE(session.wait_until(
        [&] { return waitpid(session.process_id(), nullptr, WNOHANG | WUNTRACED) > 0; }));
    ASSERT_TRUE(session.wait_until([&] { return session.is_restored(); }));
    session.send_signal(SIGCONT);
    ASSERT_TRUE(session.wait_for("Started QENT"));

    // 60 by 20 cannot hold the 80 by 25 screen, so a message takes its place until there is room
    // again.
    session.resize(60, 20);
    ASSERT_TRUE(session.wait_for("Terminal too small"));
    session.resize(100, 30);
    ASSERT_TRUE(session.wait_for("═╝"));
    EXPECT_FALSE(session.shows("Terminal too small"));
}

TEST_F(Terminal, EndsWhenTheTerminalGoes) {
    TerminalSession& session = start();
    session.hang_up();
    EXPECT_TRUE(session.wait_for_exit());
}

TEST_F(Terminal, RunsWithoutATerminalUntilItsInputEnds) {
    write_stub_program(office, "GJOURN");
    EXPECT_EQ(std::system("./QENT </dev/null >OUT"), 0);
    // The first program must take just the 1 from the pipe and leave the 2 for qent2.exe, which
    // then starts GJOURN. Reading ahead and dropping the rest would leave GJOURN.ARGS unwritten.
    EXPECT_EQ(std::system("printf 12 | ./QENT >>OUT"), 0);
    EXPECT_TRUE(office.has("GJOURN.ARGS"));
    EXPECT_NE(std::system("printf f | ./QENT >>OUT 2>ERRORS"), 0);
    EXPECT_EQ(office.read("ERRORS"), "Cannot write QUOTES.DDD\n");
    // Without a terminal nothing is drawn, and the failure goes to the error output as one line.
    EXPECT_EQ(office.read("OUT"), "");
}

TEST_F(Terminal, ShowsAFailureAndReturnsToTheMenu) {
    TerminalSession& session = start();
    // This Enter is typed before the message is up, and the message must still be there to read.
    // The next Enter leads to the menu.
    session.type("f{Enter}");
    ASSERT_TRUE(session.wait_for("Cannot write QUOTES.DDD"));
    session.type("{Enter}");
    EXPECT_TRUE(session.wait_for("Started OBUREX.EXE <>"));
}

TEST_F(Terminal, AWriteWithoutAKeyIsShownOnAClearedScreenAndEndsTheProgram) {
    TerminalSession& session = start();
    session.type("w");
    ASSERT_TRUE(session.wait_for("WARNING"));
    EXPECT_EQ(session.text_at(11, 12, 58),
              "WARNING - Error writing data please report to Support Line");
    EXPECT_EQ(session.attribute_at(11, 12), 20);
    EXPECT_FALSE(session.shows("Started QENT"));
    session.type("{Enter}");
    // Storing under an empty key is a fatal failure: the program ends with status 1 and does not
    // go back to the menu.
    EXPECT_EQ(session.wait_for_exit(), 1);
    EXPECT_TRUE(session.is_restored());
}

TEST_F(Terminal, SaysInOneLineThatTheConfigurationHasGone) {
    TerminalSession& session = start();
    // The first program has already read its configuration. The one it starts reads the file
    // again, fails, and leaves its message on the restored screen.
    fs::remove("CCONF.DAT");
    session.type("1");
    EXPECT_EQ(session.wait_for_exit(), 1);
    EXPECT_THAT(session.row(1), HasSubstr("CCONF.DAT"));
    EXPECT_TRUE(session.is_restored());
}

TEST_F(Terminal, TheClockTicksAndTurnsTheDateAtMidnight) {
    office.write("NOW", "2026-12-31 23:59:59");
    TerminalSession& session =
        start({.date = "-",
               .environment = {"FAKETIME", "FAKETIME_TIMESTAMP_FILE=NOW", "FAKETIME_NO_CACHE=1"}});
    session.type("c");
    ASSERT_TRUE(session.wait_for("23:59:59"));
    office.write("LATER", "2027-01-01 00:00:02");
    // Renaming swaps the time in one step, so the running program cannot read a half-written file.
    fs::rename("LATER", "NOW");
    ASSERT_TRUE(session.wait_for("00:00:02"));
    EXPECT_TRUE(session.wait_for("01/01/27"));
}

TEST_F(Terminal, TheIdleMenuStartsTheBrokerGroupsProgram) {
    office.write("SETTINGS.DAT", "broker_group_prefix = TES\n");
    write_stub_program(office, "QORVA.EXE");
    // The faked clock runs 1000 times as fast, so the idle time passes in a moment. The m key
    // makes the probe count as the main menu.
    TerminalSession& session = start({.date = "2026-03-14 10:00:00 x1000"});
    session.type("m");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_EQ(office.read("QORVA.EXE.ARGS"), "\n");
}

}  // namespace
