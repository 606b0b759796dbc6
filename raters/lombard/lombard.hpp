// LOMBARD multiplies a base amount by factors for the area, the driver's age and the car group.
#pragma once

#include "rating/kit.hpp"

namespace lombard {

void rate_lombard(RatingContext& rating);

// Scores the claims and convictions of the last five years, and loads or refuses the risk.
void lombard_conviction_loadings(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {101, rate_lombard},  // LOMBARD
};

}  // namespace lombard
