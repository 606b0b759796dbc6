// ZURICH FIFTY PLUS: main drivers of 50 to 70 with the full bonus, which its base premium includes.
#include "lib/text/numbers.hpp"
#include "raters/zurich/common.hpp"
#include "raters/zurich/zurich.hpp"

namespace zurich {
namespace {

// With no allowance, a single claim within 36 months refuses the risk unless it is for a
// windscreen.
constexpr int CLAIMS_ALLOWED = 0;
constexpr int FIRST_COMMERCIAL_VEHICLE_CODE = 90'000'000;

// The garage and all three devices are needed together, so one missing device is enough to fail.
bool is_fully_secured(const Risk& risk) {
    return risk.garaged == 'Y' && is_fitted(risk, Device::ANTI_THEFT_BS6803) &&
           is_fitted(risk, Device::OTHER_ALARM) && is_fitted(risk, Device::IMMOBILISER);
}

void check_group_letters(RatingContext& rating) {
    // Comes first because it assigns the excess and the restriction. The letter checks that follow
    // are not exclusive: a group with both A and B must pass both.
    set_group_letter_terms(rating);
    if (group_has(rating, 'A')) check_record_for_letter_a(rating);
    if (group_has_any(rating, "BCT")) {
        refuse_if(rating, any_driver(rating, licensed_under(5)), STATUS_REFER_LICENCE_YEARS);
        check_record_for_letters_b_c_t(rating);
    }
    refuse_if(rating, group_has_any(rating, "JT") && !is_fully_secured(rating),
              STATUS_NO_GARAGE_OR_DEVICE);
}

void check_acceptance(RatingContext& rating) {
    if (group_is_lettered(rating)) check_group_letters(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // This range is for every driver present, and the main driver must also be at least 50, as
        // tested below. A second driver of 40 is accepted, but a main driver of 49 is not.
        refuse_if(rating, driver.age < 35 || driver.age > 70, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
    refuse_if(rating, to_int(rating.vehicle_code) >= FIRST_COMMERCIAL_VEHICLE_CODE,
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, allows_any_driver(rating) || has_fourth_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.main_driver_age < 50, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.vehicle_value > 30'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    if (rating.incidents_declared > 0) zurich_claims_convictions(rating, CLAIMS_ALLOWED);
}

constexpr double with_flat_amounts(double premium) {
    // The two amounts together take 9 pounds off.
    return premium - FIFTY_PLUS_DEDUCTION + FIFTY_PLUS_ADDITION;
}

void set_base_premiums(RatingContext& rating) {
    // For a base of 378.34, a main driver of 52 and class 1 use, the factors .85, .825, .975 and
    // .4 bring it to about 103.47, and the flat amounts to 94.47.
    double premium = zurich_base_premium(rating);
    premium *= required_rate(rating, rating.main_driver_age, ZURICH_FIFTY_PLUS_AGE_FACTORS,
                             NO_RATE_FOR_DRIVER_AGE);
    premium *= FIFTY_PLUS_FACTOR;
    premium *=
        rating.class_of_use == '1' ? FIFTY_PLUS_CLASS_1_FACTOR : FIFTY_PLUS_SOCIAL_USE_FACTOR;
    premium *= FIFTY_PLUS_NCD_FACTOR;

    start_premium(rating, with_flat_amounts(premium));
    // The protected price is loaded before the flat amounts, so those are not scaled: 103.47 x
    // 1.075 is about 111.23, less 9 gives 102.23. A claim against the bonus leaves it unset, and
    // the offer in rate_zurich_fifty_plus depends on its being priced.
    if (!has_claim_against_bonus(rating))
        rating.protected_premium = with_flat_amounts(premium * PROTECTED_BONUS_FACTOR);
}

}  // namespace

void rate_zurich_fifty_plus(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // Only records the discount, as a negative percentage. The money comes off through the bonus
    // factor in set_base_premiums, so applying it here as well would give it twice.
    rating.ncd_percent = -FIFTY_PLUS_NCD;
    // Adds to the letter excess set during acceptance: a group with D has 50 + 50 = 100.
    rating.excess += FIFTY_PLUS_EXCESS;
    set_base_premiums(rating);
    // Must follow set_base_premiums, since the loads are meant for the protected premium as well
    // as the ordinary one.
    apply_group_letter_loads(rating);
    offer_protected_bonus_if_priced(rating);
    store_scheme_result(rating);
}

}  // namespace zurich
