// WEST YORKSHIRE: a flat premium for each cover, and a factor for everything else.
#pragma once

#include "rating/kit.hpp"

namespace west_yorkshire {

void rate_west_yorkshire(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {44, rate_west_yorkshire},  // WEST YORKSHIRE
};

}  // namespace west_yorkshire
