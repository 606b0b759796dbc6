// What the PROVIDENT schemes share. YOUNG LADY DRIVER uses only the row and the grid look-up.
#pragma once

#include "raters/provident/rates.hpp"

namespace provident {

inline constexpr int SETUP_ROW = setup_row_of(68);

// Acceptance.

// Sets the scheme up, and applies the terms of the car group, which left-hand drive raises.
void set_up_with_group_terms(RatingContext& rating);

bool has_unacceptable_disability(const DriverRecord& driver);
void check_disabled_drivers(RatingContext& rating);
void check_first_occupation(RatingContext& rating);
void check_occupation(RatingContext& rating, const DriverRecord& driver);

// SECOND CAR and LADY DRIVA: the occupation, then a full licence held three years, then an age of
// no more than 69.
void check_occupation_licence_and_age(RatingContext& rating, const DriverRecord& driver);
void check_main_licence(RatingContext& rating);
void check_car_age_and_group(RatingContext& rating);
void check_car_value(RatingContext& rating);

// Claims and convictions.

// The loading in percent, unless it stops the rating. Any loading bars the introductory discount.
double provident_claims_convictions(RatingContext& rating);

// Whether the drivers and their record earn the introductory discount.
bool provident_driver_rule(const Risk& risk);
bool provident_lady_driver_rule(const Risk& risk);

// The premium.

template <typename Grid>
double grid_premium(RatingContext& rating, const Grid& comprehensive, const Grid& fire_and_theft,
                    const Grid& third_party) {
    const Grid& grid = by_cover(rating, comprehensive, fire_and_theft, third_party);
    return at_area(rating, at_group(rating, grid));
}

double driver_age_factor(RatingContext& rating);

// Third party only has none.
std::optional<double> car_age_factor(RatingContext& rating);

// From the premium as it stands before the no-claims discount. Later stages carry it along.
void start_protected_premium(RatingContext& rating);

void apply_ncd_factor(RatingContext& rating, std::optional<double> factor);

// The step shows the premium before both premiums are rounded to the penny, and the rounding is a
// step of its own.
void take_voluntary_excess(RatingContext& rating, const VoluntaryExcess& table);

// A young driver whose age is not rated on is a loading instead.
inline bool has_loaded_young_driver(const RatingContext& rating) {
    return rating.young_driver && rating.rating_age != rating.youngest_driver_age;
}

// Applies that loading and the one for claims and convictions together, in whole pounds.
void apply_loadings(RatingContext& rating, double claims_loading);

void add_car_value_charge(RatingContext& rating, double pounds_per_unit);

// Offers the protected bonus, sets the compulsory excesses and stores the result.
void finish_quotation(RatingContext& rating, const YoungDriverExcesses& excesses, int age);

}  // namespace provident
