// HIGHWAY starts from a grid for a mature driver. Two offices have terms of their own.
#pragma once

#include "rating/kit.hpp"

namespace highway {

void rate_highway(RatingContext& rating);

// Sets the status, and the terms that the car group and the occupation call for.
void check_acceptance(RatingContext& rating);

// Loads or refuses the driving record, and says whether it loaded the premium.
bool highway_claims_convictions(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {106, rate_highway},  // HIGHWAY
};

}  // namespace highway
