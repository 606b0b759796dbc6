// What the two NORTHERN STAR schemes share.
#pragma once

#include "raters/northern_star/rates.hpp"

namespace northern_star {

inline constexpr int SETUP_ROW = setup_row_of(18);

void set_occupation_endorsement(RatingContext& rating);
bool has_claim_against_protection(const Risk& risk);

// The base amount with its factors for car group, cover, area and rating age.
double northern_star_group_factors(RatingContext& rating);

void apply_car_age(RatingContext& rating);
void add_value_load(RatingContext& rating, RateTable limits);

}  // namespace northern_star
