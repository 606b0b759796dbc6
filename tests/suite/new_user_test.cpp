// A new user's first day in the sample office, on today's date: a quotation for a new client from
// the menu, the list and its refusals, a breakdown, prints to the preview and to a file, a second
// quotation on last month's rates, an acceptance, the automatic renewal listing and the way out.
// Once on a colour display and once on a monochrome one.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <span>

#include "lib/text/dates.hpp"
#include "records/client_database.hpp"
#include "sample/office_layout.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

using testing::HasSubstr;

constexpr Attribute WHITE_ON_GREEN = 0x2F;

// The office as lay-out-office leaves it, with the display type of the test.
void lay_out(const ScratchOffice& office, char display_type) {
    lay_out_office(SampleSources(SOURCE_DIRECTORY "/sample/data"), current_date());
    link_programs(office);
    std::string configuration = office.read("CCONF.DAT");
    const std::size_t second_line = configuration.find('\n') + 1;
    configuration[second_line] = display_type;
    office.write("CCONF.DAT", configuration);
}

std::vector<std::string> print_files(const ScratchOffice& office) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(office.path())) {
        if (entry.path().extension() == ".PRN") names.push_back(entry.path().filename());
    }
    return names;
}

// The README's first quotation, a screen at a time, from the menu to the quote choice.
struct Step {
    const char* keys;
    const char* then;
};
constexpr Step FIRST_QUOTATION[] = {
    {"21", "Enter surname of proposer"},
    {"GARNER{Enter}JP{Enter}", "NEW Address"},
    {"12 MILL LANE{Enter}ASH{Enter}{Enter*3}GU12 1{Enter}{Enter}Y{Enter}", "Operator's details"},
    {"ROAD{Enter}", "Enter full rating area"},
    {"{Enter*3}45{Enter}{Enter*3}9{Enter}{Enter*5}", "TOTAL number of family cars"},
    {"1{Enter}", "Driver details"},
    {"{Enter*6}B03{Enter}", "BANK CLERK"},
    {"{Enter}{Enter*9}", "Continue   Edit   Quit"},
    {"C", "Next screen"},
    {"N", "Details of car & cover"},
    {"20000002{Enter}", "PIP 1.2"},
    {"{Enter*2}19{Enter}7500{Enter}RED{Enter}{Enter*16}", "Prev screen"},
    {"N", "Quote - Using"},
};

testing::AssertionResult take(TerminalSession& session, std::span<const Step> steps) {
    for (const Step& step : steps) {
        session.type(step.keys);
        if (auto shown = session.wait_for(step.then); !shown)
            return shown << " after " << step.keys;
    }
    return testing::AssertionSuccess();
}

// Enter on each page of the preview until the screen under it is back. A blank page looks like the
// one before it, so a page has turned once the programs have been quiet for a moment.
testing::AssertionResult read_to_the_end(TerminalSession& session, std::string_view back) {
    constexpr int MOST_PAGES = 30;
    constexpr auto QUIET = std::chrono::milliseconds(500);
    for (int page = 0; page < MOST_PAGES && !session.shows(back); ++page) {
        session.type("{Enter}");
        std::size_t sent = session.output().size();
        auto last_sent = std::chrono::steady_clock::now();
        const auto turned = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (session.output().size() != sent) {
                sent = session.output().size();
                last_sent = now;
            }
            return session.shows(back) || now - last_sent > QUIET;
        };
        if (auto waited = session.wait_until(turned); !waited) return waited;
    }
    return session.wait_for(back);
}

class NewUser : public testing::TestWithParam<char> {
protected:
    void SetUp() override { lay_out(office, GetParam()); }

    ScratchOffice office;
};

