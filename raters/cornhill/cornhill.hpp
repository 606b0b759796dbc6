// CORNHILL: a grid premium for every cover, and a cheaper comprehensive scheme for mature drivers.
#pragma once

#include "rating/kit.hpp"

namespace cornhill {

void rate_cornhill(RatingContext& rating);
void rate_cornhill_premium_saver(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {4, rate_cornhill},                // CORNHILL
    {5, rate_cornhill_premium_saver},  // CORNHILL - PREMIUM SAVER
};

}  // namespace cornhill
