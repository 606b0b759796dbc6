// LINK: SCHEME 60, and LINK LOVES LADY for women drivers only. Both load for claims and convictions
// by points. (The plain name `link` belongs to the C library.)
#pragma once

#include "rating/kit.hpp"

namespace link_motor {

void rate_link_scheme_60(RatingContext& rating);
void rate_link_loves_lady(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {46, rate_link_scheme_60},   // LINK SCHEME 60
    {60, rate_link_loves_lady},  // LINK LOVES LADY - SCHEME
};

}  // namespace link_motor
