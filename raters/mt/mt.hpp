// MT insures comprehensive risks only. SELECT has net premiums for the claim-free over-30s.
#pragma once

#include "rating/kit.hpp"

namespace mt {

void rate_mt_motor_policies(RatingContext& rating);
void rate_mt_select(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {76, rate_mt_motor_policies},  // MT MOTOR POLICIES
    {77, rate_mt_select},          // MT SELECT
};

}  // namespace mt
