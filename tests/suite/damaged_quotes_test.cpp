// The real QENT2, given a quotes file with a figure that the engine never writes.
#include <gmock/gmock.h>

#include "tests/support/engine_output.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

TEST(DamagedQuotes, ANegativePremiumIsRefusedAndNothingIsListed) {
    ScratchOffice office;
    write_configuration(office);
    write_stub_program(office, "OBUREX");
    link_programs(office);

    const ResultsProgramArgs args = EngineOutput{{{.premium = 240, .scheme_no = 0}}}.write();
    std::string quotes = office.read(args.quotes_file);
    // Only the first field, up to the first comma, is replaced, so the rest of the line stays as a
    // sound engine would write it and the sign alone is at fault.
    quotes.replace(0, quotes.find(','), "  -24.00");
    office.write(args.quotes_file, quotes);

    TerminalSession session(office, "QENT2", {.arguments = arguments_of(args)});
    ASSERT_TRUE(session.wait_for("Damaged quotes file " + args.quotes_file));
    EXPECT_FALSE(session.shows("ANSVAR"));
    session.type("{Enter}");
    EXPECT_EQ(session.wait_for_exit(), 0);
    // The stub leaves this file when it is started, which shows that QENT2 went back to the menu
    // after Enter.
    EXPECT_TRUE(office.has("OBUREX.ARGS"));
}

}  // namespace
