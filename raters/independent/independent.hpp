// INDEPENDENT: a product of factors. MOTOR BY DESIGN takes, for a loading, risks that PRIVATE CAR
// turns away, and so has to be rated after it.
#pragma once

#include "rating/kit.hpp"

namespace independent {

enum class Variant { PRIVATE_CAR, MOTOR_BY_DESIGN };

inline constexpr int PRIVATE_CAR_SCHEME = 1;

void rate_independent(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {PRIVATE_CAR_SCHEME, with_variant<rate_independent, Variant::PRIVATE_CAR>},
    {136, with_variant<rate_independent, Variant::MOTOR_BY_DESIGN>},
};

}  // namespace independent
