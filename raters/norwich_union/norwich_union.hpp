// NORWICH UNION: a total of points is the percentage of the grid premium that is charged. LADY
// MOTORING works the same way on grids of its own.
#pragma once

#include "rating/kit.hpp"

namespace norwich_union {

void rate_norwich_union(RatingContext& rating);
void rate_nu_lady_motoring(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {15, rate_norwich_union},      // NORWICH UNION
    {129, rate_nu_lady_motoring},  // N.U. LADY MOTORING
};

}  // namespace norwich_union
