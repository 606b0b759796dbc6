// What the two MT schemes share.
#pragma once

#include "raters/mt/rates.hpp"

namespace mt {

inline constexpr int SETUP_ROW = setup_row_of(76);

// What this office has agreed with the insurer.
enum class Terms { STANDARD, SPECIAL };

// set_up_scheme, and then the lower group that special terms give to an older, cheaper car.
Terms set_up_on_office_terms(RatingContext& rating);

bool is_ungaraged_in_theft_area(const RatingContext& rating);

// Stops the rating for claims or convictions that neither scheme accepts.
void mt_conviction_classes(RatingContext& rating);

void apply_car_age_discounts(RatingContext& rating, Terms terms);

}  // namespace mt
