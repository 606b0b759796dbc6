// EAGLE STAR: a grid premium, with the loadings for the drivers added up and applied as one.
#pragma once

#include "rating/kit.hpp"

namespace eagle_star {

void rate_eagle_star_motorstar(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {7, rate_eagle_star_motorstar},  // EAGLE STAR - MOTORSTAR
};

}  // namespace eagle_star
