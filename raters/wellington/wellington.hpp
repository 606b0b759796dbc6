// WELLINGTON prices from a grid for each cover. Letters after the car group bring stricter terms.
#pragma once

#include "rating/kit.hpp"

namespace wellington {

void rate_wellington(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {114, rate_wellington},  // WELLINGTON
};

}  // namespace wellington
