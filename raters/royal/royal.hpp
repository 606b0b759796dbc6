// ROYAL: MOTORSHIELD on points, and two net schemes for drivers with a full bonus.
#pragma once

#include "rating/kit.hpp"

namespace royal {

void rate_royal_motorshield(RatingContext& rating);
void rate_royal_autoshield(RatingContext& rating);
void rate_royal_car_shield_50(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {23, rate_royal_motorshield},    // ROYAL - MOTORSHIELD
    {24, rate_royal_autoshield},     // ROYAL AUTOSHIELD
    {25, rate_royal_car_shield_50},  // CAR SHIELD 50
};

}  // namespace royal
