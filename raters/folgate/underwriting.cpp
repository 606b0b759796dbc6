/*
 * Decides whether a risk is acceptable and sets the terms that follow from the car group's letters
 * and the driving record. Acceptance runs first, recording refusals in the shared context and
 * fixing a starting excess for some letters. Later, during the premium chain, the letters yield a
 * load, while claims and convictions are tallied into a DrivingRecord and matched against a table.
 * The letters assign the excess and the driving record adds to it, so acceptance has to come
 * first.
 */
#include "raters/folgate/underwriting.hpp"

namespace folgate {
namespace {

void check_letters_a_to_e(RatingContext& rating) {
    const bool comprehensive = is_comprehensive(rating);
    const bool young_main = rating.main_driver_age < 30;
    const bool young_named = has_named_driver_under(rating, 30);

    // Letter A needs comprehensive cover and no main or named driver under 30. Letter B below is
    // milder, as it lets a young named driver on to comprehensive cover.
    if (group_has(rating, 'A')) {
        refuse_if(rating, !comprehensive, STATUS_REFER_COVER_TYPE);
        refuse_if(rating, young_main, STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, young_named, STATUS_REFER_ADDITIONAL_DRIVER);
    }
    if (group_has(rating, 'B')) {
        refuse_if(rating, young_main, STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, !comprehensive && young_named, STATUS_REFER_ADDITIONAL_DRIVER);
    }
    // Other covers are not refused for letter D. They pay for a young driver through
    // group_terms_load instead.
    if (group_has(rating, 'D') && comprehensive) {
        rating.excess = LETTER_D_EXCESS;
        refuse_if(rating, young_named, STATUS_REFER_ADDITIONAL_DRIVER);
    }
    if (group_has(rating, 'E')) {
        // Comprehensive cover pays for letter E through the excess, 150 with a driver under 30 and
        // 50 without. Other covers need a main driver of 30 or more and are loaded in
        // group_terms_load.
        if (comprehensive)
            rating.excess = young_main || young_named ? LETTERS_E_F_YOUNG_EXCESS : LETTER_E_EXCESS;
        refuse_if(rating, !comprehensive && young_main, STATUS_REFER_AGE_CAR_GROUP);
    }
}

void check_letters_f_to_i(RatingContext& rating) {
    if (rating.main_driver_age < 30) {
        refuse_if(rating, group_lacks_letter(rating, 'I'), STATUS_REFER_AGE_CAR_GROUP);
    } else if (group_has(rating, 'F')) {
        refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
        rating.excess =
            has_named_driver_under(rating, 30) ? LETTERS_E_F_YOUNG_EXCESS : LETTER_F_EXCESS;
    }
    if (group_has_any(rating, "GH")) rating.excess = LETTERS_G_H_EXCESS;
    if (group_has(rating, 'I')) rating.excess = LETTER_I_EXCESS;
}

void check_group_letters(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    note_if(rating, has_driver_under_25(rating), STATUS_QUOTED_YOUNG_DRIVER);
    check_letters_a_to_e(rating);
    // The guard is needed because the function refuses a main driver under 30 when the group lacks
    // an I. Without it a group lettered only B or D would meet that rule too.
    if (group_has_any(rating, "FGHI")) check_letters_f_to_i(rating);
}

void check_young_additional_driver(RatingContext& rating) {
    // A young additional driver is taken only when the whole of this profile holds, and even then
    // nobody may be under 21 or on a provisional licence.
    const bool best_risk = rating.ncd_years >= 4 && rating.proposer_sex != 'F' &&
                           is_comprehensive(rating) && is_plain_low_group(rating);
    refuse_if(
        rating,
        !best_risk || any_driver(rating, aged_under(21)) || any_driver(rating, is_provisional),
        STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, has_third_driver(rating), STATUS_REFER_ADDITIONAL_DRIVER);
}

bool is_counted_claim(const Claim& claim) {
    return claim.months_ago <= 60 && is_not_windscreen(claim);
}

void tally_claims(RatingContext& rating, DrivingRecord& record) {
    for (const Claim& claim : claims(rating)) {
        if (!is_counted_claim(claim)) continue;
        const DriverRecord& driver = driver_of(rating, claim);
        // The driver's age and licence are tested before fault is looked at, so a claim that was
        // not the driver's fault can stop the rating too.
        stop_if(rating, driver.age < 25 || driver.licence_years < 3 || lacks_full_licence(driver),
                STATUS_REFER_CLAIMS);
        // A fault claim 36 months old counts as recent and one of 37 months as older. Other claims
        // leave the tallies alone but still count towards the limit of two below.
        if (is_fault(claim))
            ++(claim.months_ago <= 36 ? record.recent_fault_claims : record.older_fault_claims);
    }
    stop_if(rating, count_claims(rating, is_counted_claim) > 2, STATUS_REFER_CLAIMS);
}

void tally_convictions(RatingContext& rating, DrivingRecord& record) {
    int class_a = 0;
    int class_b = 0;
    for (const Conviction& conviction : convictions(rating)) {
        // Class A is tested first because the lists overlap: PC3 also matches the PC prefix in
        // class B and must count as A.
        const bool is_class_a = starts_with_any(conviction.offence_code, CLASS_A_OFFENCES);
        stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
        // This comes before the 60-month cut-off, so an offence on neither list stops the rating
        // however old it is.
        stop_if(rating, !is_class_a && !starts_with_any(conviction.offence_code, CLASS_B_OFFENCES),
                STATUS_REFER_CONVICTIONS);
        if (conviction.months_ago > 60) continue;

        // Class A convictions are counted but never reach the record. Class B overwrites a single
        // field, which is enough because a second one within 60 months stops the rating below.
        ++(is_class_a ? class_a : class_b);
        if (!is_class_a)
            record.conviction = conviction.months_ago <= 36 ? ClassB::RECENT : ClassB::OLDER;
    }
    stop_if(rating, class_a > 2 || class_b > 1, STATUS_REFER_DRIVER_EXPERIENCE);
}

Terms terms_for(const Risk& risk, const DrivingRecord& record) {
    // When the only claims were not the driver's fault, even the conviction goes unloaded.
    const bool blameless = record.recent_fault_claims + record.older_fault_claims == 0;
    // A recent class B conviction beside a single non-fault claim therefore gets neutral terms,
    // with a factor of 1 and no excess.
    if (blameless && any_claim(risk, is_counted_claim)) return {};

    // A row has to match in all three fields. One recent class B conviction with one recent fault
    // claim, for a main driver of 27, gives an excess of 75 on comprehensive cover and a factor of
    // 1.25 on the others.
    for (const RecordTerms& row : RECORD_TERMS) {
        if (row.record != record) continue;
        const TermsByCover& terms = risk.main_driver_age < 30 ? row.under_30 : row.from_30;
        return by_cover(risk, terms.comprehensive, terms.other);
    }
    return {};
}

}  // namespace

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    // The letters' excess is set here, before the later rating steps add theirs.
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, rating.area_char == 'R', STATUS_REFER_RATING_AREA);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, group > 14, STATUS_REFER_CAR_GROUP);
    // Groups 11 to 14 are open only to risks with no declared incidents.
    refuse_if(rating, group > 10 && rating.incidents_declared > 0, STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if_over_value_limit(rating, 20'000, 3000);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, min_years_resident(rating) < 9, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, age < 21, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, has_non_uk_licence(driver) || (is_provisional(driver) && driver.age > 60),
                  STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating,
              rating.main_occupation.starts_with(OCCUPATION_REFERRED_UNDER_25) &&
                  has_driver_under_25(rating),
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, rating.self_employed == 'Y' && is_social_use(rating),
              STATUS_SELF_EMPLOYED_USE);
    refuse_if(rating, age < 25 && group > 9, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, age < 25 && !is_insured_and_spouse(rating) && rating.young_driver,
              STATUS_REFER_ADDITIONAL_DRIVER);
    if (rating.young_driver) check_young_additional_driver(rating);
}

