// Which risks SUMMIT takes, and the demerit points that it charges for.
#pragma once

#include "raters/summit/rates.hpp"

namespace summit {

void check_acceptance(RatingContext& rating);

// Scores the car group and the disabilities too.
void summit_claims_convictions(RatingContext& rating);

}  // namespace summit
