// The raters are built twice: with this month's rates as set A, and with last month's as set B.
#pragma once

#include "rating/rating_context.hpp"

inline constexpr bool IS_RATE_SET_B = RATE_SET_LETTER == 'B';

template <typename T>
constexpr T by_rate_set(const T& current, const T& previous) {
    return IS_RATE_SET_B ? previous : current;
}

// Last month's rates take the car group, or the area, of the scheme's set-up row from another row.
// It is done before the scheme is set up, and schemes rated later on the same row find it in place.

inline void use_last_months_group_row(RatingContext& rating, int setup_row, int last_months_row) {
    if (IS_RATE_SET_B) rating.group_codes[setup_row] = rating.group_codes[last_months_row];
}

inline void use_last_months_area_row(RatingContext& rating, int setup_row, int last_months_row) {
    if (IS_RATE_SET_B) rating.area_codes[setup_row] = rating.area_codes[last_months_row];
}
