// What the two HIBERNIAN schemes share.
#pragma once

#include "raters/hibernian/rates.hpp"

namespace hibernian {

inline constexpr int SETUP_ROW = setup_row_of(70);

void check_occupation(RatingContext& rating, bool use_is_barred);

// The points of area and car group, and the islands' discount.
void add_base_points(RatingContext& rating, RunningTotal& points, LetterRateTable area_points);

void add_class_of_use_points(RatingContext& rating, RunningTotal& points);

// The points of the claims, and those of the convictions. Either may stop the rating.
double claim_points(RatingContext& rating);
double minor_conviction_points(RatingContext& rating, CodeList minor_offences);

// A voluntary excess of 100 or more.
void take_voluntary_excess(RatingContext& rating, RunningTotal& points);

void add_car_value_points(RatingContext& rating, RunningTotal& points);

// Raises the total to the minimum and sets the premium from it. Gives the total that was charged.
double set_premium_from_points(RatingContext& rating, const RunningTotal& points);

void apply_no_claims_discount(RatingContext& rating, double percent);
void quote_protected_bonus(RatingContext& rating, double total_points, double base_amount);

}  // namespace hibernian
