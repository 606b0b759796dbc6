/*
 * Decides whether WREN takes a risk and on what terms, in two stages that share the RatingContext.
 * The acceptance stage runs before there is a premium: it sets the excess and the policy codes and
 * notes refusals, which rate_wren reads once through is_refused. The conviction stage runs later,
 * when there is a premium to load; it turns claims and offences into points, and points with bonus
 * years into a factor. The car group assigns the excess and later steps add to it, so the group
 * must be dealt with first.
 */
#include "raters/wren/underwriting.hpp"

#include "raters/wren/common.hpp"

namespace wren {
namespace {

// Above group 6 all drivers must be 25. Above group 10 they also need two licence years and a full
// licence, and the policy two bonus years. So a driver of 24 is refused in group 8, and one of 40
// with a single licence year is refused in group 12 but not in group 10.
void check_group_number(RatingContext& rating) {
    const int group = rating.group_number;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, group > 6 && driver.age < 25, STATUS_REFER_AGE_CAR_GROUP);
        if (group <= 10) continue;
        refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    }
    // Assigns and does not add, so it must run before any step that raises the excess. Group 13
    // gives 75.
    if (!is_third_party_only(rating)) rating.excess = rate_lookup(group, GROUP_EXCESSES);
}

// The caller passes the licence test, because some letters bar every licence that is not full and
// others bar just the provisional one.
void require_experienced_drivers(RatingContext& rating, int licence_years,
                                 bool (*has_barred_licence)(const DriverRecord&)) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 25, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < licence_years, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, has_barred_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// The tests are not exclusive. A car with letter K gets the named-drivers restriction from the
// first and the two-year rule from the third.
void check_group_letters(RatingContext& rating) {
    if (group_has_any(rating, "TK")) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (group_has_any(rating, "QH")) require_experienced_drivers(rating, 1, lacks_full_licence);
    if (group_has_any(rating, "STJK")) require_experienced_drivers(rating, 2, lacks_full_licence);
    if (group_has_any(rating, "WN")) {
        refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
        require_experienced_drivers(rating, 2, is_provisional);
    }
    // Narrower than the rule by group number, which gives an excess to all cover but third party
    // only.
    if (is_comprehensive(rating)) rating.excess = group_letter_excess(rating);
}

// This month the group's number sets the terms; last month its letters did.
void check_car_group(RatingContext& rating) {
    // IS_RATE_SET_B stands for last month's rates. Under them a car whose group has no letter gets
    // no terms at this step, and its number is tested later in check_acceptance.
    if (!IS_RATE_SET_B) return check_group_number(rating);
    if (group_is_lettered(rating)) check_group_letters(rating);
}

void check_angus_scheme(RatingContext& rating) {
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, !installation_begins_with(rating, "wren_angus_installations"),
              STATUS_RESTRICTED_AVAILABILITY);
}

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        const OccupationClass occupation = occupation_class(rating, driver);
        // A driver of exactly 30 passes, although the class text reads >30.
        refuse_if(rating, occupation.text.starts_with(">30") && driver.age < 30,
                  STATUS_REFER_OCCUPATION_AGE);
        // One such driver is enough to endorse the whole policy.
        if (occupation.first() == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, first_occupation_class(rating).first() == 'S' && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
}

// Young and new drivers must have a clean record.
void check_drivers_with_incidents(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Anything but Y counts as no incident, so a blank answer spares the driver these tests.
        if (driver.has_claim != 'Y' && driver.has_conviction != 'Y') continue;
        stop_if(rating, driver.age < 25, STATUS_REFER_DRIVER_AGE);
        stop_if(rating, driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
        stop_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// Windscreen claims score like the rest. Two claims of 900 and 1800 give 6 points; two of 1500 and
// 1600 stop the rating, since together they pass 3000 though neither passes 2000.
int claim_points(RatingContext& rating) {
    int points = 0;
    int cost = 0;
    int windscreens = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        stop_if(rating, claim.claim_value > 2000, STATUS_REFER_CLAIMS);
        points += POINTS_PER_CLAIM;
        cost += claim.claim_value;
        if (claim.claim_type == 'W') ++windscreens;
    }
    stop_if(rating, cost > 3000 || windscreens > 2, STATUS_REFER_CLAIMS);
    return points;
}

// The court's points, however old, but for those of the first speeding offence.
int offence_points(RatingContext& rating) {
    if (rating.convictions_count == 0) return 0;
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    int points = 0;
    int speeding_offences = 0;
    for (const Conviction& conviction : dated_convictions(rating)) {
        // Must come before the skip below, so that the first speeding offence is tested against
        // the list as well.
        refer_if_offence_listed(rating, conviction, REFER_OFFENCES);
        // The counter moves for speeding offences alone, as the second test runs just when the
        // first holds. Speeding for 3, speeding for 3 and another offence for 2 make 5 points.
        if (is_speeding(conviction) && ++speeding_offences == 1) continue;
        points += conviction.points;
    }
    return points;
}

// The highest band is tried first. With 5 points and no bonus years the factor is 1.25; with 5
// points and two years the table has no entry, and nothing is loaded.
std::optional<double> factor_for_points(int points, int ncd_years) {
    if (points >= 8) return optional_factor(ncd_years, FACTORS_FOR_8_OR_9_POINTS);
    if (points >= 6) return optional_factor(ncd_years, FACTORS_FOR_6_OR_7_POINTS);
    if (points >= 4) return optional_factor(ncd_years, FACTORS_FOR_4_OR_5_POINTS);
    return std::nullopt;
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    const int age = rating.rating_age;
    const int group = rating.group_number;
    const int youngest = rating.youngest_driver_age;

    check_car_group(rating);
    if (variant == Variant::ANGUS) check_angus_scheme(rating);
    check_drivers(rating);
    refuse_if(rating, is_referred_area(rating), STATUS_REFER_RATING_AREA);
    // The grids have 14 columns, so higher groups must be refused before set_base_premium reads
    // them.
    refuse_if(rating, group > 14, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, age < 18 || age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_insured_only(rating) && youngest > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, age > 50 && rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.main_occupation.starts_with(OCCUPATION_REFERRED_UNDER_30) && age < 30,
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating,
              is_left_hand_drive(rating) && (has_driver_under_25(rating) || has_learner(rating)),
              STATUS_REFER_LEFT_HAND_DRIVE);
    // Last month's path through check_car_group looks at letters and not at the number, so this
    // and the next test hold young drivers to group 6 there.
    refuse_if(rating, age < 25 && group > 6, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.young_driver && youngest < 21 && group > 6,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, is_unacceptable_body(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

void wren_conviction_loading(RatingContext& rating) {
    check_drivers_with_incidents(rating);
    int points = claim_points(rating);
    points += offence_points(rating);
    // Two claims and 3 court points make 9. With three bonus years that stops the rating; with
    // five it passes and loads by 1.25.
    stop_if(rating, points > (rating.ncd_years < 4 ? 7 : 9), STATUS_DECLINE_POINTS);

    const std::optional<double> factor = factor_for_points(points, rating.ncd_years);
    // Without a factor the group limit and the extra excess below do not apply either.
    if (!factor) return;
    stop_if(rating, rating.group_number > 9, STATUS_REFER_DRIVER_EXPERIENCE);
    if (is_comprehensive(rating)) rating.excess += LOADED_RECORD_EXCESS;
    apply_factor(rating, BD_CLAIMS_CONVICTIONS, *factor);
}

}  // namespace wren
