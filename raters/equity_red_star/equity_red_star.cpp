/*
 * Rates one risk for the standard scheme or for TARGET, with the same acceptance checks and
 * premium grid behind both. The checks run first and also write terms, such as the excess and the
 * endorsement, into the RatingContext that pricing then reads and changes. A risk that is not
 * refused goes on to choose_rating_age, which the age factors depend on, and then to one of the
 * two price functions. The standard path builds its premium step by step, while TARGET works out a
 * gross figure and starts again from the net one. Comprehensive excesses come last for both.
 */
#include "raters/equity_red_star/equity_red_star.hpp"

#include "raters/equity_red_star/common.hpp"

namespace equity_red_star {
namespace {

// Entered from group 9 up. Groups 9 to 12 need age 25 and one licence year, 13 and 14 need 30 and
// two, higher ones 35 and two. The excess is assigned, not added, so this must precede the steps
// that raise it; price_target later puts its own in its place.
void apply_high_group_terms(RatingContext& rating) {
    const int group = rating.group_number;
    const int least_age = group > 14 ? 35 : group > 12 ? 30 : 25;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, driver.licence_years < (group > 12 ? 2 : 1), STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    if (!is_third_party_only(rating)) rating.excess = rate_lookup(group, GROUP_EXCESSES);
}

void check_driver(RatingContext& rating, const DriverRecord& driver) {
    const bool high_group = rating.group_number > 10;
    refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, high_group && driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating,
              is_provisional(driver) && (driver.age > 50 || driver.licence_years > 1 || high_group),
              STATUS_REFER_LICENCE_TYPE);
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    if (group > 8) apply_high_group_terms(rating);
    refuse_if(rating, is_group_too_high(rating), STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.vehicle_value > by_cover(rating, 25'000, 4000),
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    check_owner_and_car(rating);
    for (const DriverRecord& driver : present_drivers(rating)) check_driver(rating, driver);
    refuse_if(rating, rating.young_driver && allows_any_driver(rating),
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.self_employed == 'Y' && rating.class_of_use == '1',
              STATUS_SELF_EMPLOYED_USE);
    refuse_if(rating, age < 25 && rating.incidents_declared > 0, STATUS_REFER_DRIVER_EXPERIENCE);
    // Under 21 the highest group is 6, and from 21 to 24 it is 8: a main driver of 20 in group 7
    // fails this test, one of 21 does not.
    refuse_if(rating, (age < 21 && group > 6) || (age < 25 && group > 8),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    if (age < 34) rating.endorsement_code = ENDORSEMENT_NO_COMMUTING;
}

// Runs on top of check_acceptance. Its minimum age of 35 and the shared maximum of 69 are the ends
// of TARGET_AGE_FACTORS, so a wider age range needs new rates too.
void check_target(RatingContext& rating) {
    refuse_if(rating, rating.main_driver_age < 35, STATUS_REFER_DRIVER_AGE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.slot < 2) check_experienced_driver(rating, driver);
    }
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.incidents_declared > 0, STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, !installation_begins_with(rating, "equity_red_star_target_installations"),
              STATUS_RESTRICTED_AVAILABILITY);
}

// The youngest driver sets the age only if three things hold together: driving not limited to the
// insured, a young driver and more than one family car. Otherwise the main driver's age stands.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (!is_insured_only(rating) && rating.young_driver && rating.family_cars > 1)
        rate_on_youngest_driver(rating);
}

// The division drops odd pounds: a value of 2,345 gives 234 tens and a charge of 40.95. At 1,000
// the rate gives 100 tens, or 17.50, which meets the flat charge below it without a jump.
double fire_theft_charge(const Risk& risk) {
    const int tens = risk.vehicle_value / 10;
    return risk.vehicle_value < 1000 ? FIRE_THEFT_UNDER_1000 : FIRE_THEFT_PER_10_POUNDS * tens;
}

// Use 1 is charged as class 2 for occupation A and as class 3 for B. The two tests cannot both
// hold, so at most one factor applies: use 2 with occupation B pays 1.3, not 1.6.
void apply_class_of_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    if (use == '2' || (use == '1' && occupation == 'A'))
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (use == '3' || (use == '1' && occupation == 'B'))
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    // Replaces the endorsement that check_acceptance sets for a main driver under 34, since one
    // field serves both.
    if (is_one_of(occupation, "AB")) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
}

