// What the two NORWICH UNION schemes share, apart from the driving record.
#pragma once

#include "raters/norwich_union/rates.hpp"

namespace norwich_union {

inline constexpr int SETUP_ROW = setup_row_of(15);

// These refuse the risk or set its terms, and give the points to load.
double check_group_letters(RatingContext& rating);
double check_disabilities(RatingContext& rating);

bool lacks_required_alarm(const RatingContext& rating);
bool is_value_too_high(const Risk& risk);

void take_car_age_points(const RatingContext& rating, RunningTotal& points);
void take_security_points(const RatingContext& rating, RunningTotal& points);
double at_least_minimum(RatingContext& rating, const RunningTotal& points);

// Turns the points into the premium after its discount. Gives the protected premium to go with it.
double price_points(RatingContext& rating, const SchemeGrids& grids, double points,
                    double ncd_percent);

bool may_protect_bonus(const RatingContext& rating);
void quote_protected_bonus(RatingContext& rating, double protected_premium);

}  // namespace norwich_union