double group_terms_load(const RatingContext& rating) {
    // Letter X settles the load alone, while the letters below add up. On a cover other than
    // comprehensive, E and G with a main driver of 40 give 0.5 + 0.25 = 0.75.
    if (group_has(rating, 'X')) return LETTER_X_LOAD;

    const bool young_main = rating.main_driver_age < 30;
    double load = 0;
    if (!is_comprehensive(rating) && group_has(rating, 'D')) {
        if (young_main) {
            load += LETTER_D_YOUNG_MAIN_DRIVER_LOAD;
        } else if (has_named_driver_under(rating, 30)) {
            load += LETTER_D_YOUNG_NAMED_DRIVER_LOAD;
        }
    }
    if (!is_comprehensive(rating) && group_has(rating, 'E')) load += LETTER_E_LOAD;
    if (!young_main && group_has(rating, 'G')) load += LETTER_G_LOAD;
    if (!young_main && group_has(rating, 'H')) load += LETTER_H_LOAD;
    return load;
}

void folgate_claims_convictions(RatingContext& rating) {
    DrivingRecord record;
    tally_claims(rating, record);
    tally_convictions(rating, record);
    // The tallies run before this exit because they can stop the rating. Three years' bonus spares
    // the driver the loading, not those checks.
    if (rating.ncd_years >= 3) return;

    const Terms terms = terms_for(rating, record);
    // A lettered group can take an added excess but not a changed factor, so terms of {1, 75} pass
    // and {1.1, 50} stop the rating.
    stop_if(rating, terms.referred || (terms.factor != 1 && group_is_lettered(rating)),
            STATUS_REFER_DRIVER_EXPERIENCE);
    rating.excess += terms.excess;
    apply_factor_unless_one(rating, BD_CLAIMS_CONVICTIONS, terms.factor);
}

}  // namespace folgate
