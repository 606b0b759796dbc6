// GENERAL ACCIDENT: two points schemes, in which each point makes the premium one per cent dearer.
#pragma once

#include "rating/kit.hpp"

namespace general_accident {

void rate_general_accident_drivers_club(RatingContext& rating);
void rate_general_accident_motor_options(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {6, rate_general_accident_drivers_club},    // GEN. ACC. - DRIVERS CLUB
    {10, rate_general_accident_motor_options},  // GENERAL ACCIDENT MOTOR OPTIONS
};

}  // namespace general_accident
