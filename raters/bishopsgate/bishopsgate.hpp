// BISHOPSGATE: a standard scheme, and two narrower ones on the same base premium.
#pragma once

#include "rating/kit.hpp"

namespace bishopsgate {

void rate_bishopsgate(RatingContext& rating);
void rate_bishopsgate_motorcare_55(RatingContext& rating);
void rate_bishopsgate_ladycare(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {2, rate_bishopsgate},               // BISHOPSGATE
    {3, rate_bishopsgate_motorcare_55},  // BISHOPSGATE MOTORCARE 55
    {127, rate_bishopsgate_ladycare},    // BISHOPSGATE LADYCARE
};

}  // namespace bishopsgate
