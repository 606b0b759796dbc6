// ECLIPSE: one body of rules for two schemes. ECONOMY has a flat discount where SELECT has its
// occupation factors.
#pragma once

#include "rating/kit.hpp"

namespace eclipse {

enum class Variant { SELECT, ECONOMY };

void rate_eclipse_select(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {56, with_variant<rate_eclipse_select, Variant::SELECT>},   // ECLIPSE SELECT
    {97, with_variant<rate_eclipse_select, Variant::ECONOMY>},  // ECLIPSE SELECT ECONOMY
};

}  // namespace eclipse
