// NORTHERN STAR: a fixed amount with factors, and a cheaper scheme beside it for the over-30s.
#pragma once

#include "rating/kit.hpp"

namespace northern_star {

inline constexpr int STANDARD_SCHEME_NO = 18;

void rate_northern_star(RatingContext& rating);
void rate_motor_star_30(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {STANDARD_SCHEME_NO, rate_northern_star},  // NORTHERN STAR
    {19, rate_motor_star_30},                  // MOTOR STAR 30
};

}  // namespace northern_star
