/*
 * Turns engine rows into named quotations and compares the lists drawn from them, character by
 * character, with the text a user would see. Rows go through `named`, which hands an engine table
 * to the name loader. The tests then sort the result, format single lines or collect the schemes
 * that have no premium. The last tests look at the name, the rate date and the bonus text by
 * themselves.
 */
#include "results/quote_lists.hpp"

#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "lib/console/scoped_value.hpp"
#include "lib/text/text.hpp"
#include "tests/support/engine_output.hpp"

namespace {

using testing::Contains;
using testing::ElementsAre;

// The result is indexed by scheme number, so `named({})[77]` is scheme 77 even though no row was
// given for it.
std::vector<Quotation> named(std::vector<ResultsRow> rows, RateSet rate_set = RateSet::CURRENT,
                             char cover = 'C') {
    return load_scheme_names(EngineOutput{std::move(rows)}.table(), rate_set, cover);
}

std::vector<int> listed_schemes(const std::vector<Quotation>& results) {
    std::vector<int> schemes;
    for (const Quotation& quoted : quoted_schemes(results)) schemes.push_back(quoted.row.scheme_no);
    return schemes;
}

// Scheme 7 has no premium and keeps the first place while 12 (250), 5 and 9 (both 300) are
// arranged after it. Sorting by protected premium then leaves 12 where it is and puts 9 (320)
// before 5 (330). The last sort finds 5 and 9 equal again, so they keep the order they had: the
// sort must be stable and must not start afresh from scheme order.
TEST(QuoteLists, EachSortStartsFromTheLastAndLeavesSchemesWithoutTheFigureInPlace) {
    std::vector<Quotation> results = named({
        {.premium = 300, .protected_premium = 330, .scheme_no = 5},
        {.premium = 0, .protected_premium = 40, .scheme_no = 7},
        {.premium = 300, .protected_premium = 320, .scheme_no = 9},
        {.premium = 250, .protected_premium = 0, .scheme_no = 12},
        {.premium = 100, .scheme_no = 34},  // an empty slot is never listed
    });
    sort_results(results, false);
    EXPECT_THAT(listed_schemes(results), ElementsAre(7, 12, 5, 9));
    sort_results(results, true);
    EXPECT_THAT(listed_schemes(results), ElementsAre(7, 12, 9, 5));
    sort_results(results, false);
    EXPECT_THAT(listed_schemes(results), ElementsAre(7, 12, 9, 5));
}

TEST(QuoteLists, FiguresKeepTheirColumnsAndAreNeverCut) {
    const auto line = [](const ResultsRow& row) {
        return sys_rtrim(quote_list_line({row, "SABRE", ""}));
    };
    EXPECT_EQ(
        line({.premium = 298, .protected_premium = 330.75, .excess = 50, .protected_excess = 100}),
        "SABRE                               50       298.00       330.75      100");
    // The figures are right-aligned, and a protected premium or excess of zero is left blank. This
    // status adds the referral mark after the name; the two statuses that follow do not.
    EXPECT_EQ(line({.premium = 12345.67, .excess = 1000, .status = STATUS_NOTE_UNDERWRITING}),
              "SABRE -> REFER                    1000     12345.67");
    EXPECT_EQ(line({.status = STATUS_NOTE_VEHICLE_USE}), "SABRE");
    EXPECT_EQ(line({.status = STATUS_QUOTED_YOUNG_DRIVER}), "SABRE");

    // The widest excess beside the longest name, and premiums of eleven characters and more.
    const Quotation widest{{.premium = 12345678.9,
                            .protected_premium = 123456789.5,
                            .excess = 9999,
                            .protected_excess = 9999},
                           "ITT LONDON & EDINBURGH - VIGILANT\252",
                           ""};
    // 12345678.90 just fills its eleven columns, while 123456789.50 needs twelve and becomes
    // asterisks rather than a shortened, wrong amount. In the literal, an octal escape ends after
    // three digits, so \252 is one character and 9999 is the excess.
    EXPECT_EQ(quote_list_line(widest),
              "ITT LONDON & EDINBURGH - VIGILANT\2529999  12345678.90  ***********     9999 ");
}

// Scheme 0 has a premium and therefore drops out. The name takes 30 columns and a longer one is
// cut there, which is why the reason follows "BA" directly. Status 900 has no words, so that line
// is the bare name.
TEST(QuoteLists, EverySchemeWithoutAPremiumIsReferredInOrderOfName) {
    const std::vector<std::string> lines = refer_lines(named({
        {.premium = 300, .scheme_no = 0},
        {.scheme_no = 156, .status = STATUS_REFER_CLAIMS},
        {.scheme_no = 42, .status = static_cast<SchemeStatus>(900)},
    }));
    EXPECT_EQ(lines.size(), 155U);
    EXPECT_EQ(lines.front(), "ABBEY ECONOMY                 Company not switched on");
    EXPECT_EQ(lines.back(), "ZURICH~                       Company not switched on");
    EXPECT_THAT(lines, Contains("ST PAUL INTERNATIONAL FIRST BARefer - Claims"));
    EXPECT_THAT(lines, Contains("SABRE"));
}

TEST(QuoteLists, NamesFollowTheRatesUsedTheCoverAndTheOffice) {
    EXPECT_EQ(named({})[2].rate_date, "Apl 94");
    EXPECT_EQ(named({}, RateSet::PREVIOUS)[2].rate_date, "Feb 94");
    EXPECT_EQ(named({{.scheme_no = 69, .restriction_code = 11}})[69].name,
              "WREN MOTOR POLICIES RAC OVER-30~");
    EXPECT_EQ(named({})[139].name, "B.P. CAR 1\252");
    EXPECT_EQ(named({}, RateSet::CURRENT, 'T')[139].name, "B.P. CAR~");

    EXPECT_EQ(named({})[77].name, "MT SELECT");
    // The longer name needs both values: the code in the settings has to equal the office's own
    // install code.
    const ScopedValue settings(suite_config().settings, Settings("select_rename_code = MARSK1"));
    const ScopedValue office(suite_config().install_code, "MARSK1");
    EXPECT_EQ(named({})[77].name, "MT SELECT - J.P. MARSK SCHEME");
}

// 62.05 loses its decimals but 62.5 keeps them, and negative zero must not show a sign. 7.50 is
// one character shorter than 62.50 and gets a blank before the percent sign.
TEST(QuoteLists, TheBonusShowsItsDecimalsOnlyWhenTheyMatter) {
    const std::pair<double, const char*> cases[] = {{65, "65%"},      {-60, "-60%"},
                                                    {62.5, "62.50%"}, {62.05, "62%"},
                                                    {7.5, "7.50 %"},  {-0.0, "0%"}};
    for (const auto& [percent, text] : cases) EXPECT_EQ(ncd_text({.ncd_percent = percent}), text);
}

}  // namespace
