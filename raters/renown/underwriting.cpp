/*
 * Decides whether a risk is taken and on what terms, and works out the loading for claims and
 * convictions and the introductory bonus. The acceptance checks record a status on the shared
 * rating, together with any excess or restriction, and the caller looks at that status before
 * pricing. They read rating_age, so the rating driver must be chosen first. The loading and the
 * bonus belong to the later pricing of the standard scheme; the loading can still stop the risk at
 * that stage.
 */
#include "raters/renown/underwriting.hpp"

namespace renown {
namespace {

constexpr int FIRST_HIGH_GROUP = 15;
constexpr int FIRST_SPECIAL_VEHICLE_CODE = 90'400'005;

// A vehicle over 5000 in this code range does not cause a refusal; under comprehensive cover it
// brings the high-risk excess.
bool is_valuable_special_vehicle(const Risk& risk) {
    return risk.vehicle_value > 5000 && to_int(risk.vehicle_code) >= FIRST_SPECIAL_VEHICLE_CODE;
}

// For groups 15 and up, every driver present must be at least 30, not only the one rated on.
void check_high_group(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 30, STATUS_REFER_AGE_CAR_GROUP);
        refuse_unless_fully_licensed_for(rating, driver, 3);
    }
    if (is_comprehensive(rating)) rating.excess = HIGH_RISK_CAR_EXCESS;
}

void check_named_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age >= 75, STATUS_REFER_DRIVER_AGE);
        // A student is refused only when the relation is 'O'; other students pass this test.
        refuse_if(rating,
                  driver.occupation.starts_with(STUDENT_OCCUPATION) && driver.relation == 'O',
                  STATUS_DECLINE_OCCUPATION);
    }
}

// The age needed rises with the car group. With the rating and youngest ages both 26, group 10
// passes but group 11 does not; at 28, group 12 passes but 13 does not. The last rule ignores the
// group.
bool are_drivers_too_young(const RatingContext& rating) {
    const int age = rating.rating_age;
    const int youngest = rating.youngest_driver_age;
    const int group = rating.group_number;

    if ((age < 23 || youngest < 25) && group >= 9) return true;
    if (age < 27 && group >= 11) return true;
    if ((age < 30 || youngest < 30) && group >= 13) return true;
    return rating.main_driver_age < 30 && has_named_driver_under(rating, 23);
}

// Counts only claims of the last 36 months that may be fault. Three of them, or one above 3000,
// stop the risk. Two add 50 percent whatever their size; a single one adds 25, and only if
// claims_total exceeds 2000.
double claims_loading(RatingContext& rating) {
    const auto is_counted = within_months(36, may_be_fault);
    const auto is_too_large = [&](const Claim& claim) {
        return is_counted(claim) && claim.claim_value > LARGEST_CLAIM;
    };
    const int counted = count_claims(rating, is_counted);
    stop_if(rating, counted > 2 || any_claim(rating, is_too_large), STATUS_REFER_CLAIMS);

    if (counted == 2) return TWO_CLAIMS_LOADING;
    return counted == 1 && rating.claims_total > LARGEST_UNLOADED_CLAIMS_TOTAL ? ONE_CLAIM_LOADING
                                                                               : 0;
}

double convictions_loading(RatingContext& rating) {
    const auto count = [&](CodeList offences) {
        return count_convictions(rating, within_months(132, offence_begins(offences)));
    };
    const int minor = count(MINOR_OFFENCES);
    const int other = count(OTHER_OFFENCES);
    // Some referred codes also match a shorter prefix in the other lists: LC3 counts as minor
    // under LC. Testing them here catches them whatever the other counts are.
    stop_if(rating, count(REFERRED_OFFENCES) > 0, STATUS_REFER_CONVICTIONS);
    // Up to three minor offences pass alone, but only one beside an offence from the other list.
    // Two minor offences add nothing, three add 25 percent, and one of each adds 25; one other
    // with two minor stops.
    stop_if(rating, other > 1 || minor > (other == 0 ? 3 : 1), STATUS_REFER_DRIVER_EXPERIENCE);
    return minor == 3 || other == 1 ? CONVICTIONS_LOADING : 0;
}

}  // namespace

void check_acceptance(RatingContext& rating) {
    const int age = rating.rating_age;

    // The excess is assigned, not added. This case and the high groups need comprehensive cover
    // and the theft districts need third party fire and theft, so the two amounts never compete.
    if (is_comprehensive(rating) && is_valuable_special_vehicle(rating))
        rating.excess = HIGH_RISK_CAR_EXCESS;
    if (rating.group_number >= FIRST_HIGH_GROUP) check_high_group(rating);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    if (is_third_party_fire_and_theft(rating) && is_in_districts(rating, THEFT_DISTRICTS))
        rating.excess = THEFT_DISTRICT_EXCESS;
    // The cover grids have 16 columns, so this limit also keeps the premium lookup within them.
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, age < 21, STATUS_REFER_DRIVER_AGE);
    if (!is_insured_only(rating)) check_named_drivers(rating);
    refuse_if(rating, first_occupation_class(rating).first() == 'B' && age < 30,
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_comprehensive(rating) && age < 21, STATUS_REFER_COVER_TYPE);
    refuse_if(rating, age >= 60 && rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, are_drivers_too_young(rating), STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.vehicle_value > by_cover(rating, 17'500, 3000),
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    // With incidents declared, both the rating age and the youngest driver's age must be at least
    // 30.
    refuse_if(rating,
              rating.incidents_declared > 0 && (age < 30 || rating.youngest_driver_age < 30),
              STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (age < 25) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_senior_acceptance(RatingContext& rating) {
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.ncd_years < 3, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, !has_nearly_clean_licence(rating), STATUS_REFER_CONVICTIONS);
    // Looks at the first two driver slots only, the cover having been limited above to the insured
    // or spouse; an empty slot is skipped.
    for (const DriverRecord& driver : std::span(rating.drivers).first(2)) {
        if (!driver.present) continue;
        refuse_if(rating, driver.age < 50, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 3);
    }
}

// Adds the two percentages before applying them, so two claims and three minor offences give a
// single loading of 50 + 25 = 75. With nothing to load, no step is made.
void renown_conviction_classes(RatingContext& rating) {
    double loading = claims_loading(rating);
    loading += convictions_loading(rating);
    if (loading > 0) apply_loading(rating, BD_CLAIMS_CONVICTIONS, loading);
}

// Passed to the no-claims step in renown.cpp as a callback. Zero means no introductory bonus;
// otherwise one licence year gives 20, two give 25 and three or more give 30.
double renown_discount_rule(const RatingContext& rating) {
    if (rating.main_licence_type == 'P' || rating.rating_age < 30) return 0;
    if (rating.previous_insurance == 'Y' && rating.years_since_insured < 3) return 0;
    if (has_named_driver_under(rating, 30) || any_claim(rating, within_months(35))) return 0;
    // A conviction other than speeding counts here whatever its age, while speeding counts only
    // within 36 months and is allowed twice.
    if (any_conviction(rating, is_not_speeding) || count_convictions(rating, within_months(36)) > 2)
        return 0;
    return rate_lookup(rating.main_licence_years, INTRO_NCD_BY_LICENCE_YEARS);
}

}  // namespace renown
