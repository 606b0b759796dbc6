// The real QENT2 after the real engine, with stand-ins for the programs that it leaves for.
#include <gmock/gmock.h>

#include "lib/text/numbers.hpp"
#include "records/scheme_switches.hpp"
#include "tests/support/engine_output.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

using testing::HasSubstr;

class Results : public testing::Test {
protected:
    Results() {
        write_configuration(office);
        write_stub_program(office, "OBUREX");
        link_programs(office);
    }

    ScratchOffice office;
};

TEST_F(Results, FromTheEngineThroughABreakdownAndAChangeOfCoverToTheMenu) {
    constexpr int LEGAL_AND_GENERAL = 12;
    write_scheme_switches({std::string(LEGAL_AND_GENERAL, 'N') + "Y"});
    save_proposal_file("QDETS.DDD", ordinary_proposal({2026, 3, 14}));
    TerminalSession session(
        office, "RATEA",
        {.arguments = {"qent-QA", "QDETS.DDD", "_", "_"}, .date = "2026-03-14 10:00:00"});
    ASSERT_TRUE(session.wait_for("P=Tpo"));
    ASSERT_THAT(session.row(10), HasSubstr("LEGAL & GENERAL"));
    const std::string comprehensive = session.text_at(47, 10, 7);
    EXPECT_FALSE(office.has("QUOTES.DDD"));

    session.type("S{Enter}B");
    ASSERT_TRUE(session.wait_for("Premium breakdown"));
    EXPECT_TRUE(session.shows("No claims bonus"));

    session.type(" T{Enter}");
    ASSERT_TRUE(session.wait_until(
        [&] { return session.text_at(49, 3, 4) == "Tpft" && session.shows("P=Tpo"); }));
    EXPECT_GT(to_real(session.text_at(47, 10, 7)), 0);
    EXPECT_LT(to_real(session.text_at(47, 10, 7)), to_real(comprehensive));

    const auto lists_a_second_scheme = [&] { return to_real(session.text_at(47, 11, 7)) > 0; };
    EXPECT_FALSE(lists_a_second_scheme());
    session.type("{F1}");
    ASSERT_TRUE(session.wait_until(lists_a_second_scheme));

    session.type("Q");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(office.has("OBUREX.ARGS"));
    EXPECT_FALSE(office.has("QDETS.DDD") || office.has("BREAKDWN.DDD"));
}

// F4 may be pressed in any window, and the printer menu keeps its own place on the screen.
TEST_F(Results, ThePrinterMenuOverABreakdownIsWholeAndLeavesTheBreakdownAsItWas) {
    office.write("MULTPRN.DAT", "02F Print file\r\n");
    EngineOutput output;
    output.rows = {{.premium = 150, .scheme_no = 12}};
    output.breakdowns[12].add({BD_BASE_PREMIUM, 0, 150});
    TerminalSession session(office, "QENT2", {.arguments = arguments_of(output.write())});
    ASSERT_TRUE(session.wait_for("P=Tpo"));
    session.type("S{Enter}B");
    ASSERT_TRUE(session.wait_for("Premium breakdown"));
    const std::string breakdown = session.text();

    session.type("{F4}");
    ASSERT_TRUE(session.wait_for("Print file"));
    EXPECT_EQ(session.text_at(30, 9, 20), " Print file         ");
    EXPECT_EQ(session.text_at(30, 15, 20), " Not Available      ");
    EXPECT_EQ(session.text_at(29, 16, 22), "╚════════════════════╝");

    session.type("{Enter}");
    EXPECT_TRUE(session.wait_until([&] { return session.text() == breakdown; }));
}

TEST_F(Results, ADamagedQuotesFileLeadsBackToTheMenu) {
    const ResultsProgramArgs args = EngineOutput{}.write();
    office.write(args.quotes_file, office.read(args.quotes_file).substr(0, 500));

    TerminalSession session(office, "QENT2", {.arguments = arguments_of(args)});
    ASSERT_TRUE(session.wait_for(args.quotes_file));
    session.type("{Enter}");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(office.has("OBUREX.ARGS"));
}

}  // namespace
