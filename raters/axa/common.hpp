// What the three AXA schemes share.
#pragma once

#include "raters/axa/rates.hpp"

namespace axa {

inline constexpr int SETUP_ROW = setup_row_of(28);

// The letters after the car group that mean the same on every scheme.
void check_group_letters(RatingContext& rating);

void set_occupation_endorsement(RatingContext& rating);

// SEVERN and AXA refuse these alike and in this order: business use by an "S" occupation, a sports
// car, left-hand drive, a car that the proposer does not own, and any cover but comprehensive.
void check_use_car_and_cover(RatingContext& rating);

// Stops the scheme unless the claims and convictions are acceptable. They are never loaded.
void axa_conviction_classes(RatingContext& rating);

// Accepts, loads or declines.
void axa_disability_loading(RatingContext& rating);

void apply_isle_of_man_discount(RatingContext& rating);

// To the protected premium too, once that is set.
void apply_car_age(RatingContext& rating);

// Sets the protected premium, if the bonus and the record allow one. Later steps adjust it.
void set_protected_premium(RatingContext& rating);

// Rounds and records it, when there is one.
void finish_protected_bonus(RatingContext& rating, double extra_excess);

}  // namespace axa
