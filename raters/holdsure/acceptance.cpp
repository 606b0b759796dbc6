/*
 * Decides whether a HOLDSURE scheme takes a risk, and on what excess and restriction.
 * check_acceptance runs the checks shared by the three variants, then those for the variant in
 * hand, and all of them write to one RatingContext. The order matters for the excess: the group
 * letters assign it, the SUPER B terms add to it and the 250 POLICY terms replace it. Restriction
 * codes overwrite one another, so the last check to set one wins.
 */
#include "raters/holdsure/acceptance.hpp"

#include "raters/holdsure/rates.hpp"

namespace holdsure {
namespace {

// A star in the area code of K.G.M. POLICIES - SCHEME's row marks the districts where cars are
// stolen.
constexpr int THEFT_AREA_ROW = own_row_of(51);

// Letter A tightens the terms that check_group_letters has just applied: every driver must be 30
// with three years' licence, and one declared incident is enough to refuse.
void check_letter_a(RatingContext& rating) {
    refuse_if(rating, rating.incidents_declared > 0, STATUS_REFER_DRIVER_EXPERIENCE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 3, STATUS_REFER_LICENCE_YEARS);
    }
}

// Third party only cover carries no excess, whatever the letters.
void check_group_letters(RatingContext& rating) {
    rating.excess = group_letter_rate(rating, LETTER_EXCESSES).value_or(0);
    refuse_if(rating, group_has(rating, 'G') && !is_third_party_only(rating),
              STATUS_REFER_COVER_TYPE);
    refuse_if(rating, group_has(rating, 'H'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, group_has(rating, 'I') && has_neither_immobiliser_nor_alarm(rating),
              STATUS_NO_IMMOBILISER);
    rating.restriction_code = RESTRICTION_ALL_OVER_25;
    refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_DRIVER_AGE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
        // A blank licence period is let through here, so that a missing figure is not taken for
        // less than a year.
        refuse_if(rating, !driver.licence_period_blank && driver.licence_years < 1,
                  STATUS_REFER_LICENCE_YEARS);
    }
    if (group_has(rating, 'A')) check_letter_a(rating);
    if (is_third_party_only(rating)) rating.excess = 0;
}

bool lacks_security_for_area(const Risk& risk) {
    return is_one_of('*', risk.area_codes[THEFT_AREA_ROW]) && !is_third_party_only(risk) &&
           !is_fitted(risk, Device::APPROVED_ALARM);
}

void check_drivers_and_car(RatingContext& rating) {
    const int age = rating.main_driver_age;
    // The same column later picks the premium in the grid, so the limits on it below are
    // half-group columns and not group numbers.
    const int column = half_group_column(rating, HALF_GROUP_ROW);

    refuse_if(rating, lacks_security_for_area(rating), STATUS_NO_APPROVED_SECURITY);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, (age < 25 && rating.incidents_declared > 0) || age > 69,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, age > 55 && rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    // A driver under 21 is held to column 5 and one of 21 to 24 to column 13; from 25 only the
    // group limit below applies.
    refuse_if(rating, (age < 21 && column > 5) || (age < 25 && column > 13),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.convictions_count > 1, STATUS_REFER_CONVICTIONS);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if_over_value_limit(rating, 20'000, 5000);
}

// Slot 0 is the main driver, who must be 30 for an incident of their own, while any other driver
// need only be 25. With both aged 27, the main driver's claim is referred on this ground and the
// other's is not.
bool is_too_young_for(const Risk& risk, const IncidentRecord& incident) {
    return driver_of(risk, incident).age < 25 ||
           (risk.main_driver_age < 30 && incident.driver_slot == 0);
}

bool are_claims_referred(const Risk& risk) {
    const auto is_referred = [&](const Claim& claim) {
        return claim.claim_type == 'F' || is_too_young_for(risk, claim);
    };
    // The counts take in only the last 36 months, but type F and the driver's age are tested on
    // claims of whatever date. One fault claim and two others can pass together if nothing else
    // refers them.
    const int at_fault = count_claims(risk, within_months(36, is_fault));
    const int not_at_fault = count_claims(risk, within_months(36)) - at_fault;
    return any_claim(risk, is_referred) || at_fault > 1 || not_at_fault > 2 ||
           risk.claims_total > LARGEST_CLAIMS_TOTAL;
}

// The referred list overrides the minor one, so an offence that matches both is not minor.
bool is_minor(const Conviction& conviction) {
    return starts_with_any(conviction.offence_code, MINOR_OFFENCES) &&
           !starts_with_any(conviction.offence_code, REFERRED_OFFENCES);
}

// One minor conviction is allowed, and no other however old.
void holdsure_conviction_check(RatingContext& rating) {
    stop_if(rating, are_claims_referred(rating), STATUS_REFER_CLAIMS);
    for (const Conviction& conviction : convictions(rating)) {
        decline_if_banned_over(rating, conviction, 0);
        stop_if(rating, is_too_young_for(rating, conviction), STATUS_REFER_CONVICTIONS);
        stop_if(rating, conviction.accident == 'Y', STATUS_REFER_DRIVER_EXPERIENCE);
        stop_if(rating, !is_minor(conviction), STATUS_REFER_CONVICTIONS);
    }
    stop_if(rating, convictions(rating).size() > 1, STATUS_REFER_CONVICTIONS);
}

bool is_use_referred(const RatingContext& rating) {
    // Only the first occupation letter decides. Letter A on a use other than 1 or 3 passes, and
    // apply_class_of_use then prices it as class 2.
    switch (first_occupation_class(rating).first()) {
        case 'A': return is_one_of(rating.class_of_use, "13");
        case 'B': return rating.class_of_use != '3';
        case 'S': return is_business_use(rating);
        default: return false;
    }
}

void check_cover_and_use(RatingContext& rating) {
    const bool comprehensive = is_comprehensive(rating);

    refuse_if(rating, comprehensive && rating.main_driver_age < 21, STATUS_REFER_AGE_COVER);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, comprehensive && rating.car_age > 15, STATUS_REFER_CAR_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_use_referred(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, is_three_wheeler(rating) || is_sports_car(rating),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
}

void check_super_b(RatingContext& rating) {
    // While this code stands, discount_points leaves out the B RATES points.
    rating.restriction_code = RESTRICTION_SPECIAL_RATE;
    rating.excess += SUPER_B_EXCESS;
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // The main driver is 25 or over whenever these terms apply, so this can only catch an
        // additional driver.
        refuse_if(rating, driver.age < 25, STATUS_REFER_ADDITIONAL_DRIVER);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
}

void check_250_policy(RatingContext& rating) {
    rating.excess = POLICY_250_EXCESS;
    refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    if (group_is_lettered(rating)) check_group_letters(rating);
    check_drivers_and_car(rating);
    if (rating.incidents_declared > 0) holdsure_conviction_check(rating);
    check_cover_and_use(rating);

    // This test and has_super_b_terms split at 25, so a B RATES risk gets exactly one of the two
    // restrictions.
    if (rating.main_driver_age < 25) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        refuse_if(rating, variant == Variant::B_RATES && is_broker_group_office(rating),
                  STATUS_ALTERNATIVE_SCHEME);
    }
    if (has_super_b_terms(rating, variant)) check_super_b(rating);
    if (has_250_policy_terms(variant)) check_250_policy(rating);
}

}  // namespace holdsure
