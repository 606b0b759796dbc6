// What the RENOWN schemes share.
#pragma once

#include "raters/renown/rates.hpp"

namespace renown {

inline constexpr int SETUP_ROW = setup_row_of(93);

// Nothing but speeding, and at most twice, in the last five years.
inline bool has_good_licence(const Risk& risk) {
    return !any_conviction(risk, within_months(60, is_not_speeding)) &&
           count_convictions(risk, within_months(60)) <= 2;
}

inline void apply_island_discount(RatingContext& rating) {
    if (const std::optional<double> factor = find_rate(rating.area_char, ISLAND_FACTORS))
        apply_factor_to_both(rating, BD_ISLAND_DISCOUNT, *factor);
}

inline void apply_tracker_discount(RatingContext& rating) {
    if (is_fitted(rating, Device::TRACKER))
        apply_factor_to_both(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
}

}  // namespace renown
