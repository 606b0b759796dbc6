/*
 * Decides whether a risk is accepted, and on what terms. Rules common to the variants come first,
 * then those of the chosen plan, and the terms are set last. Refusals are recorded on the rating
 * context for the caller to read. Claims and convictions are judged by a separate function, called
 * later during scoring, which can stop the scheme or ask for special terms.
 */
#include "raters/corinthian/acceptance.hpp"

#include "raters/corinthian/rates.hpp"

namespace corinthian {
namespace {

// Looks at each driver present, not just the main one. The retirement plan is let off the limit of
// 69 because it sets its own for the main driver, 70.
void check_drivers(RatingContext& rating, Variant variant) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 69 && variant != Variant::RETIREMENT,
                  STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.age > 55 && is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.age < 25 && group_has(rating, 'A'), STATUS_REFER_DRIVER_AGE);
    }
}

// Limits here are the widest; a plan may narrow them afterwards, as with the car group, 14 here
// and 10 or 12 in the plans.
void check_general_rules(RatingContext& rating, Variant variant) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;
    const int value = rating.vehicle_value;
    const char restriction = rating.driving_restriction;
    const bool left_hand_drive = is_left_hand_drive(rating);

    compound_plan::check_group_letters(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, group > 14, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, first_occupation_class(rating).first() == 'S' && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, starts_with_any(rating.main_occupation, DECLINED_OCCUPATIONS),
              STATUS_DECLINE_OCCUPATION);
    check_drivers(rating, variant);
    // Two tests share the limit of group 6: this one for a young main driver, and the one below
    // for a young driver where the restriction is other than '1'.
    refuse_if(rating, age < 25 && group > 6, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, age < 30 && left_hand_drive, STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, restriction != '1' && rating.young_driver && group > 6,
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, restriction == 'A' && left_hand_drive, STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, restriction == 'A' && age < 25, STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    // Both ends are accepted: 1,000 and 3,000 pass, 999 and 3,001 are referred. Other covers have
    // no such limits here.
    refuse_if(rating, is_third_party_fire_and_theft(rating) && (value > 3000 || value < 1000),
              STATUS_REFER_VEHICLE_VALUE);
}

// The main driver must be from 55 to 70, both included, with at least a year of no-claims bonus.
void check_retirement_plan(RatingContext& rating) {
    const int age = rating.main_driver_age;
    refuse_if(rating, !main_driver_is_retired(rating), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, age < 55 || age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, has_named_driver_under(rating, 55), STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.ncd_years == 0, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, !is_social_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
}

// Turns on the first letter of the occupation class, which must be P.
void check_overdrive(RatingContext& rating) {
    refuse_if(rating, first_occupation_class(rating).first() != 'P', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, rating.main_driver_age < 25, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_social_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
}

// A parent or a husband may drive too.
void check_female_plan(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Skips the age and licence tests as well as the one for sex, so such a driver may be
        // under 21 here, subject to the general rules.
        if (is_one_of(driver.relation, "PH")) continue;
        refuse_if(rating, driver.age < 21, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.sex != 'F', STATUS_DECLINE_MALE_DRIVER);
    }
    refuse_if(rating, !is_comprehensive(rating) && rating.main_driver_age < 21,
              STATUS_REFER_AGE_COVER);
    refuse_if(rating, !is_social_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.group_number > 10, STATUS_REFER_CAR_GROUP);
}

// Assigns the basic excess, to which the scoring later adds. It must therefore run before the
// scoring, or the additions would be lost.
void set_terms(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    if (occupation == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (is_sports_car(rating)) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;

    if (!is_comprehensive(rating)) return;
    // An age without a row keeps the excess already in place.
    rating.excess =
        find_rate(rating.main_driver_age, YOUNG_DRIVER_BASIC_EXCESSES).value_or(rating.excess);
    // Replaces the excess for age and is not added to it, so the order of these two steps decides
    // which one stands.
    if (main_driver_is_novice(rating)) rating.excess = NOVICE_BASIC_EXCESS;
}

// Counts claims of up to 59 months that may be the driver's fault. One is accepted if it is no
// larger than LARGEST_CLAIM, and a second stops the scheme. Other claims are passed over, whatever
// their size.
void check_claims(RatingContext& rating) {
    int counted = 0;
    for (const Claim& claim : claims(rating)) {
        if (claim.months_ago > 59 || !may_be_fault(claim)) continue;
        ++counted;
        stop_if(rating, counted > 1 || claim.claim_value > LARGEST_CLAIM, STATUS_REFER_CLAIMS);
    }
}

}  // namespace

// The standard variant has no rules beyond the general ones. Terms are set even for a refused
// risk, so the caller must check is_refused before scoring.
void check_acceptance(RatingContext& rating, Variant variant) {
    check_general_rules(rating, variant);
    if (variant == Variant::RETIREMENT) check_retirement_plan(rating);
    if (variant == Variant::OVERDRIVE) check_overdrive(rating);
    if (variant == Variant::FEMALE) check_female_plan(rating);
    set_terms(rating);
}

// Sorts convictions into careless ones, whose codes begin with CD, and minor ones. Up to two minor
// convictions pass without terms, and one careless conviction standing alone passes with them. A
// third minor, a second careless or a mixture of the two stops the scheme.
bool corinthian_claims_convictions(RatingContext& rating) {
    check_claims(rating);

    int minor = 0;
    int careless = 0;
    for (const Conviction& conviction : convictions(rating)) {
        const std::string_view code = conviction.offence_code;
        // Codes beginning with DR count for ten years and others for five. At 100 months a DR
        // conviction is still judged, and another is ignored.
        if (conviction.months_ago > (code.starts_with("DR") ? 119 : 59)) continue;
        if (code.starts_with("CD")) {
            ++careless;
        } else {
            // A conviction that is neither careless nor on the minor list stops the scheme by
            // itself.
            stop_if(rating, !starts_with_any(code, MINOR_OFFENCES), STATUS_REFER_CONVICTIONS);
            ++minor;
        }
    }
    stop_if(rating, minor > 2 || careless > 1 || (careless > 0 && minor > 0),
            STATUS_REFER_CONVICTIONS);
    return careless == 1;
}

}  // namespace corinthian
