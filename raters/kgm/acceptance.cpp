/*
 * Decides whether a risk is taken by running conditions over one RatingContext and recording a
 * status through refuse_if and stop_if. Nothing is returned: the caller asks is_refused, and finds
 * the terms in the excess, endorsement and restriction fields. Group letters are tested first,
 * then occupation, drivers and car, then claims and convictions if incidents were declared, then
 * residency. Some tests read rating_age, so the rating driver must be chosen beforehand.
 */
#include "raters/kgm/acceptance.hpp"

#include "raters/kgm/rates.hpp"

namespace kgm {
namespace {

// The age limit holds in every group with this letter, but the licence tests start at group 7. A
// driver of 25 with 0 licence years passes in group 6 and is referred in group 7.
void check_letter_a(RatingContext& rating) {
    const bool high_group = rating.group_number >= 7;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 25, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, high_group && driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, high_group && lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void check_letters_b_c(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 30, STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
        refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    }
}

void check_group_letters(RatingContext& rating) {
    // Written afresh: 50 for letter D, and 0 where the table has no rate, as for A. rate_kgm
    // offers a voluntary excess only while this is 0.
    rating.excess = group_letter_rate(rating, LETTER_EXCESSES).value_or(0);
    if (group_has(rating, 'A')) check_letter_a(rating);
    if (group_has_any(rating, "BC")) check_letters_b_c(rating);
    if (group_has(rating, 'B')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);

    refuse_if(rating, occupation.holds_any("7BE") && rating.class_of_use == '1',
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation.holds_any("F9") && rating.area_char >= 'D',
              STATUS_REFER_RATING_AREA);
    if (occupation.holds('8')) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (occupation.holds_any("26") && !is_insured_or_spouse_only(rating))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_learners(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        const bool learner = is_provisional(driver);
        refuse_if(rating, learner && driver.age > 54, STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, learner && driver.licence_years > 2, STATUS_REFER_LICENCE_YEARS);
    }
    // check_learners runs only when has_learner is true, so risks without a learner keep the
    // general limit of group 16.
    refuse_if(rating, rating.group_number > 6, STATUS_REFER_LICENCE_TYPE);
}

// Third party, fire and theft has this limit whoever drives, comprehensive only with a driver
// under 25. A car worth 3500 is too much for comprehensive cover with a main driver of 24, but not
// when everybody is 25 or over.
bool is_value_too_high(const Risk& risk) {
    const bool under_25 = risk.main_driver_age < 25 || has_named_driver_under(risk, 25);
    return risk.vehicle_value > 3000 &&
           (is_third_party_fire_and_theft(risk) || (is_comprehensive(risk) && under_25));
}

void check_drivers_and_car(RatingContext& rating) {
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.area_char == 'R', STATUS_REFER_RATING_AREA);
    if (has_learner(rating)) check_learners(rating);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.main_driver_age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_left_hand_drive(rating) && (rating.rating_age < 25 || rating.young_driver),
              STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_comprehensive(rating) && rating.rating_age < 21, STATUS_REFER_AGE_COVER);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating,
              rating.garaged != 'Y' && rating.area_number >= 4 && rating.vehicle_value > 7000,
              STATUS_REFER_NO_GARAGE);
    refuse_if(rating, rating.young_driver && rating.family_cars > 1, STATUS_REFER_CARS_DRIVERS_AGE);
    refuse_if(rating, rating.claims_count > 0 && rating.convictions_count > 0,
              STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
}

// The tallies overlap. A claim by a driver of 27 that may be for fault, fire or theft counts both
// in the under 30 tally and in the general one, so the second is referred, whereas drivers of 30
// or over are referred at the third.
void check_claims(RatingContext& rating) {
    int under_25 = 0;
    int against_bonus_under_30 = 0;
    int against_bonus = 0;
    int non_fault = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        const DriverRecord& driver = driver_of(rating, claim);

        if (driver.age < 25) {
            stop_if(rating, ++under_25 > 1, STATUS_REFER_CLAIMS);
            stop_if(rating, lacks_year_of_full_licence(driver) || is_fault_fire_or_theft(claim),
                    STATUS_REFER_DRIVER_EXPERIENCE);
        }
        // Claims of drivers under 21 are judged by the tests above alone and enter none of the
        // later tallies.
        if (driver.age < 21) continue;
        if (!may_be_fault_fire_or_theft(claim)) {
            ++non_fault;
            continue;
        }
        if (driver.age >= 25 && driver.age < 30) {
            stop_if(rating, ++against_bonus_under_30 > 1, STATUS_REFER_CLAIMS);
            stop_if(rating, claim.claim_value > LARGEST_CLAIM_UNDER_30, STATUS_REFER_CLAIMS_COST);
        }
        stop_if(rating, ++against_bonus > 2, STATUS_REFER_CLAIMS);
        stop_if(rating, claim.claim_value > LARGEST_CLAIM, STATUS_REFER_CLAIMS_COST);
    }
    stop_if(rating, non_fault > (rating.main_driver_age < 25 ? 1 : 2), STATUS_REFER_CONVICTIONS);
}

// Returns at the first rule that settles the matter. A CD10 of 50 months ago is on neither early
// list for a driver of 24; the CD line then refers it, as 50 is within 60 months. At 25 the limit
// is 36, and it is accepted.
bool is_referred(const Conviction& conviction, int driver_age) {
    const std::string& code = conviction.offence_code;
    // A code allowed here is not yet accepted: an SP offence goes on to the table, which still
    // refers it for 36 months.
    if (driver_age < 21 && !starts_with_any(code, OFFENCES_ALLOWED_UNDER_21)) return true;
    if (starts_with_any(code, ALWAYS_REFERRED_OFFENCES)) return true;

    for (const ReferredOffences& line : REFERRED_OFFENCES) {
        if (!starts_with_any(code, line.offences)) continue;
        const std::optional<int> months = driver_age < 25 ? line.months_under_25 : line.months;
        // The first matching line decides. An empty limit, as for TS from age 25, means that the
        // offence is not referred.
        return months && conviction.months_ago <= *months;
    }
    return false;
}

void check_convictions(RatingContext& rating) {
    for (const Conviction& conviction : convictions(rating)) {
        decline_if_banned_over(rating, conviction, 0);
        stop_if(rating, is_referred(conviction, driver_of(rating, conviction).age),
                STATUS_REFER_CONVICTIONS);
    }
    stop_if(rating, count_convictions(rating, is_speeding) > 1 || rating.convictions_count > 2,
            STATUS_REFER_CONVICTIONS);
}

void kgm_claims_convictions(RatingContext& rating) {
    check_claims(rating);
    check_convictions(rating);
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    refuse_if(rating, variant == Variant::SCHEME && first_occupation_class(rating).first() != '4',
              STATUS_DECLINE_OCCUPATION);
    if (group_is_lettered(rating)) check_group_letters(rating);
    check_occupation(rating);
    check_drivers_and_car(rating);
    // Outside the incidents condition below, so more than two convictions are refused even when
    // incidents_declared is 0.
    refuse_if(rating, rating.convictions_count > 2, STATUS_REFER_CONVICTIONS);
    if (rating.incidents_declared > 0) kgm_claims_convictions(rating);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);

    // Set after the other checks, so these replace their codes. A main driver of 24 gets both
    // terms, one of 27 only the restriction.
    if (rating.main_driver_age < 25) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (rating.main_driver_age < 30) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

}  // namespace kgm
