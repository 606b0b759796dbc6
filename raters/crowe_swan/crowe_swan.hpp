// CROWE/SWAN: a standard scheme, PEN for women, and a cheaper ECONOMY. Last month's rates are on a
// scale of ten car groups and this month's on twenty.
#pragma once

#include "rating/kit.hpp"

namespace crowe_swan {

enum class Variant { STANDARD, PEN, ECONOMY };

void rate_crowe_swan(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {99, with_variant<rate_crowe_swan, Variant::STANDARD>},  // CROWE/SWAN STANDARD
    {100, with_variant<rate_crowe_swan, Variant::PEN>},      // CROWE/SWAN PEN
    {111, with_variant<rate_crowe_swan, Variant::ECONOMY>},  // CROWE/SWAN ECONOMY
};

}  // namespace crowe_swan
