// IBEX: six schemes on one premium grid. The three CATHEDRAL schemes are the standard one with a
// discount and a higher minimum premium; BECKETT and NON-SMOKERS are narrower, and priced apart.
#pragma once

#include "rating/kit.hpp"

namespace ibex {

enum class Variant { STANDARD, BECKETT, NON_SMOKERS, CATHEDRAL_1, CATHEDRAL_2, CATHEDRAL_3 };

void rate_ibex(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {37, with_variant<rate_ibex, Variant::CATHEDRAL_1>},  // IBEX CATHEDRAL 1
    {38, with_variant<rate_ibex, Variant::CATHEDRAL_2>},  // IBEX CATHEDRAL 2
    {39, with_variant<rate_ibex, Variant::CATHEDRAL_3>},  // IBEX CATHEDRAL 3
    {83, with_variant<rate_ibex, Variant::NON_SMOKERS>},  // IBEX IIB NON-SMOKERS SCHEME
    {84, with_variant<rate_ibex, Variant::STANDARD>},     // IBEX
    {95, with_variant<rate_ibex, Variant::BECKETT>},      // IBEX BECKETT
};

}  // namespace ibex
