/*
 * Settles ZENITH's terms and refusals, and later scores claims and convictions. The first stage
 * assigns the excess from the car group and then adds to it, while the endorsement and restriction
 * are single codes that a later step may replace, so the order of steps decides what stands. The
 * scoring stage must follow it: it adds to that excess and counts on banned drivers having been
 * declined. Both claims and offences are scored by the age of the driver concerned, not by the
 * rating age.
 */
#include "raters/zenith/underwriting.hpp"

#include "raters/zenith/rates.hpp"

namespace zenith {
namespace {

// Letters other than A, B and C give 0, which no driver's age falls below.
int least_age_for_group(const RatingContext& rating) {
    return static_cast<int>(group_letter_rate(rating, "A,23,B,25,C,30"_letter_rates).value_or(0));
}

// Any letter brings the restriction and asks for at least one bonus year; the letter itself
// matters just for the least age. A driver of 24 is accepted for letter A and refused for B.
void apply_group_letter_terms(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    refuse_if(rating, rating.ncd_years == 0, STATUS_REFER_NCD_LEVEL);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age_for_group(rating), STATUS_REFER_AGE_CAR_GROUP);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
}

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Cover below comprehensive is closed to drivers under 25, whoever the main driver is.
        refuse_if(rating, !is_comprehensive(rating) && driver.age < 25, STATUS_REFER_AGE_COVER);
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.age > 44 && lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.residency_years < 3, STATUS_DECLINE_RESIDENCY);
    }
}

// One test serves both the excess below and has_loaded_disability, so the two cannot disagree
// about who is loaded.
bool is_loaded_for_disability(const DriverRecord& driver) {
    return driver.disability == DISABILITY_LOADED_WHEN_RECENT && driver.disability_years < 3;
}

void apply_disability_terms(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        const int code = driver.disability;
        // The policy is flagged as a whole, so some drivers may have no code. Without this skip
        // their 0 would be declined as a code not on the list.
        if (code == 0) continue;
        refuse_if(rating, !number_in_list(code, ZENITH_DISABILITY_CODES),
                  STATUS_DECLINE_DISABILITY);
        if (number_in_list(code, ZENITH_DISABILITY_ENDORSED_CODES)) {
            rating.endorsement_code = ENDORSEMENT_DVLC_NOTIFIED;
        }
        // Code 44 is not among the endorsed codes, so one driver sets one endorsement; with
        // several drivers the last to set one prevails.
        if (code == DISABILITY_LOADED_WHEN_RECENT) {
            rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
        }
        if (code == DISABILITY_WITH_EXCESS || is_loaded_for_disability(driver)) {
            // Added for each driver concerned, so two of them raise the excess by 150.
            rating.excess += DISABILITY_EXCESS;
        }
    }
}

