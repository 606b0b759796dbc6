// WREN: a grid scheme in three versions, and a net-premium scheme for drivers over 30. Last
// month's rates take the car's terms from the letters of its group, this month's from its number.
#pragma once

#include "rating/kit.hpp"

namespace wren {

enum class Variant { STANDARD, RAC, ANGUS };

void rate_wren(RatingContext& rating, Variant variant);
void rate_wren_over_30(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {48, with_variant<rate_wren, Variant::ANGUS>},     // WREN ANGUS SCHEME
    {63, with_variant<rate_wren, Variant::RAC>},       // WREN MOTOR POLICIES RAC RATES
    {69, rate_wren_over_30},                           // WREN MOTOR POLICIES OVER-30
    {71, with_variant<rate_wren, Variant::STANDARD>},  // WREN MOTOR POLICIES
};

}  // namespace wren
