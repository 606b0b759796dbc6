// DOMINION: a scheme rated by factors, and POPULAR, a net premium by points for the over-50s.
#pragma once

#include "rating/kit.hpp"

namespace dominion {

void rate_dominion(RatingContext& rating);
void rate_dominion_popular(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {74, rate_dominion},          // DOMINION
    {75, rate_dominion_popular},  // DOMINION POPULAR
};

}  // namespace dominion
