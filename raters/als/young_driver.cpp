// BIIBA YOUNG DRIVER: third party, fire and theft. Last month's rates took older drivers too.
#include "raters/als/als.hpp"
#include "raters/als/common.hpp"

namespace als {
namespace {

void check_acceptance(RatingContext& rating) {
    check_group_letters_and_disabilities(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Age 17 is caught by equality, and the upper age limit itself still passes because the
        // comparison is strict.
        refuse_if(rating, driver.age == 17 || driver.age > BIIBA_YOUNG_DRIVER_OLDEST,
                  STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 1);
        check_licence_type(rating, driver);
    }
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, !is_third_party_fire_and_theft(rating), STATUS_REFER_COVER_TYPE);
    check_occupation_and_left_hand_drive(rating);
    // The limit of 12 below reads the group number, so this call has to come first. The grid
    // lookup in rate_biiba_young_driver then prices on the same number that was tested.
    lower_starred_group(rating);
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, is_one_of(rating.driving_restriction, "45"), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.vehicle_value > 2000, STATUS_REFER_VEHICLE_VALUE);
}

// Serves both the driver age table and the lady driver table. It reads them at the rating age, not
// the main driver's own age, and passes NO_RATE_FOR_DRIVER_AGE for an age that the table lacks.
void apply_factor_for_age(RatingContext& rating, BreakdownCode code, RateTable factors) {
    apply_factor_unless_one(
        rating, code, required_rate(rating, rating.rating_age, factors, NO_RATE_FOR_DRIVER_AGE));
}

// The main driver counts too, once there is another under 25.
void apply_young_driver_load(RatingContext& rating) {
    // The load is added up per driver, not compounded: two drivers under 25 give one factor of 1
    // plus twice the load.
    const int young_drivers = count_drivers(rating, aged_under(25));
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD, 1 + BIIBA_YOUNG_DRIVER_LOAD * young_drivers);
}

// Last month only: a discount when the insured or the couple alone drive.
bool earns_driver_discount(const RatingContext& rating) {
    return IS_RATE_SET_B && is_insured_or_spouse_only(rating) && may_have_driver_discount(rating);
}

void apply_driver_discounts(RatingContext& rating) {
    // One male driver is enough to lose this factor, even when the proposer is a woman. It does
    // not exclude the driver discount below, so both can apply.
    if (rating.proposer_sex == 'F' && !any_driver(rating, is_male))
        apply_factor_for_age(rating, BD_LADY_DRIVER, BIIBA_YOUNG_DRIVER_LADY_FACTORS);
    if (earns_driver_discount(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, DRIVER_DISCOUNT_FACTOR);
}

void apply_car_age(RatingContext& rating) {
    apply_factor_unless_one(rating, BD_CAR_AGE,
                            required_rate(rating, rating.car_age,
                                          BIIBA_YOUNG_DRIVER_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE));
}

}  // namespace

void rate_biiba_young_driver(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    // A refused risk leaves here, before a premium is started or a result stored.
    if (is_refused(rating)) return;

    set_terms_and_rating_age(rating);
    start_premium(rating, at_area(rating, at_group(rating, BIIBA_YOUNG_DRIVER_GRID)));
    apply_factor_for_age(rating, BD_DRIVER_AGE, BIIBA_YOUNG_DRIVER_AGE_FACTORS);
    apply_class_of_use(rating);
    if (rating.incidents_declared > 0) als_claims_convictions(rating);
    if (rating.young_driver) apply_young_driver_load(rating);
    apply_occupation_loading(rating);
    apply_left_hand_drive(rating);
    apply_driver_discounts(rating);
    apply_occupation_discount(rating);
    apply_car_age(rating);
    apply_security_discount(rating);
    apply_ncd(rating, rate_lookup(rating.ncd_years, NCD_SCALE), NcdSign::NEGATIVE);
    // The minimum follows the bonus so that the discount cannot take the premium below it. The
    // protected price further down starts from the premium after both steps.
    apply_minimum(rating, BIIBA_YOUNG_DRIVER_MINIMUM);

    // The excess goes by the main driver's own age, whereas the age factors above go by the rating
    // age.
    rating.excess = rate_lookup(rating.main_driver_age, BIIBA_YOUNG_DRIVER_EXCESSES);
    if (may_protect_bonus(rating))
        offer_protected_bonus(rating, rating.premium * PROTECTED_BONUS_FACTOR, 0);
    store_scheme_result(rating);
}

}  // namespace als
