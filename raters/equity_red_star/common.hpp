// What the four EQUITY RED STAR schemes share.
#pragma once

#include "raters/equity_red_star/rates.hpp"

namespace equity_red_star {

inline constexpr int SETUP_ROW = setup_row_of(85);

// Comprehensive cover runs to group 18, other covers to 14. The non-comprehensive grid holds 0 for
// groups 15 to 18, so this refusal must come before equity_red_star_base_premium reads it.
inline bool is_group_too_high(const RatingContext& rating) {
    return rating.group_number > by_cover(rating, 18, 14);
}

inline void check_owner_and_car(RatingContext& rating) {
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 5, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_three_wheeler(rating) || is_sports_car(rating),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
}

// What the net-premium schemes ask of a driver.
inline void check_experienced_driver(RatingContext& rating, const DriverRecord& driver) {
    refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
    refuse_unless_fully_licensed_for(rating, driver, 3);
}

// A claim 36 months old still counts; at 37 it drops out of both the value limit and the number
// limit.
inline bool is_counted(const Claim& claim) {
    return claim.months_ago <= 36 && is_not_windscreen(claim);
}

// Up to two small claims in three years are accepted, and no fire or theft ever.
inline void check_claims(RatingContext& rating) {
    for (const Claim& claim : claims(rating)) {
        stop_if(rating, is_fire_or_theft(claim) || (is_counted(claim) && claim.claim_value > 1000),
                STATUS_REFER_CLAIMS);
    }
    stop_if(rating, count_claims(rating, is_counted) > 2, STATUS_REFER_CLAIMS);
}

inline double equity_red_star_base_premium(RatingContext& rating) {
    return at_group(rating,
                    at_area(rating, by_cover(rating, COMPREHENSIVE_GRID, NON_COMPREHENSIVE_GRID)));
}

// Skipped for years from 90 on, for non-comprehensive cover and for cars worth more than 15,000.
// Year 88 at a value of exactly 15,000 still takes the factor .925.
inline void apply_car_age_discount(RatingContext& rating) {
    const int year = rating.year_of_make_number;
    if (year >= 90 || !is_comprehensive(rating) || rating.vehicle_value > STANDARD_CAR_VALUE)
        return;
    apply_factor(rating, BD_CAR_AGE,
                 required_rate(rating, year, YEAR_OF_MAKE_FACTORS, NO_RATE_FOR_CAR_AGE));
}

// Works from rating.premium as it stands, so call it once the discounts and the minimum are in.
// With a least loading of 15, a premium of 100 becomes 115, not 110; from 150 up the 10 percent
// decides, so 200 becomes 220.
inline void quote_protected_bonus(RatingContext& rating, double extra_excess = 0) {
    const double loaded =
        plus_percent_at_least(rating.premium, PROTECTION_PERCENT, LEAST_PROTECTION);
    offer_protected_bonus(rating, round_to_step(loaded, WHOLE_POUNDS), PROTECTION_PERCENT,
                          extra_excess);
}

}  // namespace equity_red_star
