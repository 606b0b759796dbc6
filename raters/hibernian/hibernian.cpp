/*
 * Rates one scheme by points: it settles whose age counts, checks acceptance, collects points and
 * converts them to a premium. The acceptance checks also set the car group's excess and
 * endorsement, which later steps build on, so they must run before the points. Loadings go into
 * the running total as positive points and discounts as negative ones. No-claims discount,
 * protected bonus and young driver excess follow once the premium stands, and the result is stored
 * last.
 */
#include "raters/hibernian/hibernian.hpp"

#include "raters/hibernian/common.hpp"

namespace hibernian {
namespace {

// The main driver and the named drivers are tested separately, and both must have reached 40: a
// main driver of 50 with a named driver of 39 is referred.
void check_letter_m(RatingContext& rating) {
    refuse_if(rating, rating.main_driver_age < 40, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, has_named_driver_under(rating, 40), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
}

// Unlike letter M, this holds every present driver to the same age, licence type and licence
// years, and any declared incident refers.
void check_letter_n(RatingContext& rating) {
    refuse_if(rating, rating.incidents_declared > 0, STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // The least age is 30 for comprehensive cover and 25 for the others.
        refuse_if(rating, driver.age < by_cover(rating, 30, 25), STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
    }
}

void check_group_letters(RatingContext& rating) {
    refuse_if(rating, rating.rating_age < 25, STATUS_REFER_DRIVER_AGE);
    // The letters are tested independently, so a group with both M and N must meet both sets of
    // rules.
    if (group_has(rating, 'M')) check_letter_m(rating);
    if (group_has(rating, 'N')) check_letter_n(rating);
    if (group_has_any(rating, "WXY")) rating.endorsement_code = ENDORSEMENT_SECURITY_CERTIFICATE;
    // Sets the excess rather than adding to it: 50 for B, 100 for C, otherwise 0.
    // add_excess_points later builds on this figure.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
}

// The checks run on one after another without returning early; the caller tests is_refused once
// they are done.
void check_acceptance(RatingContext& rating) {
    const bool any_driver_cover = allows_any_driver(rating);

    if (group_is_lettered(rating)) check_group_letters(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 74, STATUS_REFER_DRIVER_AGE);
        // Slot 0 has a least age of its own, 27. Drivers in other slots may be younger, and
        // young_driver_points then charges for them.
        refuse_if(rating, driver.slot == 0 && driver.age < 27, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    check_occupation(rating, is_business_use(rating));
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    // Below 30 the rating age passes only if the proposer's sex is not M, cover is not for any
    // driver and the main driver is number 0. The male age table accordingly starts at 30, the
    // female one at 27.
    refuse_if(rating,
              rating.rating_age < 30 &&
                  (rating.proposer_sex == 'M' || any_driver_cover || rating.main_driver != 0),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && any_driver_cover,
              STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    // A provisional main driver may have a car of group 11 at most.
    refuse_if(rating, rating.main_licence_type == 'P' && rating.group_number >= 12,
              STATUS_REFER_LICENCE_TYPE);
}

// The tables differ only up to age 35; from 30 to 35 the female one is two points lower.
double driver_age_points(const RatingContext& rating) {
    return rate_lookup(rating.rating_age,
                       rating.proposer_sex == 'M' ? MALE_AGE_POINTS : FEMALE_AGE_POINTS);
}

// No more than two of an age band are accepted.
double young_driver_points(RatingContext& rating) {
    // The limit of two is counted for each band separately, while the points of all bands add up.
    // On comprehensive cover, drivers of 19, 20 and 23 pass and cost 20 + 18 + 10 = 48.
    constexpr KeyRange<int> AGE_BANDS[] = {{0, 20}, {21, 22}, {23, 24}};
    const RateTable table =
        by_cover(rating, COMPREHENSIVE_YOUNG_DRIVER_POINTS, TPFT_YOUNG_DRIVER_POINTS);

    double points = 0;
    for (const KeyRange<int>& band : AGE_BANDS) {
        int drivers = 0;
        for (const DriverRecord& driver : additional_drivers(rating)) {
            if (!band.holds(driver.age)) continue;
            ++drivers;
            points += rate_lookup(driver.age, table);
        }
        stop_if(rating, drivers > 2, STATUS_REFER_ADDITIONAL_DRIVER);
    }
    return points;
}

bool is_referred_offence(const Conviction& conviction) {
    // Codes are matched by their beginning, and this first list refers at any age. Other codes
    // outside the minor list refer for 60 months: MS90 refers after 30 months but passes after 61.
    if (starts_with_any(conviction.offence_code, REFER_OFFENCES)) return true;
    return conviction.months_ago <= 60 && !starts_with_any(conviction.offence_code, MINOR_OFFENCES);
}

double hibernian_conviction_loading(RatingContext& rating) {
    // Without declared incidents neither claims nor convictions are looked at.
    if (rating.incidents_declared == 0) return 0;
    const double for_claims = claim_points(rating);
    stop_if(rating, rating.convictions_count > 0 && rating.disqualified,
            STATUS_DECLINE_DISQUALIFICATION);
    // Runs before the minor offences are counted, so that minor_conviction_points need only judge
    // their number and the penalty points.
    stop_if(rating, any_conviction(rating, is_referred_offence), STATUS_REFER_CONVICTIONS);
    return for_claims + minor_conviction_points(rating, MINOR_OFFENCES);
}

// The standard excess replaces that of the car group; a higher one is added to it.
void add_excess_points(RatingContext& rating, RunningTotal& points) {
    // Other covers, and rating ages under 25, neither pay for a missing excess nor earn points for
    // a voluntary one.
    if (!is_comprehensive(rating) || rating.rating_age < 25) return;
    if (rating.voluntary_excess < STANDARD_EXCESS) points.add(BD_NIL_VOL_EXCESS, NO_EXCESS_POINTS);
    if (rating.voluntary_excess == STANDARD_EXCESS) rating.excess = STANDARD_EXCESS;
    // A car with group letter C starts from 100, so a voluntary 150 makes the excess 250 and takes
    // off 5 points.
    take_voluntary_excess(rating, points);
}

double group_letter_points(const RatingContext& rating) {
    return group_letter_rate(rating, GROUP_LETTER_POINTS).value_or(0);
}

// Gives a positive figure, which the caller negates. Insured or spouse only cover uses the age
// table and never reaches the flat discount below.
double driver_discount(const RatingContext& rating) {
    if (is_insured_or_spouse_only(rating)) {
        return rate_lookup(rating.main_driver_age,
                           by_cover(rating, COMPREHENSIVE_DRIVER_DISCOUNTS, TPFT_DRIVER_DISCOUNTS));
    }
    // Letters D, E and F carry points and so rule the discount out, as does N; B and C do not.
    const bool plain_car = group_letter_points(rating) == 0 && group_lacks_letter(rating, 'N');
    const bool earned = is_one_of(rating.driving_restriction, "23") &&
                        rating.main_driver_age >= 30 && is_comprehensive(rating) && plain_car;
    return earned ? NAMED_DRIVERS_DISCOUNT : 0;
}

void add_car_points(RatingContext& rating, RunningTotal& points) {
    // Comprehensive cover gets the discount at any car age, the other covers only up to 15 years.
    if (is_comprehensive(rating) || rating.car_age < 16) {
        points.add_unless_zero(BD_CAR_AGE,
                               -rate_lookup(rating.year_of_make_number, CAR_AGE_DISCOUNTS));
    }
    if (is_left_hand_drive(rating)) points.add(BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_POINTS);
    points.add_unless_zero(BD_GROUP_VEHICLE_TERMS, group_letter_points(rating));
    add_car_value_points(rating, points);
}

double occupation_points(const RatingContext& rating) {
    // Occupation points are reductions, -4 for class 1 and -2 for class 2, so a main driver under
    // 25 forgoes them.
    if (rating.main_driver_age < 25) return 0;
    return find_rate(first_occupation_class(rating).first(), OCCUPATION_POINTS).value_or(0);
}

double introductory_ncd_percent(const RatingContext& rating) {
    // A single bar is enough to lose the whole introductory discount; there is no partial one.
    const bool barred = rating.previous_insurance == 'Y' || rating.main_licence_type == 'P' ||
                        rating.rating_age < 25 || rating.main_licence_years < 3 ||
                        rating.incidents_declared > 0;
    return barred ? 0 : INTRO_NCD;
}

double ncd_percent(const RatingContext& rating) {
    return ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent);
}

}  // namespace

void rate_hibernian(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    // Must come before check_acceptance, which tests the rating age that this may change. The age
    // points and the excess rules read it too.
    if (rating.family_cars > 1 && rating.young_driver) rate_on_youngest_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    RunningTotal points(rating);
    add_base_points(rating, points, by_cover(rating, COMPREHENSIVE_AREA_POINTS, TPFT_AREA_POINTS));
    add_class_of_use_points(rating, points);
    points.add_unless_zero(BD_DRIVER_AGE, driver_age_points(rating));
    if (rating.young_driver) points.add(BD_YOUNG_DRIVER_LOAD, young_driver_points(rating));
    points.add_unless_zero(BD_CLAIMS_CONVICTIONS, hibernian_conviction_loading(rating));
    add_excess_points(rating, points);
    points.add_unless_zero(BD_DRIVER_DISCOUNT, -driver_discount(rating));
    add_car_points(rating, points);
    points.add_unless_zero(BD_OCCUPATION, occupation_points(rating));

    // The total returned already includes the minimum, so the protected bonus is priced from at
    // least 40 points.
    const double total_points = set_premium_from_points(rating, points);
    apply_no_claims_discount(rating, ncd_percent(rating));
    if (rating.class_of_use != '3' && rating.rating_age >= 25)
        quote_protected_bonus(rating, total_points, BASE_AMOUNT);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace hibernian
