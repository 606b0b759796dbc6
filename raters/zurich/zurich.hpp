// ZURICH quotes comprehensive cover only, and has a grid of its own for Fords.
#pragma once

#include "rating/kit.hpp"

namespace zurich {

void rate_zurich(RatingContext& rating);
void rate_zurich_fifty_plus(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {36, rate_zurich},              // ZURICH
    {131, rate_zurich_fifty_plus},  // ZURICH FIFTY PLUS
};

}  // namespace zurich
