// What the N.I.G schemes share.
#pragma once

#include "raters/nig/rates.hpp"

namespace nig {

inline constexpr int SETUP_ROW = setup_row_of(16);

// Of every scheme but FLEXPLAN.
void nig_acceptance_rules(RatingContext& rating);

bool is_commercial_vehicle(const Risk& risk);
bool is_fire_theft_barred_in_area(const RatingContext& rating);

// Whether the first driver's occupation puts their business use in a higher class.
bool occupation_raises_use(const RatingContext& rating);

// The cheaper schemes take no use that is rated above class 1.
bool is_use_above_class_1(const RatingContext& rating);

// Pounds; 0 on the other covers.
double fire_theft_addition(RatingContext& rating, const TpftAdditions& additions);

double car_year_factor(RatingContext& rating);
void apply_tracker_discount(RatingContext& rating);

}  // namespace nig
