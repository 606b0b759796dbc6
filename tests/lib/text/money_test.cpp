/*
 * Holds money_text against the "%.2f" format, which serves as the reference for rounding, over a
 * dense run of half pennies and random amounts of widely different sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "lib/text/numbers.hpp"

namespace {

void expect_as_printf(double amount) {
    const std::string printed = format_text("%.2f", amount);
    // The one difference allowed is the sign of a zero. On failure %a shows the exact binary
    // value, as a decimal text could hide which side of a tie it lies.
    ASSERT_EQ(money_text(amount), printed == "-0.00" ? "0.00" : printed)
        << format_text("%a", amount);
}

// Eighths are true ties; the other half pennies lie just to one side of a tie.
TEST(Money, RoundsEveryHalfPennyAndItsNeighboursAsPrintfDoes) {
    // Runs from -20.00 to 199.995 in steps of 0.005.
    for (int half_pennies = -4000; half_pennies < 40'000; ++half_pennies) {
        const double amount = half_pennies / 200.0;
        for (const double near :
             {std::nextafter(amount, -1e9), amount, std::nextafter(amount, 1e9)}) {
            ASSERT_NO_FATAL_FAILURE(expect_as_printf(near));
        }
    }
}

TEST(Money, AgreesWithPrintfAtEverySize) {
    // The fixed seed repeats the same amounts in each run, so a failure can be found again.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> fraction(-1, 1);
    for (int exponent = -80; exponent < 80; ++exponent) {
        for (int sample = 0; sample < 200; ++sample) {
            ASSERT_NO_FATAL_FAILURE(expect_as_printf(std::ldexp(fraction(random), exponent)));
        }
    }
    expect_as_printf(INFINITY);
    expect_as_printf(NAN);
}

}  // namespace
