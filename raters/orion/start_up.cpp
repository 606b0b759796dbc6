// START-UP: a main driver under 30 and at most two others, all named and fully licensed.
#include <algorithm>

#include "raters/orion/common.hpp"
#include "raters/orion/orion.hpp"

namespace orion {
namespace {

// The age limits here go by the main driver, not by the rating age as in ORION, because the rating
// may have moved to a younger driver.
void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    // Only capitals are listed, while ORION lists its letters in both cases.
    refuse_if(rating, group_has_any(rating, "ACDX"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, group > 10, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    // With the main driver counted, three drivers is the most that can be covered.
    refuse_if(rating, allows_any_driver(rating) || has_fourth_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.main_licence_type != 'F' || rating.other_provisional,
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, age > 29 || rating.youngest_driver_age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.youngest_driver_age > 59 && rating.other_provisional,
              STATUS_REFER_ADDITIONAL_DRIVER);
    // A driver of 20 may go up to group 7 and one of 24 up to group 8. From 25 the scheme's own
    // limit of group 10 applies.
    refuse_if(rating, (age < 21 && group > 7) || (age < 25 && group > 8),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    check_occupation(rating);
}

// The age factor is part of the starting premium here, not a separate step as in ORION.
// Comprehensive cover at 22 in area 2 and group 5 gives 839 * 1.07 = 898, then * .84 = 754, then *
// 1.31 = 988, rounded to whole pounds each time.
void set_base_premium(RatingContext& rating) {
    const double base = by_cover(rating, START_UP_COMPREHENSIVE_BASE, START_UP_FIRE_THEFT_BASE);
    const double premium = area_and_group_premium(rating, base, START_UP_GROUP_FACTORS);
    const double age_factor = rating_age_factor(rating, START_UP_AGE_FACTORS);
    start_premium(rating, round_to_step(premium * age_factor, WHOLE_POUNDS));
}

// The factors build on each other. A woman of 23 whose one additional driver is her mother takes
// 1.05 for the parent and .85 as a lady, together .8925.
void apply_driver_factors(RatingContext& rating) {
    const auto is_parent = [](const DriverRecord& driver) { return driver.relation == 'P'; };

    // The proposer is not counted, even when a son or daughter is the main driver.
    if (!is_insured_or_spouse_only(rating)) {
        const auto parents =
            static_cast<int>(std::ranges::count_if(additional_drivers(rating), is_parent));
        // No parent among the additional drivers means no row and so no loading.
        apply_factor(rating, BD_ADDITIONAL_DRIVERS,
                     optional_factor(parents, START_UP_PARENT_FACTORS));
    }
    if (is_insured_and_spouse(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, START_UP_SPOUSE_FACTOR);
    // One man among the drivers is enough to lose this factor, whoever the premium is rated on.
    if (!any_driver(rating, is_male)) {
        apply_factor(rating, BD_LADY_DRIVER,
                     required_rate(rating, rating.rating_age, START_UP_LADY_FACTORS,
                                   NO_RATE_FOR_DRIVER_AGE));
    }
}

// Comprehensive cover is not loaded, and the rest only from area 6, where ORION loads from area 1
// on either table.
void apply_no_garage_loading(RatingContext& rating) {
    if (!is_comprehensive(rating) && rating.garaged != 'Y' && rating.area_number >= 6)
        apply_factor(rating, BD_NO_GARAGE, START_UP_NO_GARAGE_FACTOR);
}

// The lower score is for fault and theft claims. A no-fault claim keeps its 2 points whatever its
// value.
int start_up_claim_points(const Claim& claim) {
    const bool small = claim.claim_value < START_UP_LARGE_CLAIM;
    return small && is_fault_or_theft(claim) ? START_UP_SMALL_CLAIM_POINTS : claim_points(claim);
}

void orion_start_up_incident_points(RatingContext& rating) {
    // Leaves one claim at most to score below.
    stop_if(rating, count_claims(rating, within_months(36)) > 1, STATUS_REFER_CLAIMS);
    stop_if(rating, any_conviction(rating, offence_begins(START_UP_REFERRED_OFFENCES)),
            STATUS_REFER_CONVICTIONS);

    int points = 0;
    for (const Claim& claim : claims_within(rating, 36)) points += start_up_claim_points(claim);
    for (const Conviction& conviction : convictions(rating)) {
        // An offence that the table does not list adds nothing here, where ORION would refer it.
        points += find_offence_points(conviction, OFFENCE_POINTS).value_or(0);
    }
    stop_if(rating, points > 15, STATUS_DECLINE_POINTS);
    // Younger drivers are loaded sooner. A single small claim, worth 5 points, loads a rating age
    // of 21 but not one of 22.
    if (points < (rating.rating_age > 21 ? 10 : 5)) return;

    apply_factor(rating, BD_CLAIMS_CONVICTIONS, START_UP_POINTS_FACTOR);
    if (is_comprehensive(rating)) rating.excess += START_UP_POINTS_EXCESS;
}

// Unlike the main scheme's, this counts one unit more from half way through each.
void apply_car_value(RatingContext& rating) {
    const ValueCharge charge =
        by_cover(rating, COMPREHENSIVE_VALUE_CHARGE, FIRE_THEFT_VALUE_CHARGE);
    const double above = rating.vehicle_value - charge.included;
    // A value equal to the amount included costs nothing; without this test the rounding below
    // could still yield a unit.
    if (above <= 0) return;
    // Adding one less than a unit and then rounding moves the steps to the half way points. On
    // comprehensive cover 18,400 gives 4.399, so 4 units and 80 pounds, while 18,600 gives 4.599,
    // so 5 units and 100 pounds.
    const double units = round_to_step((above + charge.unit - 1) / charge.unit, 1);
    add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, charge.pounds_per_unit * units);
}

// The breakdown does not mark this charge as pounds.
void add_windscreen_charge(RatingContext& rating) {
    if (!is_third_party_fire_and_theft(rating) || rating.windscreen != 'Y') return;
    rating.premium += WINDSCREEN_CHARGE;
    record_step(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
}

// Adds to the excess left by the points, then fixes one restriction and one endorsement for all
// risks. Comprehensive cover at 22 with a letter B group and loaded points has 50 + 75 + 300 = 425
// on top of any excess from the set-up.
void set_terms(RatingContext& rating) {
    if (group_has(rating, 'B')) rating.excess += START_UP_LETTER_B_EXCESS;
    if (is_comprehensive(rating))
        rating.excess += rating.rating_age < 25 ? START_UP_UNDER_25_EXCESS : START_UP_EXCESS;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

}  // namespace

void rate_orion_start_up(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    rate_on_youngest_when_others_may_drive(rating);
    check_acceptance(rating);
    // The lookups that follow need the limits just checked, as the group table has no row above
    // 10.
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_driver_factors(rating);
    apply_no_garage_loading(rating);
    if (rating.incidents_declared > 0) orion_start_up_incident_points(rating);
    // Added before the percentage steps, so the voluntary excess, the year of make and the bonus
    // act on this charge too.
    apply_car_value(rating);
    apply_voluntary_excess(rating, START_UP_VOLUNTARY_EXCESS);
    apply_year_of_make(rating, START_UP_YEAR_FACTORS);
    // Rounded to whole pounds, while ORION keeps its pence.
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    // The floor comes before the windscreen charge, so a premium of 30 becomes 50 and then 70 with
    // a windscreen.
    rating.premium = std::max(rating.premium, MINIMUM_PREMIUM);
    add_windscreen_charge(rating);
    set_terms(rating);
    store_scheme_result(rating);
}

}  // namespace orion
