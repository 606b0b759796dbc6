// Which risks ECLIPSE takes, and on what terms.
#pragma once

#include "raters/eclipse/rates.hpp"

namespace eclipse {

void check_acceptance(RatingContext& rating);

// The points of the claims and convictions. They may also raise the excess, call for the licence,
// or stop the rating.
int eclipse_claims_convictions(RatingContext& rating);

}  // namespace eclipse
