// LEGAL & GENERAL: a grid premium with two net adjustments, and a short scheme for the over-60s.
#pragma once

#include "rating/kit.hpp"

namespace legal_general {

void rate_legal_general(RatingContext& rating);
void rate_legal_general_over_60(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {12, rate_legal_general},          // LEGAL & GENERAL
    {13, rate_legal_general_over_60},  // LEGAL & GENERAL OVER 60
};

}  // namespace legal_general