void check_car_and_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int group = rating.group_number;
    // The youngest driver's age is consulted just when a young driver is declared.
    const bool driver_under_21 =
        rating.main_driver_age < 21 || (rating.young_driver && rating.youngest_driver_age < 21);

    refuse_if(rating, is_three_wheeler(rating) || is_van(rating),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, occupation == 'H' && rating.rating_age < 25, STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, occupation == 'G' && rating.rating_age < 21, STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, group > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if_over_value_limit(rating, 30'000, 3000);
    refuse_if(rating, rating.main_driver_age < 25 && rating.young_driver,
              STATUS_REFER_ADDITIONAL_DRIVER);
    // With the next line this makes two steps: a driver of 20 may have groups up to 7, and one of
    // 22 groups up to 11.
    refuse_if(rating, driver_under_21 && group > 7, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, has_driver_under_25(rating) && group > 11, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle_below_class_2(rating), STATUS_REFER_CLASS_OF_USE);
}

int first_claim_points(const Claim& claim, const DriverRecord& driver) {
    // A claim exactly 12 months old still counts as last year's: at age 30 it scores 4, and at 13
    // months 2.
    return whole_lookup(driver.age,
                        claim.months_ago <= 12 ? FIRST_CLAIM_IN_LAST_YEAR : FIRST_CLAIM_EARLIER);
}

int later_claim_points(RatingContext& rating, const Claim& claim, const DriverRecord& driver) {
    // These stops apply from the second scored claim on; a first claim does not meet them.
    stop_if(rating, is_theft(claim) && claim.claim_value > 10'000, STATUS_REFER_CLAIMS_COST);
    stop_if(rating, driver.age < 21 || is_provisional(driver), STATUS_REFER_DRIVER_EXPERIENCE);

    if (claim.months_ago <= 12) return whole_lookup(driver.age, LATER_CLAIM_IN_LAST_YEAR);
    if (claim.months_ago <= 24) return whole_lookup(driver.age, LATER_CLAIM_IN_SECOND_YEAR);
    // Claims of 25 to 36 months are left here, as the caller passes none older.
    return LATER_CLAIM_IN_THIRD_YEAR;
}

int claim_points(RatingContext& rating) {
    int scored = 0;
    int points = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        // Skipped claims do not move the counter, so a windscreen claim does not turn the next one
        // into a later claim with its higher points.
        if (!is_not_windscreen(claim) || !may_be_fault_fire_or_theft(claim)) continue;
        const DriverRecord& driver = driver_of(rating, claim);
        // At age 30, a claim 6 months old followed by one of 18 months scores 4 and 4.
        points += ++scored == 1 ? first_claim_points(claim, driver)
                                : later_claim_points(rating, claim, driver);
    }
    // Counts claims by age alone, so those that scored nothing count towards the limit of two.
    stop_if(rating, count_claims(rating, within_months(36)) > 2, STATUS_REFER_CLAIMS);
    return points;
}

// The upper month belongs to the earlier table: 12 months picks the first, 13 the second and 37
// the last.
RateTable for_year_of(const Conviction& conviction, const PointsByYear& points) {
    const int months = conviction.months_ago;
    return points[months <= 12 ? 0 : months <= 24 ? 1 : months <= 36 ? 2 : 3];
}

// A conviction that brought a ban has been declined already.
int offence_points(RatingContext& rating, const Conviction& conviction) {
    const DriverRecord& driver = driver_of(rating, conviction);
    const int months = conviction.months_ago;
    stop_if(rating, is_provisional(driver), STATUS_REFER_DRIVER_EXPERIENCE);

    // Must come before the minor class: MS5 is major, yet it also begins with MS, which is on the
    // minor list.
    if (starts_with_any(conviction.offence_code, MAJOR_OFFENCES)) {
        stop_if(rating, driver.age < 21 || months < 24, STATUS_REFER_CONVICTIONS);
        return whole_lookup(driver.age, months < 36 ? MAJOR_UNDER_3_YEARS : MAJOR_EARLIER);
    }
    if (starts_with_any(conviction.offence_code, MIDDLING_OFFENCES)) {
        // Both conditions must hold, unlike the major class, where either one stops the rating.
        stop_if(rating, driver.age < 21 && months < 36, STATUS_REFER_CONVICTIONS);
        return whole_lookup(driver.age, for_year_of(conviction, MIDDLING_POINTS));
    }
    // An offence on none of the lists stops the rating and is not passed over with no points.
    stop_if(rating, !starts_with_any(conviction.offence_code, MINOR_OFFENCES),
            STATUS_REFER_CONVICTIONS);
    return whole_lookup(driver.age, for_year_of(conviction, MINOR_POINTS));
}

}  // namespace

void underwrite(RatingContext& rating) {
    // An assignment, so it has to come before the disability terms add to the excess.
    rating.excess = rate_lookup(rating.group_number, ZENITH_GROUP_EXCESS);
    if (group_is_lettered(rating)) apply_group_letter_terms(rating);
    check_drivers(rating);
    if (rating.disabled_driver) apply_disability_terms(rating);
    check_car_and_use(rating);

    // Comes after the disability terms and replaces an endorsement they set. A main driver of 21
    // gets this endorsement and the restriction below.
    if (rating.main_driver_age < 22 || first_occupation_class(rating).first() == 'S') {
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    }
    if (rating.main_driver_age >= 21 && rating.main_driver_age <= 24) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    }
}

bool has_loaded_disability(const Risk& risk) {
    return risk.disabled_driver && any_driver(risk, is_loaded_for_disability);
}

// At age 30, two claims at 4 each and a new speeding offence at 4 make 12. One bonus year takes
// off 2, and the remaining 10 load the premium by 1.33 and the excess by 50.
void zenith_incident_points(RatingContext& rating) {
    int points = claim_points(rating);
    for (const Conviction& conviction : convictions(rating)) {
        points += offence_points(rating, conviction);
    }
    points -= whole_lookup(rating.ncd_years, ZENITH_NCD_POINT_CREDIT);
    // The credit can take the total below zero; that ends here too.
    if (points < 6) return;

    // The limit is on points after the credit, so 30 points with four bonus years come to 22 and
    // pass.
    stop_if(rating, points > 22, STATUS_REFER_CLAIMS);
    if (!is_third_party_only(rating)) rating.excess += rate_lookup(points, ZENITH_POINTS_EXCESS);
    apply_factor(rating, BD_CLAIMS_CONVICTIONS,
                 required_rate(rating, points, ZENITH_POINTS_FACTORS, NO_RATE_FOR_POINTS));
}

}  // namespace zenith
