// PROVINCIAL: a standard scheme, and two comprehensive ones for mature drivers with a full bonus.
#pragma once

#include "rating/kit.hpp"

namespace provincial {

void rate_provincial(RatingContext& rating);
void rate_provincial_premier_35(RatingContext& rating);
void rate_provincial_value_30(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {21, rate_provincial},             // PROVINCIAL
    {22, rate_provincial_premier_35},  // PROVINCIAL PREMIER 35
    {152, rate_provincial_value_30},   // PROVINCIAL VALUE 30
};

}  // namespace provincial
