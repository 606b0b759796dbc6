// ORION: a chain of factors on one base premium, and START-UP for drivers under 30.
#pragma once

#include "rating/kit.hpp"

namespace orion {

void rate_orion(RatingContext& rating);
void rate_orion_start_up(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {47, rate_orion},            // ORION
    {120, rate_orion_start_up},  // ORION START-UP
};

}  // namespace orion
