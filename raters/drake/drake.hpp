// DRAKE STANDARD rates one driver and offers a protected bonus. DRAKE takes worse records: it
// prices every driver and quotes the dearest.
#pragma once

#include "rating/kit.hpp"

namespace drake {

void rate_drake_standard(RatingContext& rating);
void rate_drake(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {103, rate_drake_standard},  // DRAKE STANDARD
    {104, rate_drake},           // DRAKE
};

}  // namespace drake
