// AXA: three comprehensive schemes, priced from grids that take in the driver's age.
#pragma once

#include "rating/kit.hpp"

namespace axa {

void rate_axa_severn(RatingContext& rating);
void rate_axa(RatingContext& rating);
void rate_axa_westway(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {27, rate_axa_severn},   // AXA SEVERN
    {28, rate_axa},          // AXA
    {29, rate_axa_westway},  // AXA - WESTWAY
};

}  // namespace axa
