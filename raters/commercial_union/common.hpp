// What the two COMMERCIAL UNION schemes share.
#pragma once

#include "raters/commercial_union/rates.hpp"

namespace commercial_union {

inline constexpr int SETUP_ROW = setup_row_of(57);

// A fault claim in the last three years, or two claims of any kind.
bool has_unacceptable_claims(const Risk& risk);

// The points of the area and the car group, less any island discount.
RunningTotal start_points(RatingContext& rating, const AreaPoints& areas, RateTable groups);

void add_car_age_points(const Risk& risk, RunningTotal& points, RateTable comprehensive_points_off);

bool may_protect_bonus(const RatingContext& rating);

// Turns the total into the premiums, and stores the quotation.
void quote_on_points(RatingContext& rating, const RunningTotal& points, bool with_protected_bonus);

}  // namespace commercial_union
