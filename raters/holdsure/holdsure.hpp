// HOLDSURE: three schemes on one grid, from which every five points take five percent.
#pragma once

#include "rating/kit.hpp"

namespace holdsure {

enum class Variant { STANDARD, B_RATES, POLICY_250 };

void rate_holdsure(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {41, with_variant<rate_holdsure, Variant::B_RATES>},      // HOLDSURE - B RATES
    {125, with_variant<rate_holdsure, Variant::STANDARD>},    // HOLDSURE
    {155, with_variant<rate_holdsure, Variant::POLICY_250>},  // HOLDSURE 250 POLICY
};

}  // namespace holdsure
