// SABRE prices a quarter on the highest rated driver, and loads most of what others refuse.
#pragma once

#include "rating/kit.hpp"

namespace sabre {

void rate_sabre(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {42, rate_sabre},  // SABRE
};

}  // namespace sabre
