/*
 * Checks, loadings and a bonus quote that the schemes call in turn, each working on the same
 * RatingContext and so on the premium as the calls before it left it.
 */
#include "raters/provincial/common.hpp"

namespace provincial {

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 74, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void apply_starred_area_loadings(RatingContext& rating) {
    // Leaving here skips the garage loading too. Otherwise 100 becomes 110, and 121 when the car
    // is not garaged.
    if (!is_starred_area(rating) || is_third_party_only(rating)) return;
    apply_factor(rating, BD_AREA, STARRED_AREA_FACTOR);
    if (rating.garaged != 'Y') apply_factor(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);
}

void apply_car_age(RatingContext& rating) {
    apply_factor_unless_one(
        rating, BD_CAR_AGE,
        required_rate(rating, rating.car_age, PROVINCIAL_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE));
}

void quote_protected_bonus(RatingContext& rating) {
    if (any_claim(rating, within_months(24, is_fault))) return;
    // Quotes on the premium as it stands, so the other factors must be in already.
    offer_protected_bonus(rating, rating.premium * PROTECTED_BONUS_FACTOR,
                          percent_change(PROTECTED_BONUS_FACTOR));
}

}  // namespace provincial