void apply_cover_use_and_young_drivers(RatingContext& rating) {
    if (is_third_party_fire_and_theft(rating))
        add_pounds(rating, BD_FIRE_THEFT_LOAD, fire_theft_charge(rating));
    apply_class_of_use(rating);
    if (!rating.young_driver) return;
    apply_loading_unless_zero(rating, BD_ADDITIONAL_DRIVERS,
                              additional_drivers_total(rating, YOUNG_DRIVER_LOADINGS));
}

void apply_driver_age(RatingContext& rating) {
    // The limit of 25 matches YOUNG_LADY_AGE_FACTORS, which ends at 24. The sex is the proposer's,
    // though the age may be the youngest driver's.
    const bool young_lady = rating.proposer_sex == 'F' && rating.rating_age < 25;
    const RateTable factors = young_lady ? YOUNG_LADY_AGE_FACTORS : AGE_FACTORS;
    apply_factor_unless_one(
        rating, BD_DRIVER_AGE,
        required_rate(rating, rating.rating_age, factors, NO_RATE_FOR_DRIVER_AGE));
}

void equity_red_star_claims_convictions(RatingContext& rating) {
    check_claims(rating);
    // The loading is summed as one percentage. Two counted claims, a recent conviction with an
    // accident and 5 penalty points give 50 + 25 + 20 = 95. The first three points are free, and
    // the floor of 0 below keeps fewer points from earning a reduction.
    double loading = CLAIM_LOADING * count_claims(rating, is_counted);
    for (const Conviction& conviction : convictions(rating)) {
        stop_if(rating,
                conviction.points > 6 ||
                    starts_with_any(conviction.offence_code, EQUITY_RED_STAR_REFER_OFFENCES),
                STATUS_REFER_CONVICTIONS);
        if (conviction.months_ago <= 60 && conviction.accident == 'Y')
            loading += CONVICTION_WITH_ACCIDENT_LOADING;
    }
    loading += PENALTY_POINT_LOADING *
               std::max(penalty_points_within(rating, 60) - FREE_PENALTY_POINTS, 0);
    apply_loading_unless_zero(rating, BD_CLAIMS_CONVICTIONS, loading);
}

// Gives one discount at most, the first that fits. Restriction 2 with a youngest driver of 27
// misses the first two branches and gets .925, provided young_driver is not set; at 30 it would
// get .8.
void apply_driver_discount(RatingContext& rating) {
    const char restriction = rating.driving_restriction;
    const int youngest = rating.youngest_driver_age;
    if (rating.main_driver_age < 30 || rating.group_number > 16) return;

    if (restriction == '1' || (restriction == 'S' && youngest >= 25) ||
        (restriction == '2' && youngest >= 30)) {
        apply_factor(rating, BD_DRIVER_DISCOUNT, ONE_OR_TWO_DRIVERS_FACTOR);
    } else if (youngest >= 30) {
        apply_factor(
            rating, BD_EXCL_DRIVERS_UNDER_30,
            is_one_of(restriction, "34") ? THREE_OR_FOUR_DRIVERS_FACTOR : NONE_UNDER_30_FACTOR);
    } else if (!rating.young_driver) {
        apply_factor(rating, BD_EXCLUDE_UNDER_25, NONE_UNDER_25_FACTOR);
    }
}

bool is_young_lady_alone_or_with_parent(const Risk& risk) {
    // The second driver's relation is read only after the test for two named drivers has passed.
    const bool with_parent = is_for_named_drivers(risk, 2) && risk.drivers[1].relation == 'P';
    return risk.proposer_sex == 'F' && risk.main_driver_age < 25 &&
           (is_insured_only(risk) || with_parent);
}

