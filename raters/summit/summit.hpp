// SUMMIT: named drivers only, with a demerit-point scale that takes on most driving records.
#pragma once

#include "rating/kit.hpp"

namespace summit {

void rate_summit(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {98, rate_summit},  // SUMMIT
};

}  // namespace summit
