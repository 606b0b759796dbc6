// MOTOR STAR 30: a discount on the standard scheme for drivers of 30 or more in ordinary cars.
#include "raters/northern_star/common.hpp"
#include "raters/northern_star/northern_star.hpp"

namespace northern_star {
namespace {

// No rule returns early, so all of them run and the caller tests the outcome once afterwards.
void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    refuse_if(rating, group_is_lettered(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    check_parent_quoted(rating, STANDARD_SCHEME_NO);
    refuse_if(rating, first_occupation_class(rating).holds_any("SB") && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // Ages 30 to 69 are accepted, both ends included.
    refuse_if(rating, age < 30 || age > 69, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.group_number > 10, STATUS_REFER_CAR_GROUP);
    // Extends the lower limit of 30 to the other drivers; the upper limit above looks at the main
    // driver alone.
    refuse_if(rating, !is_insured_only(rating) && any_driver(rating, aged_under(30)),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.area_number > 4, STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if_over_value_limit(rating, 15'000, 5000);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_licence_years < 1, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, rating.vehicle_code.starts_with('9'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.ncd_years < 1, STATUS_REFER_NCD_LEVEL);
}

void set_base_premium(RatingContext& rating) {
    const double factor =
        by_cover(rating, MOTOR_STAR_COMPREHENSIVE_FACTOR, MOTOR_STAR_OTHER_COVER_FACTOR);
    // Rounded to whole pounds before any later step. A comprehensive risk in group 1 and area 1,
    // rated at age 40, gives 476 x .925 x .97 x 1 = 427.09, and times .925 that is 395.06, so the
    // premium starts at 395.
    start_premium(rating,
                  round_to_step(northern_star_group_factors(rating) * factor, WHOLE_POUNDS));
}

// The breakdown keeps the protected premium even when a claim withdraws it.
void quote_protected_bonus(RatingContext& rating, double gross_premium) {
    // Five years of bonus and a main driver of 35 are both needed; otherwise nothing is offered
    // and the claims are not looked at.
    if (rating.ncd_years < 5 || rating.main_driver_age < 35) return;
    offer_protected_bonus(rating, round_to_step(gross_premium * PROTECTED_FACTOR, WHOLE_POUNDS), 0);
    if (has_claim_against_protection(rating)) withdraw_protected_bonus(rating);
}

}  // namespace

void rate_motor_star_30(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    // A refused risk leaves here, before any premium is started or result stored.
    if (is_refused(rating)) return;

    set_occupation_endorsement(rating);
    set_base_premium(rating);
    apply_car_age(rating);
    add_value_load(rating, MOTOR_STAR_VALUE_LIMITS);
    apply_voluntary_excess(rating, MOTOR_STAR_VOLUNTARY_EXCESS);

    // Kept before the discount is taken, because PROTECTED_FACTOR applies to the undiscounted
    // premium. Reading rating.premium after apply_ncd would count the discount twice. A gross
    // premium of 400 gives a protected one of 180.
    const double gross_premium = rating.premium;
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    quote_protected_bonus(rating, gross_premium);
    store_scheme_result(rating);
}

}  // namespace northern_star
