/*
 * Screens risks for the scheme's variants and scores their driving records. The acceptance check
 * records refusals in the shared context and also sets restriction and endorsement codes on risks
 * it may accept. The conviction list is a separate step that adds penalty points to claim points
 * and returns the total to its caller, unless something in the record stops the rating.
 */
#include "raters/gan_minster/acceptance.hpp"

namespace gan_minster {
namespace {

void check_letter_b(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_unless_fully_licensed_for(rating, driver, 2);
        refuse_if(rating, driver.age < 25, STATUS_REFER_AGE_CAR_GROUP);
        // The first driver, in slot 0, and a spouse need only be 25. Any other named driver has to
        // be 30.
        refuse_if(rating, driver.slot > 0 && driver.age < 30 && !is_spouse(driver),
                  STATUS_REFER_ADDITIONAL_DRIVER);
    }
}

// An older proposer with a young driver and no bonus may be fronting for them. Last month this was
// not referred.
bool refers_possible_fronting(const RatingContext& rating) {
    return !IS_RATE_SET_B && rating.main_driver_age > 29 && rating.young_driver &&
           rating.youngest_driver_age < 21 && rating.ncd_years == 0;
}

void check_drivers(RatingContext& rating) {
    // Age 70 is still accepted. A driver without a full licence is refused from 60, whereas the
    // main driver needs licence type F at any age, as the last check shows.
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 70, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating,
                  has_non_uk_licence(driver) || (driver.age > 59 && lacks_full_licence(driver)),
                  STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, refers_possible_fronting(rating), STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
}

bool is_use_barred_for_occupation(const RatingContext& rating) {
    // For T and A the cases name the uses that are barred, but for B they name the one use
    // allowed, 3. For S the occupation itself has to match as well as the use.
    switch (first_occupation_class(rating).first()) {
        case 'S':
            return rating.main_occupation.starts_with(OCCUPATION_BARRED_FROM_BUSINESS_USE) &&
                   is_business_use(rating);
        case 'T': return is_one_of(rating.class_of_use, "12");
        case 'A': return rating.class_of_use == '1';
        case 'B': return rating.class_of_use != '3';
        default: return false;
    }
}

void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, is_use_barred_for_occupation(rating), STATUS_REFER_OCCUPATION_USE);
    if (occupation == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    // Class N is tied to named drivers even when the main driver is old enough to be accepted.
    if (occupation == 'N') {
        refuse_if(rating, rating.main_driver_age < 21, STATUS_REFER_OCCUPATION_AGE);
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    }
}

int claim_points(const Claim& claim) {
    // Theft is tested first, so a theft claim scores the theft points even if it is also marked as
    // a fault claim.
    if (is_theft(claim)) return THEFT_CLAIM_POINTS;
    return is_fault(claim) ? FAULT_CLAIM_POINTS : OTHER_CLAIM_POINTS;
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    // Letter B rules come on top of the general ones below, which apply to lettered and plain
    // groups alike.
    if (group_has(rating, 'B')) check_letter_b(rating);
    check_drivers(rating);
    refuse_if(rating, rating.group_number > 29, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if_over_value_limit(rating, 30'000, 3000);
    refuse_if(rating, is_van(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.year_of_make_number < 70, STATUS_REFER_CAR_AGE);
    check_occupation(rating);
    refuse_if(rating, is_for_named_drivers(rating, 5), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, variant == Variant::OPTIMA && is_third_party_only(rating),
              STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.young_driver && rating.family_cars > 1, STATUS_REFER_CARS_DRIVERS_AGE);
}

int gan_minster_conviction_list(RatingContext& rating) {
    // Reads the record arrays directly and skips entries not marked present. No age limit applies
    // to the incident, so an old one counts against a driver who is under 24 or a novice now.
    const auto is_by_inexperienced_driver = [&](const IncidentRecord& incident) {
        const DriverRecord& driver = driver_of(rating, incident);
        return incident.present && (driver.age < 24 || is_novice(driver));
    };
    stop_if(rating,
            std::ranges::any_of(rating.claim_records, is_by_inexperienced_driver) ||
                std::ranges::any_of(rating.conviction_records, is_by_inexperienced_driver),
            STATUS_REFER_DRIVER_EXPERIENCE);

    int points = penalty_points_within(rating, 36);
    for (const Claim& claim : claims_within(rating, 36)) {
        // The cost limit comes before the windscreen test, so a windscreen claim over 3000 stops
        // the rating although it would score no points.
        stop_if(rating, claim.claim_value > 3000, STATUS_REFER_CLAIMS_COST);
        if (is_not_windscreen(claim)) points += claim_points(claim);
    }
    // Unlike the points, this test has no 36-month window, so a listed offence counts whatever its
    // age.
    stop_if(rating, any_conviction(rating, offence_begins(GAN_MINSTER_REFER_OFFENCES)),
            STATUS_REFER_CONVICTIONS);
    // A total of 9 is accepted and 10 is declined.
    stop_if(rating, points > 9, STATUS_DECLINE_POINTS);
    return points;
}

}  // namespace gan_minster
