// ENTERPRISE: a grid premium loaded by points, which also set the excess.
#pragma once

#include "rating/kit.hpp"

namespace enterprise {

void rate_enterprise(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {43, rate_enterprise},  // ENTERPRISE
};

}  // namespace enterprise
