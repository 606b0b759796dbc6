/*
 * Rates the EXECUTIVE and EXEC. OPTION schemes, which differ in their ExecutiveRates and in one
 * extra group limit. The checks come first, and a refused risk leaves before pricing. An accepted
 * one gets a gross premium in rating.premium, and the car age and excess discounts are taken while
 * it is still gross. Only then is it cut to the net share and held to the minimum, and the
 * protected bonus is quoted from that result.
 */
#include "raters/equity_red_star/common.hpp"
#include "raters/equity_red_star/equity_red_star.hpp"

namespace equity_red_star {
namespace {

void check_occupation_and_drivers(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, occupation == 'D' || rating.self_employed == 'Y', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, is_one_of(occupation, "AB") && !is_social_use(rating),
              STATUS_DECLINE_OCCUPATION);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Slot 0 must be 35 or over, where the age factors begin; the other slots are held to 30
        // by check_experienced_driver.
        refuse_if(rating, (driver.slot == 0 && driver.age < 35) || driver.age > 69,
                  STATUS_REFER_DRIVER_AGE);
        check_experienced_driver(rating, driver);
    }
}

void check_acceptance(RatingContext& rating, Executive variant) {
    check_occupation_and_drivers(rating);
    check_owner_and_car(rating);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.main_licence_type != 'F' || rating.other_provisional,
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if_over_value_limit(rating, 25'000, 1500);
    refuse_if(rating, is_group_too_high(rating), STATUS_REFER_CAR_GROUP);
    refuse_if(rating,
              variant == Executive::OPTION && !is_comprehensive(rating) && rating.group_number > 12,
              STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.area_number > 6 && rating.garaged != 'Y', STATUS_REFER_NO_GARAGE);
    refuse_if(rating, rating.area_number > 8, STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.self_employed == 'Y' && rating.class_of_use == '1',
              STATUS_SELF_EMPLOYED_USE);
    check_claims(rating);
    refuse_if(rating, rating.convictions_count > 1, STATUS_REFER_CONVICTIONS);
    // The count is tested first, so that front() is read only when a conviction is declared.
    refuse_if(rating,
              rating.convictions_count == 1 && is_not_speeding(rating.conviction_records.front()),
              STATUS_REFER_CONVICTIONS);
}

// Groups 17 and 18 miss the .8 factor. For EXECUTIVE, a base of 1,000 at age 35 in group 10 on
// comprehensive cover gives 1,000 x .875 x .8 x .85 = 595.
void set_gross_premium(RatingContext& rating, const ExecutiveRates& rates) {
    rating.premium = equity_red_star_base_premium(rating);
    if (is_third_party_fire_and_theft(rating)) rating.premium += EXECUTIVE_FIRE_THEFT_CHARGE;
    rating.premium *=
        required_rate(rating, rating.main_driver_age, rates.age_factors, NO_RATE_FOR_DRIVER_AGE);
    if (rating.group_number <= 16) rating.premium *= ONE_OR_TWO_DRIVERS_FACTOR;
    rating.premium *= rates.factor;
}

// The highest groups have a fixed excess, which earns no discount.
void take_excess(RatingContext& rating) {
    // Groups 15 and 16 get 150, 17 and 18 get 200. For a lower group the table has no entry, and
    // an excess of 0 sends it on to the voluntary bands.
    rating.excess = rate_lookup(rating.group_number, EXECUTIVE_GROUP_EXCESSES);
    if (rating.excess == 0) apply_voluntary_excess(rating, EXECUTIVE_VOLUNTARY_EXCESS);
}

}  // namespace

void rate_equity_red_star_executive(RatingContext& rating, Executive variant) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_gross_premium(rating, variant == Executive::OPTION ? OPTION_RATES : EXECUTIVE_RATES);
    apply_car_age_discount(rating);
    if (is_comprehensive(rating)) take_excess(rating);
    // A gross of 595 gives 238 net; one of 200 gives 80, which is raised to 100.
    start_premium(rating,
                  std::max(round_to_step(rating.premium * NET_FACTOR, WHOLE_POUNDS), NET_MINIMUM));
    rating.ncd_percent = EXECUTIVE_NCD;
    quote_protected_bonus(rating);
    store_scheme_result(rating);
}

}  // namespace equity_red_star
