// What the two ORION schemes share.
#pragma once

#include "raters/orion/rates.hpp"

namespace orion {

// START-UP sets itself up from the row of scheme 47 too, although it is dispatched as 120.
inline constexpr int SETUP_ROW = setup_row_of(47);

inline RateTable for_cover(const Risk& risk, const CoverTables& tables) {
    return by_cover(risk, tables.comprehensive, tables.other);
}

// The third-party-only setting matters to ORION alone, as START-UP refuses that cover.
inline bool is_value_too_high(const Risk& risk) {
    return is_over_value_limit(risk, 20'000, 5000, ThirdPartyOnly::UNLIMITED);
}

inline void check_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    const bool business = is_business_use(rating);

    refuse_if(rating,
              rating.class_of_use == '1' &&
                  starts_with_any(rating.main_occupation, NO_CLASS_1_OCCUPATIONS),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating,
              business && starts_with_any(rating.main_occupation, NO_BUSINESS_USE_OCCUPATIONS),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation.first() == 'A', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, occupation.first() == 'S' && business, STATUS_REFER_OCCUPATION_USE);
    // This goes by the main driver's own age, even when the scheme rates on the youngest driver.
    refuse_if(rating, occupation.text.starts_with(">25") && rating.main_driver_age < 25,
              STATUS_REFER_OCCUPATION_AGE);
}

// The premium is rounded after each factor, and the first rounding can change the result. On ORION
// comprehensive, area 3 and group 10 give 867 * 1.13 = 979.71, rounded to 980, then 980 * 1.17 =
// 1146.6, rounded to 1147. A single rounding at the end would give 1146.
inline double area_and_group_premium(RatingContext& rating, double base,
                                     const CoverTables& group_factors) {
    const double area_factor = required_rate(rating, rating.area_number,
                                             for_cover(rating, AREA_FACTORS), NO_RATE_FOR_AREA);
    const double group_factor = required_rate(rating, rating.group_number,
                                              for_cover(rating, group_factors), NO_RATE_FOR_GROUP);
    return round_to_step(round_to_step(base * area_factor, WHOLE_POUNDS) * group_factor,
                         WHOLE_POUNDS);
}

// The lookup requires a row for the rating age, so a caller whose tables start late, as the driver
// discounts do at 23, must turn younger drivers away first.
inline double rating_age_factor(RatingContext& rating, const CoverTables& factors) {
    return required_rate(rating, rating.rating_age, for_cover(rating, factors),
                         NO_RATE_FOR_DRIVER_AGE);
}

inline void apply_year_of_make(RatingContext& rating, const CoverTables& factors) {
    apply_factor(rating, BD_CAR_AGE,
                 optional_factor(rating.year_of_make_number, for_cover(rating, factors)));
}

inline int claim_points(const Claim& claim) {
    // Asked first, so that a theft scores six even when its fault is marked 'N'.
    if (is_fault_or_theft(claim)) return FAULT_OR_THEFT_CLAIM_POINTS;
    return claim.fault == 'N' ? NO_FAULT_CLAIM_POINTS : 0;
}

}  // namespace orion
