#include <gtest/gtest.h>

#include <algorithm>

#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/breakdown_file.hpp"
#include "records/quotes_file.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

TEST(QuotesFile, HasALineOfTenNumbersForEachScheme) {
    ResultsTable results;
    results[5] = {.premium = 234.5, .ncd_percent = 60, .scheme_no = 5, .excess = 100};
    results[6].ncd_percent = -0.0;
    results[174] = {123456.75, 1234.25, -62.5, 174, 50, 3, 150, 99, STATUS_QUOTED_YOUNG_DRIVER};

    const std::vector<std::string> lines = split(quotes_text(results), '\n');

    ASSERT_EQ(lines.size(), 176u);
    EXPECT_EQ(lines[5], "  234.50,    0.00,60.00,0.00,5.00,100.00,0.00,0.00,0.00,0.00,");
    EXPECT_EQ(lines[6], "    0.00,    0.00, 0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,");
    EXPECT_EQ(lines[174], "123456.75, 1234.25,-62.50,0.00,174.00,50.00,3.00,150.00,99.00,-15.00,");
    EXPECT_EQ(lines[175], "");
    EXPECT_EQ(parse_quotes(quotes_text(results)), results);
}

TEST(QuotesFile, AMissingOrDamagedOneIsAFailure) {
    const ScratchOffice office;
    EXPECT_THROW(load_quotes_file("QUOTES.DDD"), Failure);

    const std::string whole = quotes_text({});
    const std::string other_lines = whole.substr(whole.find('\n'));
    for (const std::string& text : {
             std::string(),
             other_lines.substr(1),
             whole.substr(0, whole.size() - 2),
             "1.00,2.00," + other_lines,
             "1.00,    ,0,0,0,0,0,0,0,0," + other_lines,
             "1.00, nan,0,0,0,0,0,0,0,0," + other_lines,
             "1.00,2.00,0,0,175,0,0,0,0,0," + other_lines,
             "1.00,2.00,0,0,-1,0,0,0,0,0," + other_lines,
         }) {
        office.write("QUOTES.DDD", text);
        EXPECT_THROW(load_quotes_file("QUOTES.DDD"), Failure) << text.substr(0, 30);
    }
}

TEST(BreakdownFile, HasALineForEachSchemeWithSteps) {
    BreakdownTable breakdowns;
    breakdowns[7].add({BD_BASE_PREMIUM, 150, 150});
    breakdowns[7].add({BD_NO_CLAIMS_BONUS, -60, 60});
    breakdowns[156].add({BD_CAR_AGE, -0.0, 5});

    EXPECT_EQ(breakdown_text(breakdowns),
              "007001150.00150.00 ,016-60.0060.00  \r\n"
              "1560040.00  5.00   \r\n");
}

TEST(BreakdownFile, ReadsBackWideAmountsAndEveryScheme) {
    const ScratchOffice office;
    const double amounts[] = {0, 7.5, -60, 999.99, 1000, -1234.56, 12345.67, 1234567.89};
    BreakdownTable breakdowns;
    for (int scheme = 0; scheme < SCHEME_COUNT; ++scheme) {
        for (int step = 0; step < MAX_BREAKDOWN_STEPS; ++step) {
            breakdowns[scheme].add(
                {static_cast<BreakdownCode>(83 + step), amounts[step % 8], amounts[scheme % 8]});
        }
    }

    save_breakdown_file("BREAKDWN.DDD", breakdowns);
    const BreakdownTable read = load_breakdown_file("BREAKDWN.DDD");

    for (int scheme = 0; scheme < SCHEME_COUNT; ++scheme) {
        EXPECT_TRUE(std::ranges::equal(read[scheme], breakdowns[scheme])) << scheme;
    }
}

TEST(BreakdownFile, ADamagedLineCostsOnlyItsOwnSteps) {
    const BreakdownTable read = parse_breakdowns(
        "001001150.00150.00 ,016-60.0\r\n"
        "999001150.00150.00 \r\n"
        "rubbish\r\n"
        "002001150.00151.00 \r\n");

    EXPECT_TRUE(read[0].empty());
    EXPECT_TRUE(read[1].empty());
    ASSERT_EQ(read[2].size(), 1);
    EXPECT_EQ(*read[2].begin(), (BreakdownStep{BD_BASE_PREMIUM, 150, 151}));

    const ScratchOffice office;
    EXPECT_TRUE(load_breakdown_file("BREAKDWN.DDD")[2].empty());
}

}  // namespace
