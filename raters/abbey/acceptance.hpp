// Which risks ABBEY takes, and on what terms.
#pragma once

#include "raters/abbey/rates.hpp"

namespace abbey {

bool has_disabled_driver(const Risk& risk);

void check_acceptance(RatingContext& rating);

// The loading in percent for the claims and convictions. They may also raise the excess, or stop
// the rating.
double abbey_conviction_loading(RatingContext& rating);

}  // namespace abbey
