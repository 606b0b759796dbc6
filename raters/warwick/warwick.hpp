// WARWICK: a base premium with factors for the area, the car and the age, for drivers of 21 to 70.
#pragma once

#include "rating/kit.hpp"

namespace warwick {

void rate_warwick(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {73, rate_warwick},  // WARWICK MOTOR POLICIES
};

}  // namespace warwick
