/*
 * Checks how dates are read, written and reckoned with. Functions that must guess a century take
 * the current day as an argument, so a fixed NOW gives the same answers whenever the tests run.
 * Reading gives an empty optional for text that is no date, and the sums take and return whole
 * Date values.
 */
#include "lib/text/dates.hpp"

#include <gtest/gtest.h>

namespace {

constexpr Date NOW{2026, 6, 10};

TEST(Dates, ATwoDigitYearLiesFrom89YearsBackTo10Ahead) {
    EXPECT_EQ(true_year(36, NOW), 2036);
    EXPECT_EQ(true_year(37, NOW), 1937);
    EXPECT_EQ(true_year(0, NOW), 2000);
    // The window moves with the day given: in 1994 the year 04 is ten ahead and means 2004, while
    // 05 would be eleven ahead and means 1905.
    EXPECT_EQ(true_year(4, {1994, 1, 1}), 2004);
    EXPECT_EQ(true_year(5, {1994, 1, 1}), 1905);
    EXPECT_LT(parse_date("01/12/99", NOW), parse_date("310100", NOW));
}

TEST(Dates, ABirthLiesInThePast) {
    // A birth date after today goes back a century: 11/06/26 is tomorrow, so it means 1926 and
    // gives 99. The birthday itself counts, so 10/06/26 gives 0. 29/02/81 gives an age although
    // 1981 had no such day.
    const std::pair<const char*, int> ages[] = {
        {"10/06/81", 45}, {"11/06/81", 44}, {"010705", 20},   {"10/06/36", 90},
        {"10/06/26", 0},  {"11/06/26", 99}, {"29/02/81", 45}, {"10/06/ 5", 21}};
    for (const auto& [born, age] : ages) EXPECT_EQ(age_from_date(born, NOW), age) << born;
    EXPECT_EQ(parse_birth_date("010130", NOW), (Date{1930, 1, 1}));
}

TEST(Dates, OnlyDaysOfTheCalendarAreParsed) {
    EXPECT_EQ(parse_date("29/02/92", NOW), (Date{1992, 2, 29}));
    EXPECT_EQ(parse_date("290200", NOW), (Date{2000, 2, 29}));
    EXPECT_EQ(parse_date("311293  ", NOW), (Date{1993, 12, 31}));
    for (const char* text :
         {"", "      ", "000000", "31/04/93", "290293", "011393", "01019", "0101XX", "-10193"}) {
        EXPECT_EQ(parse_date(text, NOW), std::nullopt) << text;
    }
}

TEST(Dates, AreWrittenWithTwoDigitsEachOrTheTrueCentury) {
    EXPECT_EQ(dd_mm_yy({2005, 3, 1}), "01/03/05");
    EXPECT_EQ(dd_mm_yyyy({2005, 3, 1}), "01/03/2005");
    EXPECT_EQ(date_in_words({1993, 12, 21}), "21st December 1993");
    EXPECT_EQ(date_in_words({2026, 1, 12}), "12th January 2026");
    EXPECT_EQ(month_name(13), "");
}

TEST(Dates, TextsGainAndLoseTheirSlashes) {
    EXPECT_EQ(to_ddmmyy("1/2/93"), "010293");
    EXPECT_EQ(to_ddmmyy("010293"), "010293");
    // A missing year is filled with 00, just as a single digit gains a zero.
    EXPECT_EQ(to_ddmmyy("1/2"), "010200");
    EXPECT_EQ(to_ddmmyy("   "), "   ");
    EXPECT_EQ(to_dd_mm_yy("010293"), "01/02/93");
    EXPECT_EQ(to_dd_mm_yy("01/02/93"), "01/02/93");
    EXPECT_EQ(to_dd_mm_yy("000000"), "      ");
    EXPECT_EQ(to_dd_mm_yy(""), "");
}

TEST(Dates, SumsCrossMonthsLeapDaysAndTheCentury) {
    EXPECT_EQ(add_days({1992, 2, 25}, 7), (Date{1992, 3, 3}));
    EXPECT_EQ(add_days({1993, 2, 25}, 7), (Date{1993, 3, 4}));
    EXPECT_EQ(add_days({2000, 1, 1}, -1), (Date{1999, 12, 31}));
    // A day that the target month lacks becomes its last day, so 30 November plus three months is
    // 29 February.
    EXPECT_EQ(add_months({1999, 11, 30}, 3), (Date{2000, 2, 29}));
    EXPECT_EQ(add_months({2026, 1, 31}, -2), (Date{2025, 11, 30}));
    EXPECT_EQ(add_years({2024, 2, 29}, 1), (Date{2025, 2, 28}));
    // Counts calendar months and ignores the days: one day apart is still 1.
    EXPECT_EQ(months_between({1999, 12, 31}, {2000, 1, 1}), 1);
    EXPECT_EQ(days_between({1999, 12, 1}, {2000, 3, 1}), 91);
}

}  // namespace
