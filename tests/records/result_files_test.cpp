/*
 * Checks the two text files that carry an engine's results: one line of ten figures per scheme,
 * and the breakdown of the steps behind a premium. Written text is compared character by
 * character, since the readers insist on the exact form, and damaged texts must raise Failure with
 * the file's name. The two differ when absent: a missing quotes file is a failure, while a missing
 * breakdown file reads as a table without steps.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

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

    // There are 175 schemes, and the newline after the last line gives split one more, empty
    // piece.
    ASSERT_EQ(lines.size(), 176u);
    EXPECT_EQ(lines[5], "  234.50,    0.00,60.00,0.00,5.00,100.00,0.00,0.00,0.00,0.00,");
    EXPECT_EQ(lines[6], "    0.00,    0.00, 0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,");
    // The first two figures are padded to eight characters and the third to five, but a wider
    // figure is written in full. The fourth column is 0.00 and has no member in the results.
    EXPECT_EQ(lines[174], "123456.75, 1234.25,-62.50,0.00,174.00,50.00,3.00,150.00,99.00,-15.00,");
    EXPECT_EQ(lines[175], "");
    EXPECT_EQ(parse_quotes(quotes_text(results)), results);
}

TEST(QuotesFile, AMissingOrDamagedOneIsAFailure) {
    const ScratchOffice office;
    EXPECT_THROW(load_quotes_file("QUOTES.DDD"), Failure);

    const std::string whole = quotes_text({});
    // This keeps the newline that ends the first line, so a replacement for that line can be put
    // straight in front.
    const std::string other_lines = whole.substr(whole.find('\n'));
    const std::string fine = "  250.00,  275.00,-60.00,0.00,5.00,100.00,0.00,150.00,0.00,0.00,";
    // Changes one column of a good first line, so that a refusal can come from nothing but that
    // figure. Columns count from 0.
    const auto with = [&](int column, std::string_view figure) {
        std::vector<std::string> figures = split(fine, ',');
        figures[column] = figure;
        std::string line;
        for (int place = 0; place < 10; ++place) line += figures[place] + ",";
        return line + other_lines;
    };
    const std::string digits_39(39, '9');
    // The first four texts break the shape of the file: empty, a line short, cut at the end, and a
    // first line with two figures. The rest put a bad figure in a good line, for instance scheme
    // 175 where 174 is the highest.
    for (const std::string& text : {
             std::string(),
             other_lines.substr(1),
             whole.substr(0, whole.size() - 2),
             "1.00,2.00," + other_lines,
             with(1, "    "),
             with(1, " nan"),
             with(4, "175.00"),
             with(4, "-1.00"),
             // Not as the engine writes a figure.
             with(0, "250"),
             with(0, "250.5"),
             with(0, "250.005"),
             with(0, "25-0.00"),
             with(0, "+250.00"),
             with(0, "250.00 "),
             // Figures that the engine never writes.
             with(0, "-250.00"),
             with(1, "-0.01"),
             with(2, "-100.01"),
             with(2, "100.01"),
             with(5, "-50.00"),
             with(5, "10000.00"),
             with(5, digits_39 + ".00"),
             with(7, "-1.00"),
             with(7, "9999.01"),
         }) {
        office.write("QUOTES.DDD", text);
        // The whole message is compared, so a Failure raised for another reason does not pass.
        EXPECT_THAT(
            [] { load_quotes_file("QUOTES.DDD"); },
            testing::ThrowsMessage<Failure>(testing::StrEq("Damaged quotes file QUOTES.DDD")))
            << text.substr(0, 70);
    }
}

// A premium has no limit: for a few insurers each point of a points plan multiplies it.
TEST(QuotesFile, ReadsEveryFigureThatTheEngineCanWrite) {
    const std::string other_lines = quotes_text({}).substr(quotes_text({}).find('\n'));
    const std::string widest =
        "123456789012345678901234567890123456789.00,    0.00,-100.00,0.00,174.00,9999.00,"
        "0.00,9999.00,99.00,-15.00,";
    const auto results = parse_quotes(widest + other_lines);
    ASSERT_TRUE(results);
    // The premium has 39 digits, more than a double can hold exactly, so it is compared as the
    // nearest double.
    EXPECT_DOUBLE_EQ((*results)[0].premium, 1.2345678901234568e38);
    EXPECT_EQ((*results)[0].ncd_percent, -100);
    EXPECT_EQ((*results)[0].protected_excess, 9999);

    // The percentage may reach 100 in either direction; 100.01 is refused above.
    EXPECT_TRUE(
        parse_quotes("    0.00,    0.00,100.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00," + other_lines));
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
            // The totals are made positive because the reader refuses a negative one. An amount
            // such as 1234567.89 takes ten characters, so a padded width is a minimum and cannot
            // be used to cut the line up.
            breakdowns[scheme].add({static_cast<BreakdownCode>(83 + step), amounts[step % 8],
                                    std::abs(amounts[scheme % 8])});
        }
    }

    save_breakdown_file("BREAKDWN.DDD", breakdowns);
    const BreakdownTable read = load_breakdown_file("BREAKDWN.DDD");

    for (int scheme = 0; scheme < SCHEME_COUNT; ++scheme) {
        EXPECT_TRUE(std::ranges::equal(read[scheme], breakdowns[scheme])) << scheme;
    }
}

TEST(BreakdownFile, ALineThatTheEngineCouldNotHaveWrittenIsAFailure) {
    const ScratchOffice office;
    EXPECT_TRUE(load_breakdown_file("BREAKDWN.DDD")[2].empty());

    std::string twenty_one_steps = "002";
    for (int step = 0; step < 21; ++step) twenty_one_steps += "001150.00150.00 ,";
    // The last comma becomes the carriage return, which leaves the number of steps as the line's
    // one fault.
    twenty_one_steps.back() = '\r';
    const std::string damaged_lines[] = {
        "rubbish\r",
        "002\r",
        "999001150.00150.00 \r",
        "002001150.00150.00 ,016-60.0\r",
        "002001150.00150.00 ,\r",
        "002001 150.00150.00 \r",
        "002001150.0 150.00 \r",
        "002001150.00150.00 x\r",
        "002001150.00+150.00\r",
        "002001150.00-150.00\r",
        twenty_one_steps,
    };
    for (const std::string& line : damaged_lines) {
        // A good line comes first, so the test also shows that one bad line fails the whole file.
        office.write("BREAKDWN.DDD", "001001150.00150.00 \r\n" + line + "\n");
        EXPECT_THAT(
            [] { load_breakdown_file("BREAKDWN.DDD"); },
            testing::ThrowsMessage<Failure>(testing::StrEq("Damaged breakdown file BREAKDWN.DDD")))
            << line;
    }

    // Lines may end in a bare newline too, and a total of nought is accepted.
    office.write("BREAKDWN.DDD", "001001150.00150.00 \n002016-60.000.00   \n");
    EXPECT_EQ(*load_breakdown_file("BREAKDWN.DDD")[2].begin(),
              (BreakdownStep{BD_NO_CLAIMS_BONUS, -60, 0}));
}

}  // namespace
