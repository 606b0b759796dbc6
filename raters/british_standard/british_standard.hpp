// BRITISH STANDARD: a base premium for the cover, and a chain of factors.
#pragma once

#include "rating/kit.hpp"

namespace british_standard {

void rate_british_standard(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {90, rate_british_standard},  // BRITISH STANDARD
};

}  // namespace british_standard
