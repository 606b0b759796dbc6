/*
 * Checks tables written as text and read by literal operators, some of them into constexpr values.
 * In a rate table a key, or a range written from=to, is followed by its rate.
 */
#include "lib/text/rate_table.hpp"

#include <gtest/gtest.h>

TEST(RateTable, TheFirstKeyThatMatchesWins) {
    constexpr RateTable TABLE = "17=24,1.10,25, 1.05,25=30,-.5, 40=41,2.449.40"_rates;
    EXPECT_EQ(rate_lookup(17, TABLE), 1.10);
    // 25 stands alone and also begins 25=30; the earlier entry gives 1.05.
    EXPECT_EQ(rate_lookup(25, TABLE), 1.05);
    EXPECT_EQ(rate_lookup(30, TABLE), -0.5);
    EXPECT_EQ(rate_lookup(31, TABLE), 0.0);
    // Reading 2.449.40 stops at the second point.
    EXPECT_EQ(rate_lookup(41, TABLE), 2.449);
}

TEST(RateTable, LettersAreKeysAndAMissingOneGivesWhatTheCallerSays) {
    constexpr LetterRateTable TABLE = "A1,.900,B=D,.95"_letter_rates;
    EXPECT_EQ(rate_lookup('A', TABLE), 0.9);
    EXPECT_EQ(rate_lookup('D', TABLE), 0.95);
    EXPECT_EQ(rate_lookup('Z', TABLE), 0.0);
    EXPECT_EQ(rate_lookup('Z', TABLE, 1.0), 1.0);
}

TEST(RateTable, NumberListsHoldRanges) {
    EXPECT_TRUE(number_in_list(5, "1=5,9"_numbers));
    EXPECT_FALSE(number_in_list(45, "44,46,72,74"_numbers));
    // Nothing follows the comma, and that must not count as a 0 in the list.
    EXPECT_FALSE(number_in_list(0, "44,"_numbers));
}

TEST(RateTable, CodesMatchWholeOrByTheirBeginning) {
    constexpr CodeList CODES = "SP30, DR,B "_codes;
    EXPECT_EQ(find_code_in_list("DR", CODES), 1);
    EXPECT_FALSE(code_in_list("DR10", CODES));
    EXPECT_TRUE(starts_with_any("DR10", CODES));
    // The blank in "B " is part of the code: it lets "B 32 1" through but not "BA01 1". A blank
    // before a code, as in " DR", is dropped.
    EXPECT_TRUE(starts_with_any("B 32 1", CODES));
    EXPECT_FALSE(starts_with_any("BA01 1", CODES));
    EXPECT_FALSE(starts_with_any("", CODES));
}
