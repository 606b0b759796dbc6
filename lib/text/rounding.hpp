// Rounding money to a step, which the raters and the instalment sums do alike.
#pragma once

#include <cmath>

// Steps to round to.
inline constexpr double UNROUNDED = 0;
inline constexpr double PENNY = 0.01;
inline constexpr double FIVE_PENCE = 0.05;
inline constexpr double TEN_PENCE = 0.1;
inline constexpr double WHOLE_POUNDS = 1.0;

// The nearest multiple of the step, halves going up.
inline double round_to_step(double amount, double step) {
    return step == UNROUNDED ? amount : step * std::trunc((amount + step / 2) / step);
}
