// PROVIDENT: a standard scheme in three versions, and three schemes for women drivers. All six are
// priced from grids by car group and area, on one set-up row.
#pragma once

#include "rating/kit.hpp"

namespace provident {

enum class Variant { STANDARD, SQUARE_DEAL, TOP_CHOICE };

void rate_provident(RatingContext& rating, Variant variant);
void rate_provident_second_car(RatingContext& rating);
void rate_provident_young_lady_driver(RatingContext& rating);
void rate_provident_lady_driva(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {67, rate_provident_second_car},                            // PROVIDENT SECOND CAR
    {68, with_variant<rate_provident, Variant::STANDARD>},      // PROVIDENT
    {79, rate_provident_young_lady_driver},                     // PROVIDENT YOUNG LADY DRIVER
    {130, rate_provident_lady_driva},                           // PROVIDENT LADY DRIVA
    {150, with_variant<rate_provident, Variant::SQUARE_DEAL>},  // PROVIDENT SQUARE DEAL
    {151, with_variant<rate_provident, Variant::TOP_CHOICE>},   // PROVIDENT TOP CHOICE
};

}  // namespace provident
