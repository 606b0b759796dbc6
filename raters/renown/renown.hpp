// RENOWN: a standard scheme with lower rates for some occupations, and two net-rated schemes for
// mature drivers.
#pragma once

#include "rating/kit.hpp"

namespace renown {

enum class Variant { STANDARD, PELLOWBY_SENIOR };

void rate_renown(RatingContext& rating, Variant variant);
void rate_renown_select(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {93, with_variant<rate_renown, Variant::STANDARD>},          // RENOWN
    {94, rate_renown_select},                                    // RENOWN SELECT
    {148, with_variant<rate_renown, Variant::PELLOWBY_SENIOR>},  // RENOWN - PELLOWBY SENIOR
};

}  // namespace renown
