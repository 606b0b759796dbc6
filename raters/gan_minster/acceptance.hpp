// Which risks ALPHA and OPTIMA take, and on what terms.
#pragma once

#include "raters/gan_minster/gan_minster.hpp"
#include "raters/gan_minster/rates.hpp"

namespace gan_minster {

void check_acceptance(RatingContext& rating, Variant variant);

// The points of the claims and convictions. A record that is not acceptable stops the rating.
int gan_minster_conviction_list(RatingContext& rating);

}  // namespace gan_minster
