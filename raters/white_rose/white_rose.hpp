// WHITE ROSE: an amount for each cover, a chain of factors, and then one net loading.
#pragma once

#include "rating/kit.hpp"

namespace white_rose {

void rate_white_rose(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {115, rate_white_rose},  // WHITE ROSE
};

}  // namespace white_rose
