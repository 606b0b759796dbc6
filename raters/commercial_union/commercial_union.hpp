// COMMERCIAL UNION rates on points. DUAL is for couples, and is offered only beside BONUS.
#pragma once

#include "rating/kit.hpp"

namespace commercial_union {

void rate_commercial_union_bonus(RatingContext& rating);
void rate_commercial_union_dual(RatingContext& rating);

inline constexpr int BONUS_SCHEME = 57;

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {BONUS_SCHEME, rate_commercial_union_bonus},  // COMMERCIAL UNION - BONUS
    {58, rate_commercial_union_dual},             // COMMERCIAL UNION - DUAL
};

}  // namespace commercial_union
