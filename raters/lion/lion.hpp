// LION: one base premium and a chain of percentages. OPTION is a cheaper form of it for experienced
// drivers with a full bonus.
#pragma once

#include "rating/kit.hpp"

namespace lion {

enum class Variant { STANDARD, OPTION };

void rate_lion(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {91, with_variant<rate_lion, Variant::STANDARD>},  // LION
    {119, with_variant<rate_lion, Variant::OPTION>},   // LION - OPTION
};

}  // namespace lion
