// AVON: a standard scheme, two for mature drivers whom it would quote, and one for older cars.
#pragma once

#include "rating/kit.hpp"

namespace avon {

void rate_avon(RatingContext& rating);
void rate_avon_35(RatingContext& rating);
void rate_avon_select(RatingContext& rating);
void rate_avon_5_plus(RatingContext& rating);

inline constexpr int STANDARD_SCHEME = 31;

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {STANDARD_SCHEME, rate_avon},  // AVON
    {32, rate_avon_35},            // AVON 35
    {33, rate_avon_select},        // AVON SELECT
    {64, rate_avon_5_plus},        // AVON 5+
};

}  // namespace avon
