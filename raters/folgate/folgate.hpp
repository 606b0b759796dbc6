// FOLGATE: one base premium and a chain of factors. Letters after the car group bring their own
// terms.
#pragma once

#include "rating/kit.hpp"

namespace folgate {

void rate_folgate(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {92, rate_folgate},  // FOLGATE
};

}  // namespace folgate
