// What the two LINK schemes share.
#pragma once

#include <optional>

#include "raters/link_motor/rates.hpp"

namespace link_motor {

inline constexpr int SETUP_ROW = setup_row_of(46);

inline double for_cover(const Risk& risk, const PoundsByCover& pounds) {
    return by_cover(risk, pounds.comprehensive, pounds.fire_and_theft, pounds.third_party);
}

inline bool is_high_rated_area(const RatingContext& rating) {
    return rating.area_char >= 'R';
}

inline double area_and_group_factor(RatingContext& rating, const auto& grid) {
    const int column =
        static_cast<int>(rate_lookup(rating.area_char, AREA_COLUMNS, UNLISTED_AREA_COLUMN));
    return grid_entry(rating, at_group(rating, grid), column, NO_RATE_FOR_AREA);
}

// For a lettered group only.
void set_group_letter_terms(RatingContext& rating);

void check_occupation_age_and_terms(RatingContext& rating);

void apply_comprehensive_discounts(RatingContext& rating);

// The discount for those who have no bonus yet, with its terms. Gives 0 when there is none.
double grant_introductory_ncd(RatingContext& rating);

std::optional<double> occupation_factor(const RatingContext& rating, LetterRateTable factors);

// Loads the premium, or stops the scheme. Says whether the record is bad enough to forfeit the
// protected bonus, which it can be without any loading.
bool link_conviction_points(RatingContext& rating);

void apply_letter_z_terms(RatingContext& rating);

void apply_left_hand_drive_loading(RatingContext& rating);

void round_to_minimum_premium(RatingContext& rating);

}  // namespace link_motor
