// What the three PROVINCIAL schemes share.
#pragma once

#include "raters/provincial/rates.hpp"

namespace provincial {

inline constexpr int SETUP_ROW = setup_row_of(21);

inline bool is_convertible(const Risk& risk) {
    return risk.body_type.starts_with("C'VRT");
}

inline bool is_starred_area(const RatingContext& rating) {
    return area_has(rating, '*');
}

inline bool earns_retired_discount(const Risk& risk) {
    return main_driver_is_retired(risk) && risk.main_driver_age > 54;
}

template <std::size_t Groups>
double grid_premium(RatingContext& rating, const PremiumGrid<11, Groups>& grid) {
    const double row = find_rate(rating.area_char, LETTERED_AREA_ROWS).value_or(rating.area_number);
    return at_group(rating, grid_entry(rating, grid, static_cast<int>(row), NO_RATE_FOR_AREA));
}

// Each driver's age and licence, on the standard scheme and PREMIER 35.
void check_drivers(RatingContext& rating);

void apply_starred_area_loadings(RatingContext& rating);
void apply_car_age(RatingContext& rating);

// Unless there was a fault claim in the last two years.
void quote_protected_bonus(RatingContext& rating);

}  // namespace provincial
