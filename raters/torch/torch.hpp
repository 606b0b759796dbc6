// TORCH: three schemes on one grid for ages 25 to 65, and GOLDSTAR PLUS for ages 21 to 24.
#pragma once

#include "rating/kit.hpp"

namespace torch {

enum class Variant { STANDARD, ECONOMY, ECONOMY_PLUS, GOLDSTAR_PLUS };

void rate_torch(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {102, with_variant<rate_torch, Variant::STANDARD>},       // TORCH
    {107, with_variant<rate_torch, Variant::ECONOMY>},        // TORCH ECONOMY
    {108, with_variant<rate_torch, Variant::ECONOMY_PLUS>},   // TORCH ECONOMY PLUS
    {149, with_variant<rate_torch, Variant::GOLDSTAR_PLUS>},  // TORCH GOLDSTAR PLUS
};

}  // namespace torch
