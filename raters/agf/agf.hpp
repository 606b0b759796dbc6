// AGF: a points scheme for up to three named drivers.
#pragma once

#include "rating/kit.hpp"

namespace agf {

void rate_agf(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {20, rate_agf},  // AGF MOTOR POLICIES
};

}  // namespace agf
