// SHEAD: a grid premium with loadings and discounts. FLEXIPLAN has grids of its own; the commuters'
// and rural schemes are discounts on the standard one.
#pragma once

#include "rating/kit.hpp"

namespace shead {

enum class Variant { STANDARD, FLEXIPLAN, COMMUTERS, RURAL };

void rate_shead(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {45, with_variant<rate_shead, Variant::RURAL>},       // SHEAD RURAL SCHEME
    {89, with_variant<rate_shead, Variant::STANDARD>},    // SHEAD
    {124, with_variant<rate_shead, Variant::FLEXIPLAN>},  // SHEAD FLEXIPLAN - 9666
    {137, with_variant<rate_shead, Variant::COMMUTERS>},  // SHEAD IIB COMMUTERS SCHEME
};

}  // namespace shead
