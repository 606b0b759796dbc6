// EQUITY RED STAR: a standard scheme and three net-premium schemes on one premium grid. TARGET is
// open only to the office that the installation settings name.
#pragma once

#include "rating/kit.hpp"

namespace equity_red_star {

enum class Variant { STANDARD, TARGET };
enum class Executive { STANDARD, OPTION };

void rate_equity_red_star(RatingContext& rating, Variant variant);
void rate_equity_red_star_executive(RatingContext& rating, Executive variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {85, with_variant<rate_equity_red_star, Variant::STANDARD>},               // EQUITY RED STAR
    {96, with_variant<rate_equity_red_star_executive, Executive::OPTION>},     // EXEC. OPTION
    {118, with_variant<rate_equity_red_star_executive, Executive::STANDARD>},  // EXECUTIVE
    {135, with_variant<rate_equity_red_star, Variant::TARGET>},                // TARGET
};

}  // namespace equity_red_star
