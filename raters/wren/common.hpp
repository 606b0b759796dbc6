// What the WREN schemes share.
#pragma once

#include "raters/wren/rates.hpp"

namespace wren {

inline constexpr int SETUP_ROW = setup_row_of(71);

// Matches either character, 0 or R, and not the two together.
inline bool is_referred_area(const RatingContext& rating) {
    return is_one_of(rating.area_char, "0R");
}

inline bool is_unacceptable_body(const Risk& risk) {
    return is_three_wheeler(risk) || is_sports_car(risk);
}

inline double group_letter_excess(const RatingContext& rating) {
    return group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
}

// Starts with a car aged 6; other covers are left alone.
inline void apply_car_age(RatingContext& rating) {
    if (is_comprehensive(rating) && rating.car_age > 5)
        apply_factor(rating, BD_CAR_AGE, OLDER_CAR_FACTOR);
}

// The ordinary premium is not changed. The charge is added to a copy, which is rounded to the
// caller's step, and its share is turned into a percentage.
inline void offer_protection(RatingContext& rating, double step) {
    const double premium = rating.premium + PROTECTED_BONUS_CHARGE.on(rating.premium);
    offer_protected_bonus(rating, round_to_step(premium, step), PROTECTED_BONUS_CHARGE.share * 100);
}

}  // namespace wren
