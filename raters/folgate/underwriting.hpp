// Which risks FOLGATE takes, and on what terms.
#pragma once

#include "raters/folgate/rates.hpp"

namespace folgate {

// A group of 1 to 9 without letters.
inline bool is_plain_low_group(const RatingContext& rating) {
    return rating.group_code.size() == 1;
}

void check_acceptance(RatingContext& rating);

// The share of the premium that the letters after the car group add to it.
double group_terms_load(const RatingContext& rating);

void folgate_claims_convictions(RatingContext& rating);

}  // namespace folgate
