// K.G.M.: a standard scheme, one for a class of occupations, and one without a no-claims discount.
#pragma once

#include "rating/kit.hpp"

namespace kgm {

enum class Variant { STANDARD, SCHEME, ECONOMY };

void rate_kgm(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {50, with_variant<rate_kgm, Variant::STANDARD>},  // K.G.M. POLICIES
    {51, with_variant<rate_kgm, Variant::SCHEME>},    // K.G.M. POLICIES - SCHEME
    {128, with_variant<rate_kgm, Variant::ECONOMY>},  // K.G.M. Economy
};

}  // namespace kgm
