/*
 * Applies the acceptance rules, terms, loadings and discounts that the schemes have in common.
 * Local helpers decide a case, and the public functions record the outcome in the RatingContext,
 * which carries all the state between calls. Acceptance comes first, then
 * set_terms_and_rating_age, then the pricing steps. The endorsement and restriction codes hold one
 * value each, so the last step to set one wins and the order of calls matters.
 */
#include "raters/als/common.hpp"

namespace als {
namespace {

// Letter B bars drivers under 23 and novices. Letter C is stricter and tests each driver for age,
// years of licence and licence type.
void check_group_letters(RatingContext& rating) {
    const bool has_beginner = any_driver(rating, aged_under(23)) || any_driver(rating, is_novice);
    refuse_if(rating, group_has(rating, 'B') && has_beginner, STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (group_lacks_letter(rating, 'C')) return;

    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// A nonzero code is declined unless it is listed and the driver has both the experience and the
// record. Code 14 with an F licence of 3 years and no claim or conviction passes; with 2 years it
// does not.
bool has_declined_disability(const DriverRecord& driver) {
    const bool experienced = driver.licence_type == 'F' && driver.licence_years > 2;
    const bool clean = driver.has_claim == 'N' && driver.has_conviction == 'N';
    return driver.disability != 0 &&
           !(number_in_list(driver.disability, BIIBA_DISABILITY_CODES) && experienced && clean);
}

bool has_restricted_occupation(const Risk& risk) {
    return risk.main_occupation.starts_with(RESTRICTED_OCCUPATION);
}

// The class whose loading applies, which an occupation or a firm can raise or lower.
char rated_class_of_use(const RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    const char use = rating.class_of_use;
    // Z is tested before Y, so an occupation with both is rated as class 3.
    if (use == '1' && occupation.holds('Z')) return '3';
    if (use == '1' && occupation.holds('Y')) return '2';
    // This can lower a class as well as raise it: class 3 on a firm's vehicle is rated as 2, a
    // loading of 30 percent instead of 60.
    return occupation.holds('X') || is_firms_vehicle(rating) ? '2' : use;
}

// Gives one factor, the larger discount first: a tracker and an approved alarm together earn 0.9,
// not 0.9 x 0.95.
std::optional<double> security_factor(const Risk& risk) {
    if (is_fitted(risk, Device::IMMOBILISER) || is_fitted(risk, Device::TRACKER))
        return IMMOBILISER_OR_TRACKER_FACTOR;
    if (is_fitted(risk, Device::ANTI_THEFT_BS6803) || is_fitted(risk, Device::APPROVED_ALARM))
        return ALARM_FACTOR;
    return std::nullopt;
}

}  // namespace

void check_group_letters_and_disabilities(RatingContext& rating) {
    if (group_is_lettered(rating)) check_group_letters(rating);
    // The drivers' own codes count only when the disabled_driver flag is set.
    refuse_if(rating, rating.disabled_driver && any_driver(rating, has_declined_disability),
              STATUS_DECLINE_DISABILITY);
}

void check_licence_type(RatingContext& rating, const DriverRecord& driver) {
    refuse_if(rating, driver.age >= 50 && is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, has_non_uk_licence(driver) && rating.ncd_years == 0,
              STATUS_DECLINE_RESIDENCY);
}

void check_occupation_and_left_hand_drive(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int age = rating.main_driver_age;

    note_if(rating, occupation == 'A', STATUS_NOTE_OCCUPATION);
    refuse_if(rating, (occupation == 'W' && age < 25) || (occupation == 'V' && age < 30),
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, is_one_of(occupation, "ST") && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    // With any other class of use, occupation A brings just the note above.
    refuse_if(rating, occupation == 'A' && rating.class_of_use == '1', STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating,
              is_left_hand_drive(rating) && (has_driver_under_25(rating) || has_learner(rating)),
              STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, has_restricted_occupation(rating) && age < 30, STATUS_REFER_OCCUPATION_AGE);
}

void lower_starred_group(RatingContext& rating) {
    // Group 1 stays as it is, since the factor table has no group 0. An 11-year-old starred car in
    // group 12 drops to 11, and its factor from 1.25 to 1.12. Call this once, as each call lowers
    // the group again.
    if (rating.car_age > 10 && rating.group_number > 1 && group_has(rating, '*'))
        --rating.group_number;
}

// The endorsements are set in rising order of priority: a learner's replaces the one for
// occupation C or a main driver under 21, which replaces the one for Q.
void set_terms_and_rating_age(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    if (occupation == 'C' || rating.main_driver_age < 21)
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (has_learner(rating)) rating.endorsement_code = ENDORSEMENT_LEARNERS_ACCOMPANIED;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;

    rate_on_main_driver(rating);
    // Moves the rating age from the main driver to the youngest, unless the insured alone drives.
    if (!is_insured_only(rating) && rating.young_driver) rate_on_youngest_driver(rating);
}

bool may_have_driver_discount(const RatingContext& rating) {
    return !group_has_any(rating, "CD") && !first_occupation_class(rating).holds('V') &&
           !has_restricted_occupation(rating) && !has_driver_under_25(rating) &&
           !rating.other_provisional;
}

void apply_class_of_use(RatingContext& rating) {
    // This factor stands in for the class loading and is not added to it, so a self-employed
    // driver in class 1 pays 1.3 even if the occupation holds Z, which would otherwise bring 1.6.
    if (rating.self_employed == 'Y' && rating.class_of_use == '1') {
        apply_factor(rating, BD_SELF_EMPLOYED_MIN_USE_2, SELF_EMPLOYED_FACTOR);
    } else if (const auto percent = find_rate(rated_class_of_use(rating), CLASS_OF_USE_LOADINGS)) {
        // The table is in percent: 30 becomes 1.3, and 0.95 becomes 1.0095.
        apply_factor(rating, BD_CLASS_OF_USE, 1 + *percent / 100);
    }
}

void apply_occupation_loading(RatingContext& rating) {
    if (first_occupation_class(rating).first() == 'W')
        apply_factor_to_both(rating, BD_OCCUPATION, OCCUPATION_W_FACTOR);
}

void apply_occupation_discount(RatingContext& rating) {
    if (first_occupation_class(rating).first() != 'J') return;
    rating.restriction_code = RESTRICTION_OCCUPATION_RATE;
    apply_factor_to_both(rating, BD_OCCUPATION, OCCUPATION_J_FACTOR);
}

void apply_left_hand_drive(RatingContext& rating) {
    if (!is_left_hand_drive(rating)) return;
    // Replaces the restriction that apply_occupation_discount may have set, so this must run after
    // it.
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    apply_factor_to_both(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
}

void apply_security_discount(RatingContext& rating) {
    if (const std::optional<double> factor = security_factor(rating))
        apply_factor_to_both(rating, BD_APPROVED_SECURITY_DISCOUNT, *factor);
}

// Needs the NCD percentage to be set already. The second-car bonus counts as well as earned years,
// but a claim within 23 months rules protection out.
bool may_protect_bonus(const RatingContext& rating) {
    return rating.ncd_percent != 0 && !any_claim(rating, within_months(23));
}

}  // namespace als
