// The real RATEA and RATEB, with stand-ins for the programs that they start.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "records/quotes_file.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

using testing::HasSubstr;

// A position in the loaded quotes, counted from 0, so this is the third.
constexpr int BISHOPSGATE = 2;

class Engine : public testing::Test {
protected:
    Engine() {
        write_engine_office(office);
        write_stub_program(office, "QENT2");
        write_stub_program(office, "OBUREX");
    }

    // Gives the exit status.
    static int run_without_terminal(const std::string& command) {
        // Normal output and errors go to separate files in the office, so a test can check either
        // by itself.
        const std::string line = "'" PROGRAM_DIRECTORY "'/" + command + " </dev/null >OUT 2>ERR";
        const int status = std::system(line.c_str());
        // system() gives a wait status, not an exit code, so it has to be unpacked. The -1 stands
        // for a command that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScratchOffice office;
    // The fixed date keeps the heading and the age on the screen the same on whatever day the test
    // runs.
    const SessionOptions quotation{.arguments = {"qent-QA", "QDETS.DDD", "_", "_"},
                                   .date = "2026-03-14 10:00:00"};
};

TEST_F(Engine, EachProgramRatesWithItsOwnMonthsRatesWithoutATerminal) {
    ASSERT_EQ(run_without_terminal("RATEA qent-QA QDETS.DDD _ _"), 0);
    // Taken now because RATEB writes its own quotes over the same file below.
    const double this_month = load_quotes_file("QUOTES.DDD")[BISHOPSGATE].premium;
    EXPECT_EQ(office.read("QENT2.ARGS"),
              "qent-QA\nQDETS.DDD\nQUOTES.DDD\nSMITH?J_A?001/3\nBREAKDWN.DDD\nC000\n");
    EXPECT_EQ(office.read("OUT") + office.read("ERR"), "");

    ASSERT_EQ(run_without_terminal("RATEB qent-QB QDETS.DDD _ _"), 0);
    EXPECT_THAT(office.read("QENT2.ARGS"), HasSubstr("qent-QB"));
    EXPECT_GT(this_month, 0);
    EXPECT_GT(load_quotes_file("QUOTES.DDD")[BISHOPSGATE].premium, this_month);
}

TEST_F(Engine, ShowsTheProposalWhileItCalculates) {
    TerminalSession session(office, "RATEA", quotation);

    ASSERT_TRUE(session.wait_for("Calculating"));
    EXPECT_EQ(session.row(1),
              "14/03/26                     HILL & DALE BROKERS                     Ver: 02:26");
    EXPECT_EQ(session.row(3),
              "║ Make  FORD - 1100cc                ║ Cover    Comp ║ Age    45    ║Drovantine║");
    EXPECT_EQ(session.text_at(3, 5, 10), "Year  2024");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(office.has("QENT2.ARGS"));
}

TEST_F(Engine, WithoutTheResultsProgramItFailsAndLeavesBothFiles) {
    // The rating itself still works and writes its files. Only the last step, starting the results
    // program, can fail.
    std::filesystem::remove("QENT2");

    EXPECT_EQ(run_without_terminal("RATEA qent-QA QDETS.DDD _ _"), 1);
    EXPECT_TRUE(office.has("QUOTES.DDD") && office.has("BREAKDWN.DDD"));

    TerminalSession session(office, "RATEB", quotation);
    EXPECT_EQ(session.wait_for_exit(), 1);
    // The terminal has to be put back before the program ends, or the operator's shell would be
    // left in the program's screen mode.
    EXPECT_TRUE(session.is_restored());
    EXPECT_THAT(session.output(), HasSubstr("Cannot start QENT2.EXE"));
}

TEST_F(Engine, WithoutAProposalItSaysSoAndReturnsToTheMenu) {
    std::filesystem::remove("QDETS.DDD");

    // With no terminal there is nobody to press a key, so the failure goes to the error output and
    // the exit status. With one, the program shows a box, waits for Enter, starts the menu and
    // ends with 0.
    EXPECT_NE(run_without_terminal("RATEA qent-QA QDETS.DDD _ _"), 0);
    EXPECT_THAT(office.read("ERR"), HasSubstr("QDETS.DDD"));

    TerminalSession session(office, "RATEA", quotation);
    ASSERT_TRUE(session.wait_for("Cannot read proposal file QDETS.DDD"));
    session.type("{Enter}");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(office.has("OBUREX.ARGS"));
    // Neither file may appear, since the program has to stop before it rates anything.
    EXPECT_FALSE(office.has("QUOTES.DDD") || office.has("QENT2.ARGS"));
}

}  // namespace
