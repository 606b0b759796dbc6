// What the four AVON schemes share.
#pragma once

#include "raters/avon/rates.hpp"

namespace avon {

inline constexpr int SETUP_ROW = setup_row_of(32);

// Acceptance.

bool lacks_garage_for_theft_cover(const RatingContext& rating);
bool is_value_too_high_for_cover(const Risk& risk);

// The rules of the sister schemes.

struct DriverMinimums {
    int age;
    int licence_years;
};

void check_sister_drivers(RatingContext& rating, std::span<const DriverRecord> drivers,
                          DriverMinimums least);
void check_sister_use(RatingContext& rating);
bool has_several_recent_claims(const Risk& risk);
bool has_referred_conviction(const Risk& risk);

// Pricing.

int area_index(const RatingContext& rating);

// The grid's premium with the cover's factor, not yet rounded.
template <std::size_t Areas>
double grid_premium(RatingContext& rating, const GridRow<Areas, AreaRow>& grid) {
    const AreaRow& premiums = grid_entry(rating, grid, area_index(rating), NO_RATE_FOR_AREA);
    return at_group(rating, premiums) *
           by_cover(rating, COMPREHENSIVE_FACTOR, FIRE_THEFT_FACTOR, THIRD_PARTY_FACTOR);
}

void apply_driver_age(RatingContext& rating, RateTable comprehensive, RateTable other);
void apply_car_age(RatingContext& rating, RateTable comprehensive, RateTable other);
void apply_car_age_and_value(RatingContext& rating);
void apply_no_garage_loading(RatingContext& rating);
void apply_island_discount(RatingContext& rating);

// Whether a proposer without a bonus may have an introductory one.
bool avon_discount_rule(const RatingContext& rating);

// Unless a recent claim rules it out.
void quote_protected_bonus(RatingContext& rating, double factor, double extra_excess = 0);

}  // namespace avon
