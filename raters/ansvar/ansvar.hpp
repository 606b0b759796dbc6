// ANSVAR insures abstainers only. Letters after the car group bring stricter acceptance rules.
#pragma once

#include "rating/kit.hpp"

namespace ansvar {

void rate_ansvar(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {0, rate_ansvar},  // ANSVAR
};

}  // namespace ansvar
