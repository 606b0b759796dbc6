// HIBERNIAN scores a risk in points, each of which raises the premium by 2 %. MOTORWISE is the
// same plan for mature drivers.
#pragma once

#include "rating/kit.hpp"

namespace hibernian {

void rate_hibernian(RatingContext& rating);
void rate_hibernian_motorwise(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {70, rate_hibernian},            // HIBERNIAN
    {78, rate_hibernian_motorwise},  // HIBERNIAN MOTORWISE
};

}  // namespace hibernian
