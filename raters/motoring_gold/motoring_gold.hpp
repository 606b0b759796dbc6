// MOTORING GOLD: for retired drivers with a full bonus. Its premiums are net of that bonus, which
// is protected at no extra charge.
#pragma once

#include "rating/kit.hpp"

namespace motoring_gold {

void rate_motoring_gold(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {55, rate_motoring_gold},  // MOTORING GOLD
};

}  // namespace motoring_gold
