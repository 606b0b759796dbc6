// What BRITISH STANDARD makes of the claims and convictions.
#pragma once

#include "rating/kit.hpp"

namespace british_standard {

// Stops the scheme, or applies any loading and its excess.
void british_standard_claims_convictions(RatingContext& rating);

}  // namespace british_standard
