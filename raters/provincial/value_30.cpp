// VALUE 30: named drivers of 30 and over with a clean record, at a flat bonus.
#include "raters/provincial/common.hpp"
#include "raters/provincial/provincial.hpp"

namespace provincial {
namespace {

// Runs only when incidents_declared is above zero, as the last step of check_acceptance, so a risk
// with nothing declared skips these tests.
void provincial_value_30_claims_convictions(RatingContext& rating) {
    stop_if(rating, any_claim(rating, within_months(35)), STATUS_REFER_CLAIMS);
    // Both halves must hold: the disqualified flag without a counted conviction does not decline
    // here.
    stop_if(rating, rating.convictions_count > 0 && rating.disqualified,
            STATUS_DECLINE_DISQUALIFICATION);
    stop_if(rating, exceeds_one_speeding_conviction(rating, 60), STATUS_REFER_CONVICTIONS);
}

// Leaves its outcome as a status on the rating, which rate_provincial_value_30 reads through
// is_refused before it prices anything.
void check_acceptance(RatingContext& rating) {
    refuse_if(rating, group_has_any(rating, "CDEF"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Applies to every driver present, not just the main one. Ages 30 and 74 both pass; 29 and
        // 75 are refused.
        refuse_if(rating, driver.age > 74 || driver.age < 30, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 2);
    }
    refuse_if(rating, is_one_of(rating.driving_restriction, "A5"), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.group_number > 14, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_convertible(rating) || is_van(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_starred_area(rating) && is_third_party_fire_and_theft(rating),
              STATUS_REFER_COVER_TYPE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.car_age > 29, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    // Four years is the least that passes, which is why the pricing can give one flat bonus
    // without looking at ncd_years again.
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, first_occupation_class(rating).holds('S') && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    if (rating.incidents_declared > 0) provincial_value_30_claims_convictions(rating);
}

// The order matters: the main driver is chosen first, and the youngest takes over only when there
// is more than one family car. The factor is looked up last because it reads the rating_age that
// results.
void apply_driver_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (rating.family_cars > 1) rate_on_youngest_driver(rating);
    apply_factor(rating, BD_DRIVER_AGE,
                 optional_factor(rating.rating_age, PROVINCIAL_VALUE_30_AGE_FACTORS));
}

void apply_driving_restriction(RatingContext& rating) {
    if (is_insured_only(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, VALUE_30_INSURED_ONLY_FACTOR);
    if (is_one_of(rating.driving_restriction, "34"))
        apply_factor(rating, BD_DRIVING_RESTRICTION, VALUE_30_THREE_OR_FOUR_DRIVERS_FACTOR);
}

}  // namespace

// Acceptance comes first, and a refused risk leaves before a premium is started or a result
// stored. After that each step adjusts the premium left by the one before.
void rate_provincial_value_30(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    start_premium(rating, grid_premium(rating, PROVINCIAL_VALUE_30_GRID));
    apply_driver_age(rating);
    apply_starred_area_loadings(rating);
    apply_car_age(rating);
    if (earns_retired_discount(rating)) apply_factor(rating, BD_OCCUPATION, RETIRED_FACTOR);
    apply_driving_restriction(rating);
    apply_factor(rating, BD_NO_CLAIMS_BONUS, VALUE_30_NCD_FACTOR);
    // Taken from the same constant as the factor above, so the percentage shown and the bonus
    // charged change together.
    rating.ncd_percent = percent_change(VALUE_30_NCD_FACTOR);
    rating.excess = VALUE_30_EXCESS;
    quote_protected_bonus(rating);
    // Comes last so that the stored result includes the excess, the bonus percentage and the
    // protected quotation.
    store_scheme_result(rating);
}

}  // namespace provincial
