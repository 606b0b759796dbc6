// G.R.E.: a grid premium with one net adjustment for all its loadings and discounts.
#pragma once

#include "rating/kit.hpp"

namespace gre {

void rate_gre(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {9, rate_gre},  // G.R.E.
};

}  // namespace gre
