// ABBEY: one body of rules for two schemes. ECONOMY starts lower and has no occupation discounts.
#pragma once

#include "rating/kit.hpp"

namespace abbey {

enum class Variant { STANDARD, ECONOMY };

void rate_abbey(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {61, with_variant<rate_abbey, Variant::STANDARD>},  // ABBEY STANDARD
    {62, with_variant<rate_abbey, Variant::ECONOMY>},   // ABBEY ECONOMY
};

}  // namespace abbey
