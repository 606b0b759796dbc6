// What the ALS and BIIBA schemes share. A factor here goes on the protected premium too, once there
// is one.
#pragma once

#include "raters/als/rates.hpp"

namespace als {

inline constexpr int SETUP_ROW = setup_row_of(72);

// Acceptance.

void check_group_letters_and_disabilities(RatingContext& rating);
void check_licence_type(RatingContext& rating, const DriverRecord& driver);
void check_occupation_and_left_hand_drive(RatingContext& rating);

// An old car in a starred group is rated one group lower.
void lower_starred_group(RatingContext& rating);

// Pricing.

void set_terms_and_rating_age(RatingContext& rating);

// Whatever the driving restriction, which each scheme tests for itself.
bool may_have_driver_discount(const RatingContext& rating);

void apply_class_of_use(RatingContext& rating);
void apply_occupation_loading(RatingContext& rating);
void apply_occupation_discount(RatingContext& rating);
void apply_left_hand_drive(RatingContext& rating);
void apply_security_discount(RatingContext& rating);
bool may_protect_bonus(const RatingContext& rating);

// Loads the premium, but not the protected one, for the points of the record; or stops the scheme.
void als_claims_convictions(RatingContext& rating);

}  // namespace als
