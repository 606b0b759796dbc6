// What the two LEGAL & GENERAL schemes share.
#pragma once

#include "raters/legal_general/rates.hpp"

namespace legal_general {

inline constexpr int SETUP_ROW = setup_row_of(12);

inline bool is_value_too_high(const Risk& risk) {
    return is_over_value_limit(risk, 20'000, 3500);
}

inline bool is_ungaraged_in_theft_area(const RatingContext& rating) {
    return rating.garaged != 'Y' && area_has(rating, '*');
}

// The premiums of the scheme's cover, area and car group.
inline const AgeRow& premiums_by_age(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, COMPREHENSIVE_GRID, FIRE_THEFT_GRID, THIRD_PARTY_GRID);
    return at_group(rating, at_area(rating, grid));
}

}  // namespace legal_general
