// The stages that B.P. CAR and SUN ALLIANCE share, in the order in which they come.
#pragma once

#include "raters/sun_alliance/grids.hpp"
#include "raters/sun_alliance/rates.hpp"

namespace sun_alliance {

// Acceptance. The insurers ask the same questions, but not all in the same order.

// Sets the scheme up on the car group of its cover, and applies the group's terms letter.
void set_up_with_group_terms(RatingContext& rating);
double compulsory_excess(const RatingContext& rating);

// A main driver of 35 or over with another under 25.
bool is_older_with_young(const Risk& risk);

void check_young_additional_driver(RatingContext& rating);
void check_value_and_car_age(RatingContext& rating);
void check_fire_theft_car_age(RatingContext& rating);
void check_ownership(RatingContext& rating);
void check_old_cars_and_vans(RatingContext& rating);
void check_young_main_driver(RatingContext& rating);
void check_each_driver(RatingContext& rating);
void check_young_off_comprehensive(RatingContext& rating);

// The premium.

void set_base_premium(RatingContext& rating, const BaseGrids& grids);
void apply_driver_age(RatingContext& rating);

double percent_for_age(const RatingContext& rating, std::span<const AgeBand> bands);
double insured_or_spouse_discount(RatingContext& rating);
double light_open_driving_load(const RatingContext& rating);

// A load above 0, a discount below.
void apply_driving_restriction(RatingContext& rating, double percent);

void apply_car_age_and_value(RatingContext& rating);
bool is_charged_for_business(const Risk& risk);
void apply_young_driver_load(RatingContext& rating);
void apply_occupations(RatingContext& rating);
bool is_retired_early(const Risk& risk);
void apply_disabilities(RatingContext& rating, NumberList loaded_codes);
void apply_residency(RatingContext& rating);

// Loads the premium by demerit points, or stops the rating. Says whether there were any points,
// which bar the introductory bonus.
bool bp_car_conviction_loadings(RatingContext& rating);

// The scheme's factor and the voluntary excess, which are for comprehensive cover only.
void apply_scheme_rates(RatingContext& rating, const SchemeRates& scheme, ExcessRates excesses);

double minimum_premium(const Risk& risk);
void apply_no_claims_discount(RatingContext& rating, bool has_demerits, double minimum);

// From the premium before the no-claims discount, rounded to the step.
void quote_protected_bonus(RatingContext& rating, double gross_premium, double step);

}  // namespace sun_alliance