TEST_P(NewUser, QuotesComparesPrintsAcceptsRenewsAndLeavesTheTerminalAsItWas) {
    TerminalSession session(office, "OBUREX", {.arguments = {""}});
    ASSERT_TRUE(session.wait_for("Quotation Options"));
    const bool colour = GetParam() != '1';
    EXPECT_EQ(session.attribute_at(20, 7) == WHITE_ON_GREEN, colour);

    // The list, its refusals and a breakdown.
    ASSERT_TRUE(take(session, FIRST_QUOTATION));
    session.type("1");
    ASSERT_TRUE(session.wait_for("P=Tpo"));
    const std::string this_month = session.row(10);
    EXPECT_THAT(this_month, HasSubstr("GAN MINSTER - ALPHA"));

    session.type("?");
    ASSERT_TRUE(session.wait_for("Decline - "));
    session.type("{Esc}S{Enter}B");
    ASSERT_TRUE(session.wait_for("Base premium"));
    EXPECT_TRUE(session.shows("No claims bonus"));
    session.type("{Enter}");
    ASSERT_TRUE(session.wait_for("P=Tpo"));

    // The confirmation letter, to the page preview and then to a print file.
    session.type("S{Enter}{F4}{Enter}P");
    ASSERT_TRUE(session.wait_for("MOTOR OUTPUT UTILITIES"));
    session.type("3");
    ASSERT_TRUE(session.wait_for("Confirmation of quotation for JP GARNER"));
    ASSERT_TRUE(read_to_the_end(session, "MOTOR OUTPUT UTILITIES"));
    EXPECT_THAT(print_files(office), testing::IsEmpty());

    // The print file is there from the job's start, and holds the letter once the job ends.
    session.type("{F4}{Down}{Enter}3");
    const auto printed = [&] {
        const std::vector<std::string> files = print_files(office);
        return !files.empty() && office.read(files.front()).find("JP GARNER") != std::string::npos;
    };
    ASSERT_TRUE(session.wait_until(printed));
    ASSERT_TRUE(session.wait_for("MOTOR OUTPUT UTILITIES"));

    // The cheapest, accepted into the client's record.
    const Date today = current_date();
    session.type("Q");
    ASSERT_TRUE(session.wait_for("P=Tpo"));
    session.type("S{Enter}");
    ASSERT_TRUE(session.wait_for("Breakdown  Calculator"));
    session.type("A");
    session.type("K123 ABC{Enter}N{Enter}{Enter}" + ddmmyy(add_years(today, 1)) +
                 "{Enter}12{Enter}CK{Enter}{Enter}30{Enter}Y{Enter}F100{Enter*3}");
    ASSERT_TRUE(session.wait_for("Confirmation  Screen"));
    session.type("{Enter*2}97.50{Enter*10}");
    ASSERT_TRUE(session.wait_for("P=Tpo"));
    const ClientRecord garner = first_client_from("GARNER").value();
    EXPECT_THAT(garner.quotes.at(0).get(QUOTE_REGISTRATION), HasSubstr("K123 ABC"));

    // The same proposal on last month's rates.
    session.type("V");
    ASSERT_TRUE(session.wait_for("Record Delete"));
    session.type("N");
    ASSERT_TRUE(session.wait_for("Prev screen"));
    session.type("N");
    ASSERT_TRUE(session.wait_for("Quote - Using"));
    session.type("2");
    ASSERT_TRUE(session.wait_until_gone("Quote - Using"));
    ASSERT_TRUE(session.wait_for("P=Tpo"));
    EXPECT_THAT(session.row(10), HasSubstr("GAN MINSTER - ALPHA"));
    EXPECT_NE(session.row(10), this_month);

    // The first policy due in the coming weeks, re-rated, with its advice letter; then the
    // automatic listing of them all, and the way out.
    const std::string coming_weeks =
        ddmmyy(today) + "{Enter}" + ddmmyy(add_days(today, 60)) + "{Enter}";
    session.type("Q");
    ASSERT_TRUE(session.wait_for("Quotation Options"));
    session.type("31");
    ASSERT_TRUE(session.wait_for("MOTOR RENEWALS DUE"));
    session.type("N{Enter*2}" + coming_weeks);
    ASSERT_TRUE(session.wait_for("Next"));
    session.type("S{Esc}N");
    ASSERT_TRUE(session.wait_for("Alter renewal information"));
    session.type("{Esc}P");
    ASSERT_TRUE(session.wait_for("falls due for renewal"));
    ASSERT_TRUE(read_to_the_end(session, "Next"));
    session.type("Q");
    ASSERT_TRUE(session.wait_for("Renewals Sequence"));
    session.type("31");
    ASSERT_TRUE(session.wait_for("MOTOR RENEWALS DUE"));
    session.type("Y{Enter*2}" + coming_weeks);
    ASSERT_TRUE(session.wait_for("Automatic Motor Renewal Advice Listing"));
    EXPECT_TRUE(session.shows("The top ten quotes are:"));
    ASSERT_TRUE(read_to_the_end(session, "Renewals Sequence"));
    session.type("Q");
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(session.is_restored());
}

INSTANTIATE_TEST_SUITE_P(Displays, NewUser, testing::Values('9', '1'),
                         [](const testing::TestParamInfo<char>& display) {
                             return display.param == '1' ? "Monochrome" : "Colour";
                         });

}  // namespace
