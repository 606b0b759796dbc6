// N.I.G: STANDARD and its two cheaper sisters take nearly clean records only. FLEXPLAN takes the
// others, and scores each driver.
#pragma once

#include "rating/kit.hpp"

namespace nig {

void rate_nig_standard(RatingContext& rating);
void rate_nig_option(RatingContext& rating);
void rate_nig_flexplan(RatingContext& rating);
void rate_nig_careful_drivers(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {16, rate_nig_standard},          // N.I.G - STANDARD
    {17, rate_nig_option},            // N.I.G - OPTION
    {80, rate_nig_flexplan},          // N.I.G. - FLEXPLAN
    {121, rate_nig_careful_drivers},  // NIG CAREFUL DRIVERS
};

}  // namespace nig
