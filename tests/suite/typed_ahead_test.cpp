// Keys typed ahead reach the programs in the order typed, across every start of one program by
// another, while the machine is too busy to keep up: each leg of the way is typed in one go before
// its first program has shown anything, and the screens are then read as they pass.
#include <gmock/gmock.h>

#include "lib/text/dates.hpp"
#include "sample/office_layout.hpp"
#include "tests/support/busy_core.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

using testing::HasSubstr;

// The README's first quotation, from the menu to this month's rates.
constexpr char FIRST_QUOTATION[] =
    "21"
    "GARNER{Enter}JP{Enter}"
    "12 MILL LANE{Enter}ASH{Enter}{Enter*3}GU12 1{Enter}{Enter}Y{Enter}"
    "ROAD{Enter}"
    "{Enter*3}45{Enter}{Enter*3}9{Enter}{Enter*5}1{Enter}"
    "{Enter*6}B03{Enter}{Enter}{Enter*9}CN"
    "20000002{Enter}{Enter*2}19{Enter}7500{Enter}RED{Enter}{Enter*16}N"
    "1";

TEST(TypedAhead, EveryProgramGetsTheKeysTypedBeforeItStarted) {
    const ScratchOffice office;
    lay_out_office(SampleSources(SOURCE_DIRECTORY "/sample/data"), current_date());
    link_programs(office);
    const BusyCore busy;

    // From the menu through the entry and the engine to the list, typed before the menu has the
    // terminal.
    TerminalSession session(office, "OBUREX", {.arguments = {""}});
    session.type(FIRST_QUOTATION);
    ASSERT_TRUE(session.wait_for("P=Tpo"));
    EXPECT_THAT(session.row(3), HasSubstr("Cover    Comp"));
    EXPECT_THAT(session.row(3), HasSubstr("Age    45"));
    EXPECT_THAT(session.row(5), HasSubstr("Year  2019  Value  7500   NCD 9 yrs"));
    EXPECT_THAT(session.row(7), HasSubstr("Client name  JP GARNER"));

    // The engine again on another cover, and back to the entry for a new proposal.
    session.type("PNHOLT{Enter}");
    ASSERT_TRUE(session.wait_for("Cover    Tpo"));
    ASSERT_TRUE(session.wait_for("Enter initials of proposer"));
    EXPECT_THAT(session.row(5), HasSubstr("Surname  HOLT "));

    // The entry afresh with Home, then the menu with End and the renewals from it.
    session.type("{Home}ROSS{Enter}");
    ASSERT_TRUE(session.wait_for("Surname  ROSS "));
    ASSERT_TRUE(session.wait_for("Enter initials of proposer"));
    session.type("{End}31N{Enter}");
    ASSERT_TRUE(session.wait_for("Enter name to search from"));

    session.type("{End}Q");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(session.is_restored());
}

}  // namespace
