// Whom WREN, its RAC rates and the ANGUS scheme accept, and on what terms.
#pragma once

#include "raters/wren/wren.hpp"

namespace wren {

// Also sets the excess and the codes that the car group and the occupations call for.
void check_acceptance(RatingContext& rating, Variant variant);

// Loads the premium and the excess for the claims and convictions, or stops the rating.
void wren_conviction_loading(RatingContext& rating);

}  // namespace wren
