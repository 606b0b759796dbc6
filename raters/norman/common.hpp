// What the NORMAN schemes share.
#pragma once

#include "raters/norman/rates.hpp"

namespace norman {

inline constexpr int SETUP_ROW = setup_row_of(14);

// The row of an area 1A or 2A.
inline std::optional<int> sub_area_row(std::string_view code) {
    // Only the beginning is compared, so 1A followed by a further mark also counts. A caller that
    // wants the bare code must check the length itself, as LADYCAR does. An empty result tells the
    // caller to use plain_area_row.
    if (code.starts_with("1A")) return AREA_1A_ROW;
    if (code.starts_with("2A")) return AREA_2A_ROW;
    return std::nullopt;
}

inline int plain_area_row(const RatingContext& rating) {
    return whole_lookup(rating.area_number, NORMAN_AREA_ROWS);
}

inline double age_factor(RatingContext& rating, int age) {
    return required_rate(rating, age, NORMAN_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
}

inline double car_age_factor(RatingContext& rating) {
    return required_rate(rating, rating.car_age, NORMAN_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE);
}

inline bool has_declined_occupation(const Risk& risk) {
    return risk.main_occupation.starts_with(STUDENT_OCCUPATION);
}

inline bool has_group_letter_excess(const RatingContext& rating) {
    // Asks whether the table has an entry for the group's letter, not how large the excess is.
    return group_letter_rate(rating, GROUP_LETTER_EXCESS).has_value();
}

// For MASTER MOTORIST and LADYCAR.
inline void check_car_and_residency(RatingContext& rating) {
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.year_of_make_number < 70, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

// The saving is a share of the premium up to a cap. With a share of 0.10 and a cap of 20, 150
// drops by 15 to 135, but 300 drops by only 20 to 280.
inline double discounted_for(const ExcessOption& option, double premium) {
    return premium - std::min(premium * option.share, option.cap);
}

inline void apply_cover_factor(RatingContext& rating) {
    if (is_third_party_fire_and_theft(rating)) apply_factor(rating, BD_TPFT, FIRE_THEFT_FACTOR);
    if (is_third_party_only(rating)) apply_factor(rating, BD_THIRD_PARTY_ONLY, THIRD_PARTY_FACTOR);
}

// The protected bonus has an excess of its own, whatever the car's.
inline void set_protected_bonus(RatingContext& rating, double factor, bool may_raise_excess) {
    // Starts from the premium as it stands at the call. Factors applied to rating.premium
    // afterwards do not reach the protected one, so call this once the shared factors are in.
    rating.protected_premium = rating.premium * factor;
    rating.protected_excess = PROTECTED_EXCESS;
    // The caller passes false where the group's letter rules out a higher excess. Otherwise the
    // discount and the extra excess are taken together.
    if (may_raise_excess && rating.voluntary_excess >= SECOND_50.excess) {
        rating.protected_premium = discounted_for(SECOND_50, rating.protected_premium);
        rating.protected_excess += SECOND_50.excess;
    }
    round_protected_premium(rating, WHOLE_POUNDS);
}

// Kept apart from set_protected_bonus so that callers can finish the steps of the ordinary premium
// before this line joins the breakdown.
inline void record_protected_bonus(RatingContext& rating) {
    if (offers_protected_bonus(rating))
        add_breakdown_step(rating, BD_PROTECTED_BONUS, 0, rating.protected_premium);
}

}  // namespace norman
