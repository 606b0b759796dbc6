/*
 * Decides whether HIGHWAY can take a risk and what the driving record costs, with the results
 * written to the shared RatingContext. check_acceptance deals with the letters of the car group
 * first, because they can lower the group number that later checks test. It must also run before
 * highway_claims_convictions: the letters assign the excess while the points add to it, so the
 * other order would lose the points' share on a comprehensive risk.
 */
#include "raters/highway/highway.hpp"
#include "raters/highway/rates.hpp"

namespace highway {
namespace {

// Unnamed drivers have no age or licence to test, so cover for any driver is refused before the
// named ones are gone through.
void require_named_drivers(RatingContext& rating, int least_age, int least_licence_years) {
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, least_licence_years);
    }
}

void check_group_letters(RatingContext& rating) {
    // A star lowers the group by one for cover short of comprehensive, but not below 1. The group
    // limit in check_acceptance is tested afterwards, so a starred car in group 17 passes it as 16
    // on third party cover.
    if (group_has(rating, '*') && rating.group_number > 1 && !is_comprehensive(rating))
        --rating.group_number;
    if (group_has(rating, 'A')) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    }
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    refuse_if(rating, group_has(rating, 'H') && !is_third_party_only(rating),
              STATUS_REFER_COVER_TYPE);
    if (group_has(rating, 'E')) require_named_drivers(rating, 25, 1);
    if (group_has(rating, 'F')) require_named_drivers(rating, 30, 2);
}

// Youth is tested in three ways: the car group limit looks at every driver, the limit on numbers
// at the main driver alone, and the last test at the young_driver flag, whoever it is that drives
// often.
void check_young_drivers(RatingContext& rating) {
    const auto drives_often = [](const DriverRecord& driver) {
        return driver.use_frequency == 'F';
    };
    const bool many_drivers = allows_any_driver(rating) || has_fourth_driver(rating);

    refuse_if(rating, has_driver_under_25(rating) && rating.group_number > 8,
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.main_driver_age < 25 && many_drivers, STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.young_driver && any_driver(rating, drives_often),
              STATUS_REFER_ADDITIONAL_DRIVER);
}

void check_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    const bool under_25 = rating.main_driver_age < 25;
    const char use = rating.class_of_use;

    if (starts_with_any(rating.main_occupation, OCCUPATIONS_REFERRED_WHEN_INEXPERIENCED)) {
        refuse_if(rating,
                  under_25 || lacks_year_of_full_licence(main_driver_of(rating)) ||
                      rating.incidents_declared > 0,
                  STATUS_REFER_OCCUPATION_AGE);
    }
    if (rating.main_driver_age < 21 || occupation.holds('C'))
        rating.endorsement_code = ENDORSEMENT_THEFT_DAMAGE_EXCESS_100;
    // There is one endorsement code, so the last one written stands: Q replaces the theft excess,
    // and either replaces the one that group letter A set earlier.
    if (occupation.holds('Q')) rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    refuse_if(rating, occupation.holds('N') && allows_any_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, occupation.holds('A') && under_25, STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating,
              (occupation.holds('1') && is_social_use(rating)) ||
                  (occupation.holds('2') && is_one_of(use, "XS1")) ||
                  (occupation.holds('3') && use != '3'),
              STATUS_REFER_OCCUPATION_USE);
}

int claim_points(RatingContext& rating) {
    const auto is_large = [](const Claim& claim) { return claim.claim_value > LARGEST_CLAIM; };
    const int recent = count_claims(rating, within_months(36));
    const int faults = count_claims(rating, within_months(36, may_be_fault));

    stop_if(rating, recent > 2 || any_claim(rating, within_months(36, is_large)),
            STATUS_REFER_CLAIMS);
    // Faults are counted among the recent claims, so the difference is the claims without fault.
    // Two recent claims, one of them a fault, make 1 + 2 = 3 points.
    return (recent - faults) * NON_FAULT_CLAIM_POINTS + whole_lookup(faults, FAULT_CLAIM_POINTS);
}

// A serious offence scores 4 however old it is, and is tried first, so that age counts only for
// the rest. An ordinary offence scores 2 up to 36 months ago and nothing after that.
int offence_points(const Conviction& conviction) {
    if (starts_with_any(conviction.offence_code, SERIOUS_OFFENCES)) return SERIOUS_OFFENCE_POINTS;
    if (is_drink_driving(conviction))
        return whole_lookup(conviction.months_ago, HIGHWAY_DRINK_DRIVE_POINTS);
    return conviction.months_ago <= 36 ? OTHER_OFFENCE_POINTS : 0;
}

}  // namespace

void check_acceptance(RatingContext& rating) {
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, rating.group_code.starts_with('R') || rating.group_number > 16,
              STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.main_driver_age > 70 || proposer_is_not_owner(rating),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.main_driver_age > 50 && rating.main_licence_type == 'P',
              STATUS_REFER_LICENCE_TYPE);
    refuse_if_over_value_limit(rating, 20'000, 4000);
    refuse_if(rating, min_years_resident(rating) < 5, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.year_of_make_number < 65 && !is_third_party_only(rating),
              STATUS_REFER_CAR_AGE);
    check_young_drivers(rating);
    check_occupation(rating);
}

bool highway_claims_convictions(RatingContext& rating) {
    int points = claim_points(rating);
    stop_if(rating, any_conviction(rating, offence_begins(REFERRED_OFFENCES)),
            STATUS_REFER_CONVICTIONS);
    for (const Conviction& conviction : convictions(rating)) points += offence_points(conviction);
    stop_if(rating, points > 10, STATUS_REFER_DRIVER_EXPERIENCE);

    // Under 25 the same points cost more. With 5 points a driver of 24 pays 1.25 times the premium
    // and 50 more excess, while one of 25 pays 1.15 times and no more excess.
    const bool young = rating.main_driver_age < 25;
    const std::optional<double> factor =
        optional_factor(points, young ? HIGHWAY_POINTS_FACTORS_YOUNG : HIGHWAY_POINTS_FACTORS);
    rating.excess +=
        rate_lookup(points, young ? HIGHWAY_POINTS_EXCESS_YOUNG : HIGHWAY_POINTS_EXCESS);
    apply_factor(rating, BD_CLAIMS_CONVICTIONS, factor);
    return factor.has_value();
}

}  // namespace highway
