// What the two DRAKE schemes share.
#pragma once

#include "raters/drake/rates.hpp"

namespace drake {

// Both schemes take their area from the first of these rows on comprehensive cover, and from the
// second on the others.
inline constexpr int STANDARD_ROW = setup_row_of(103);
inline constexpr int DRAKE_ROW = setup_row_of(104);

void check_theft_prone_car(RatingContext& rating);
void check_vehicle_value(RatingContext& rating);

// Also rates on the youngest driver.
void check_firms_vehicle(RatingContext& rating);

// By the rating age, car group, area and car's age. Not rounded.
double grid_premium(RatingContext& rating, const CoverRates& rates);

// Of the driver's own claims of the last three years. Too many of them stop the rating.
int claim_points(RatingContext& rating, const DriverRecord& driver, int most_thefts);

void apply_class_of_use(RatingContext& rating);
bool is_lady_with_small_car(const RatingContext& rating);

// For left-hand drive, and then the lady driver's discount.
void apply_steering_and_sex(RatingContext& rating);

// For the voluntary excess, a tracker and the NCD.
void apply_discounts(RatingContext& rating, const VoluntaryExcess& voluntary_excess);

void add_value_loading(RatingContext& rating);

// Adds windscreen cover, the young driver's excess and the standing endorsement, and stores.
void finish_quote(RatingContext& rating);

}  // namespace drake
