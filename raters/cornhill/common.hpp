// What the two CORNHILL schemes share.
#pragma once

#include <optional>

#include "raters/cornhill/rates.hpp"

namespace cornhill {

inline constexpr int SETUP_ROW = setup_row_of(4);

// The last band that the area code begins with. A code that begins with none of them has no band:
// its letter or number is not one.
inline std::optional<int> area_band(const RatingContext& rating) {
    std::optional<int> band;
    for (int place = 0; place < BAND_COUNT; ++place) {
        if (area_code(rating).starts_with(CORNHILL_AREA_BANDS[place].text())) band = place;
    }
    return band;
}

template <typename Row>
const Row& at_band(RatingContext& rating, const GridRow<BAND_COUNT, Row>& grid) {
    return grid_entry(rating, grid, area_band(rating).value_or(-1), NO_RATE_FOR_AREA);
}

inline void apply_car_age(RatingContext& rating, RateTable factors) {
    const double factor =
        required_rate(rating, rating.year_of_make_number, factors, NO_RATE_FOR_CAR_AGE);
    apply_factor_unless_one(rating, BD_CAR_AGE, factor);
}

}  // namespace cornhill