double introductory_ncd_percent(RatingContext& rating) {
    if (rating.previous_insurance == 'Y' || rating.convictions_count > 0) return 0;
    if (any_driver(rating, aged_under(30)) || any_driver(rating, licensed_under(3))) return 0;
    if (any_driver(rating, lacks_full_licence) || any_claim(rating, within_months(35))) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, WHOLE_POUNDS);
}

void price_standard(RatingContext& rating) {
    const int value = rating.vehicle_value;

    start_premium(rating, equity_red_star_base_premium(rating));
    if (find_excess_band(rating, VOLUNTARY_EXCESS.bands))
        rating.excess += EXTRA_WITH_VOLUNTARY_EXCESS;
    if (is_comprehensive(rating) && value > STANDARD_CAR_VALUE)
        add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT,
                   percent_of(value - STANDARD_CAR_VALUE, HIGH_VALUE_PERCENT));
    apply_cover_use_and_young_drivers(rating);
    apply_driver_age(rating);
    if (rating.incidents_declared > 0) equity_red_star_claims_convictions(rating);
    apply_driver_discount(rating);
    apply_car_age_discount(rating);
    if (is_young_lady_alone_or_with_parent(rating))
        apply_factor(rating, BD_LADY_DRIVER, YOUNG_LADY_FACTOR);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_no_claims_discount(rating);

    // Comes after the no-claims discount, so the protected price starts from the discounted
    // premium, and before the garage charge, which is then added to both.
    if (rating.ncd_years >= 4 && rating.main_driver_age >= 30)
        quote_protected_bonus(rating, PROTECTED_EXTRA_EXCESS);
    if (is_third_party_only(rating)) return;
    if (rating.area_number > 6 && rating.garaged != 'Y')
        add_pounds_to_both(rating, BD_NO_GARAGE, percent_of(value, NO_GARAGE_PERCENT_OF_VALUE));
    // The protected bonus does not bear the area's excess.
    rating.excess += find_rate(rating.area_char, AREA_EXCESSES).value_or(0);
}

// Until start_premium, rating.premium is a gross working figure. A base of 1,000 at age 35 without
// loadings gives 1,000 x .875 x .8 x .8 = 560; if the excess discount left 515 of it, the net
// start would be 206.
void price_target(RatingContext& rating) {
    rating.premium = equity_red_star_base_premium(rating);
    apply_cover_use_and_young_drivers(rating);
    rating.premium *=
        required_rate(rating, rating.main_driver_age, TARGET_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    rating.premium *= ONE_OR_TWO_DRIVERS_FACTOR;
    rating.premium *= TARGET_FACTOR;
    rating.premium -= excess_discount_by_share(rating.premium, TARGET_EXCESS);
    rating.excess = TARGET_EXCESS.excess;
    start_premium(rating, round_to_step(rating.premium * NET_FACTOR, WHOLE_POUNDS));

    if (rating.proposer_sex == 'F' && rating.rating_age >= 40)
        apply_factor(rating, BD_LADY_DRIVER, TARGET_LADY_FACTOR, WHOLE_POUNDS);
    apply_car_age_discount(rating);
    // The minimum comes before protection is quoted, so the protected price builds on at least
    // 100.
    apply_minimum(rating, NET_MINIMUM);
    quote_protected_bonus(rating, PROTECTED_EXTRA_EXCESS);
}

// Adds to what pricing left in the excess: on the standard scheme a group 13 car carries 100 from
// GROUP_EXCESSES and another 100 from here.
void add_comprehensive_excesses(RatingContext& rating) {
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    add_excess_to_both(rating, rate_lookup(rating.group_number, COMPREHENSIVE_GROUP_EXCESSES));
}

}  // namespace

void rate_equity_red_star(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (variant == Variant::TARGET) check_target(rating);
    if (is_refused(rating)) return;

    choose_rating_age(rating);
    if (variant == Variant::TARGET) {
        price_target(rating);
    } else {
        price_standard(rating);
    }
    if (is_comprehensive(rating)) add_comprehensive_excesses(rating);
    store_scheme_result(rating);
}

}  // namespace equity_red_star
