/*
 * Decides whether an IBEX scheme can take a risk, before anything is priced. The tests common to
 * the schemes run first, and BECKETT and NON-SMOKERS then add a list of their own, which can only
 * narrow what was accepted. A failed refuse_if does not end the checks: the code goes on to the
 * next test, and rate_ibex looks at the outcome once, at the end. Some checks also write the
 * excess, an endorsement or a restriction into the context, and pricing builds on these.
 */
#include "raters/ibex/common.hpp"

namespace ibex {
namespace {

constexpr int BECKETT_OCCUPATION_ROW = own_row_of(95);

// The letters are tested one by one, so a group that has several meets the terms of each. The
// excess for C goes in ahead of pricing, so it already counts when may_protect_bonus asks for an
// excess above 0.
void apply_group_letters(RatingContext& rating) {
    refuse_if(rating, group_has(rating, 'A') && any_driver(rating, aged_under(25)),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (group_has(rating, 'B')) {
        for (const DriverRecord& driver : present_drivers(rating)) {
            refuse_if(rating, driver.age < 30, STATUS_REFER_UNACCEPTABLE_VEHICLE);
            refuse_if(rating, driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
            refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
        }
    }
    if (group_has(rating, 'C') && is_comprehensive(rating)) rating.excess += LETTER_C_EXCESS;
}

// The endorsement under which the driver's disability is accepted, if it is.
std::optional<EndorsementCode> disability_terms(const DriverRecord& driver) {
    // These codes need a full year's standing. Below that they fall through to the tests that
    // follow, which do not list them, and the driver gets no terms.
    if (number_in_list(driver.disability, DISABILITIES_WITH_QUESTIONNAIRE) &&
        driver.disability_years >= 1)
        return ENDORSEMENT_QUESTIONNAIRE;
    // Must come before the next test: code 38 is in ACCEPTED_DISABILITIES too, and would otherwise
    // get the licence endorsement instead of the certificate.
    if (driver.disability == DISABILITY_WITH_CERTIFICATE) return ENDORSEMENT_FITNESS_CERTIFICATE;
    if (number_in_list(driver.disability, ACCEPTED_DISABILITIES)) return ENDORSEMENT_VIEW_LICENCE;
    return std::nullopt;
}

void check_disabilities(RatingContext& rating, Variant variant) {
    bool accepted = false;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.disability == 0) continue;
        const std::optional<EndorsementCode> terms = disability_terms(driver);
        refuse_if(rating, !terms, STATUS_DECLINE_DISABILITY);
        if (!terms) continue;
        // One code is kept for the whole risk, so with several accepted drivers the terms of the
        // last one stand.
        rating.endorsement_code = *terms;
        accepted = true;
    }
    // A risk marked as having a disabled driver, but with no driver's disability code to show for
    // it, leaves accepted false and is declined. Outside STANDARD it is declined even when each
    // driver had terms.
    refuse_if(rating, !accepted || variant != Variant::STANDARD, STATUS_DECLINE_DISABILITY);
}

void check_driver(RatingContext& rating, const DriverRecord& driver, Variant variant) {
    const int age = driver.age;
    // Both ends are allowed: 21 and 75 pass, 20 and 76 do not. On CATHEDRAL the first age to pass
    // is 30. The main driver must also meet the minimum of 25 in check_every_scheme.
    refuse_if(rating, age < (is_cathedral(variant) ? 30 : 21) || age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, driver.occupation.starts_with(OCCUPATION_REFERRED_UNDER_50) && age < 50,
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, driver.occupation.starts_with(OCCUPATION_REFERRED_UNDER_35) && age < 35,
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
}

// BECKETT reads the class from its own set-up row and the other variants from the row in the
// context, so one occupation can be referred on one scheme and pass on another. NON-SMOKERS skips
// the test.
bool is_class_referred_under_35(const RatingContext& rating, Variant variant) {
    if (variant == Variant::NON_SMOKERS) return false;
    const int row = variant == Variant::BECKETT ? BECKETT_OCCUPATION_ROW : rating.occupation_row;
    return first_occupation_class(rating, row).first() == 'X';
}

void check_every_scheme(RatingContext& rating, Variant variant) {
    const int age = rating.main_driver_age;
    const auto is_late_learner = [](const DriverRecord& driver) {
        return driver.age > 55 && is_provisional(driver);
    };

    if (group_is_lettered(rating)) apply_group_letters(rating);
    if (rating.disabled_driver) check_disabilities(rating, variant);
    for (const DriverRecord& driver : present_drivers(rating))
        check_driver(rating, driver, variant);
    refuse_if(rating, rating.family_cars > 1 && rating.young_driver, STATUS_REFER_CARS_DRIVERS_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if_over_value_limit(rating, 30'000, 3500);
    // YOUNG_MAIN_DRIVER_FACTORS starts at 25, so a younger main driver would find no rate there.
    refuse_if(rating, age < 25 || age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, any_driver(rating, is_late_learner), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, first_occupation_class(rating).first() == 'S' && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, age < 35 && is_class_referred_under_35(rating, variant),
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    // The premium grids have 18 group columns, so a higher group has to be refused before
    // base_premium looks for its column.
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (rating.young_driver) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

// A single claim of exactly 5,000 still passes.
void allow_one_claim(RatingContext& rating) {
    refuse_if(rating, rating.claims_count > 1 || rating.claims_total > 5000, STATUS_REFER_CLAIMS);
}

// No conviction at all passes too, since the test for minor offences holds for an empty list.
void allow_one_minor_conviction(RatingContext& rating) {
    refuse_if(rating, convictions(rating).size() > 1 || has_more_than_minor_offence(rating),
              STATUS_REFER_CONVICTIONS);
}

void check_beckett_additional_driver(RatingContext& rating, const DriverRecord& driver) {
    refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
    if (is_insured_and_spouse(rating)) return;
    refuse_if(rating, driver.age < 75, STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, driver.licence_years < 3, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
}

void check_beckett(RatingContext& rating) {
    // These are the outer limits of BECKETT_AGE_FACTORS, so each accepted age has a factor. Move
    // one and the other must follow.
    refuse_if(rating, rating.main_driver_age < 40 || rating.main_driver_age > 70,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.ncd_years < 3, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    // Pricing takes the comprehensive figure for bonus protection without asking for the cover,
    // and relies on this refusal.
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if_over_value_limit(rating, 15'000, 2500);
    refuse_if(rating, rating.main_licence_years < 3, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, has_fourth_driver(rating) || is_one_of(rating.driving_restriction, "A45"),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, first_occupation_class(rating, BECKETT_OCCUPATION_ROW).first() == 'B',
              STATUS_REFER_OCCUPATION_USE);
    allow_one_claim(rating);
    for (const DriverRecord& driver : additional_drivers(rating))
        check_beckett_additional_driver(rating, driver);
    allow_one_minor_conviction(rating);
}

void check_non_smokers(RatingContext& rating) {
    refuse_if(rating, is_one_of(rating.driving_restriction, "A45"), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.age < 30 || driver.age > 75, STATUS_REFER_DRIVER_AGE);
    }
    refuse_if(rating, rating.group_number > 14, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    allow_one_claim(rating);
    allow_one_minor_conviction(rating);
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    check_every_scheme(rating, variant);
    // CATHEDRAL has no list here. Its extra rules are the higher age in check_driver and the two
    // stops in apply_cathedral_discount.
    if (variant == Variant::BECKETT) check_beckett(rating);
    if (variant == Variant::NON_SMOKERS) check_non_smokers(rating);
}

}  // namespace ibex
