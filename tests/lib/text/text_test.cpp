/*
 * Pins down the small text and number helpers at their edges: empty pieces, numbers followed by
 * other characters, ties and zeros.
 */
#include "lib/text/text.hpp"

#include <gmock/gmock.h>

#include "lib/text/numbers.hpp"

TEST(Text, PadsCutsAndTrims) {
    EXPECT_EQ(sys_pad("AB", 4), "AB  ");
    EXPECT_EQ(sys_pad("ABCDE", 4), "ABCD");
    EXPECT_EQ(sys_rtrim(" A B  "), " A B");
    EXPECT_EQ(sys_rtrim("   "), "");
    EXPECT_EQ(trimmed("  A B "), "A B");
    EXPECT_THAT(split("A,,B,", ','), testing::ElementsAre("A", "", "B", ""));
}

TEST(Numbers, ReadingStopsAtTheFirstStranger) {
    EXPECT_EQ(to_int("  12C"), 12);
    EXPECT_EQ(to_int("-15,"), -15);
    EXPECT_EQ(to_int("#6"), 0);
    // A number too large for the result stops at nine nines and does not overflow.
    EXPECT_EQ(to_int("99999999999999999999"), 999'999'999);
    EXPECT_EQ(to_real(" .925,1"), 0.925);
    EXPECT_EQ(to_real("-1234.56.7"), -1234.56);
}

TEST(Numbers, HalvesRoundAwayFromZero) {
    // 1.25 is exact in binary, so this is a true tie and not a value just beside one.
    EXPECT_EQ(sys_round(1.25, 1), 1.3);
    EXPECT_EQ(sys_round(-1.25, 1), -1.3);
    EXPECT_EQ(sys_round(2.5, 0), 3);
}

TEST(Numbers, ZeroHasNoSign) {
    EXPECT_EQ(money_text(-0.004, 6), "  0.00");
    // The width is a minimum: nine characters are printed whole although six were asked for.
    EXPECT_EQ(money_text(-12345.678, 6), "-12345.68");
}
