// DORIC: a points scheme for men in chosen occupations and for women of 25 or more with a bonus.
#pragma once

#include "rating/kit.hpp"

namespace doric {

void rate_doric(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {88, rate_doric},  // DORIC
};

}  // namespace doric
