// CLOVERLEAF: a points scheme for up to three named drivers, with no protected bonus.
#pragma once

#include "rating/kit.hpp"

namespace cloverleaf {

void rate_cloverleaf(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {8, rate_cloverleaf},  // CLOVERLEAF
};

}  // namespace cloverleaf
