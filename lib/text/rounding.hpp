// Rounding money to a step, which the raters and the instalment sums do alike.
#pragma once

#include <cmath>

// Steps to round to.
inline constexpr double UNROUNDED = 0;
inline constexpr double PENNY = 0.01;
inline constexpr double FIVE_PENCE = 0.05;
inline constexpr double TEN_PENCE = 0.1;
inline constexpr double WHOLE_POUNDS = 1.0;

// Adds half a step and cuts toward zero to a multiple of the step. From minus half a step up,
// that is the nearest multiple with halves going up; below it, a step above the nearest unless the
// amount lies halfway between two: -10.6 gives -10, -10.4 gives -9 and -10.5 gives -10.
inline double round_to_step(double amount, double step) {
    return step == UNROUNDED ? amount : step * std::trunc((amount + step / 2) / step);
}
