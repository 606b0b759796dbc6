/*
 * Decides whether a risk is acceptable to the SERVICE variants, and sets the terms that a lettered
 * car group or a record of claims and convictions brings. check_acceptance tests drivers, car, use
 * and cover; set_group_terms returns a loading for its caller to apply;
 * service_claims_conviction_check turns incidents into points, and points into an excess and a
 * loading. They share the RatingContext. Letter terms assign the excess while points add to it, so
 * the points must come second or their excess can be lost.
 */
#include "raters/service/underwriting.hpp"

#include "raters/service/rates.hpp"

namespace service {
namespace {

void set_letter_terms(RatingContext& rating, const LetterTerms& terms) {
    const bool under_30 = has_named_driver_under(rating, 30);

    if (terms.named_drivers) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Zero means that the letter sets no excess, so the one already there stays.
    if (terms.excess > 0 && is_comprehensive(rating)) rating.excess = terms.excess;
    refuse_if(rating, !is_comprehensive(rating) && is_refusal(terms.other_cover_refusal),
              terms.other_cover_refusal);
    refuse_if(rating, terms.referred || (under_30 && !terms.under_30s_may_drive),
              STATUS_REFER_AGE_CAR_GROUP);
}

// A single SP3 offence is forgiven, but two of them are not. Record 0 is read only when the count
// is exactly 1, so an empty list is never indexed.
bool has_worse_than_one_speeding(const Risk& risk) {
    return risk.convictions_count > 1 ||
           (risk.convictions_count == 1 &&
            !risk.conviction_records[0].offence_code.starts_with("SP3"));
}

// Claims count only if at fault and within 60 months, while the conviction half has no time limit
// here. check_young_main_driver refuses on the result; service_claims_conviction_check uses it to
// decide whether terms are needed.
bool service_recent_claim_test(const Risk& risk) {
    return has_worse_than_one_speeding(risk) || any_claim(risk, within_months(60, is_fault));
}

// Each driver present must pass, not just the main one. Ages 21 to 69 are accepted, but from 60 a
// full licence is needed too.
void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age >= 60 && lacks_full_licence(driver),
                  STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, is_provisional(driver) && driver.licence_years > 5,
                  STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, driver.age > 69 || driver.age < 21, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.occupation.starts_with(UNACCEPTABLE_OCCUPATION),
                  STATUS_OCCUPATION_UNACCEPTABLE);
    }
}

void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, is_one_of(occupation, "AS") && is_social_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

// Cover is tested first, so 3,500 is the limit for each variant without comprehensive cover. A
// value equal to the limit passes, as check_acceptance refuses only what is above it.
int highest_value(const Risk& risk, Variant variant) {
    if (!is_comprehensive(risk)) return 3500;
    if (variant == Variant::DRIVE_25) return 10'000;
    return variant == Variant::DRIVE_35 ? 15'000 : 20'000;
}

void check_young_main_driver(RatingContext& rating) {
    refuse_if(rating, rating.group_number > 10, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.young_driver, STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, service_recent_claim_test(rating), STATUS_REFER_DRIVER_EXPERIENCE);
    rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

void check_young_additional_driver(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const auto young_drivers = std::ranges::count_if(additional_drivers(rating), aged_under(25));

    refuse_if(rating, age < 25 && rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    // A main driver of 40 with 3 years of discount is refused a young additional driver; one of 34
    // with 3 years passes this test.
    refuse_if(rating, age > 34 && rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.group_number > 10, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, young_drivers > 1 || rating.family_cars > 1, STATUS_REFER_ADDITIONAL_DRIVER);
}

void check_economy_drive(RatingContext& rating, Variant variant) {
    const bool drive_25 = variant == Variant::DRIVE_25;
    const int least_age = drive_25 ? 25 : variant == Variant::DRIVE_35 ? 35 : 55;

    refuse_if(rating, rating.ncd_years < (drive_25 ? 4 : 3), STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    // The upper limit of 34 is for the main driver alone. A main driver of 30 with a second driver
    // of 50 passes, because the loop below accepts ages up to 69.
    refuse_if(rating, drive_25 && rating.main_driver_age > 34, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_one_of(rating.driving_restriction, drive_25 ? "A345" : "A45"),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age || driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
}

// An incident 36 months ago still scores as recent, one of 37 to 60 months as older, and one of 61
// months scores 0.
int points_for(const IncidentRecord& incident, const IncidentPoints& points) {
    if (incident.months_ago > 60) return 0;
    return incident.months_ago <= 36 ? points.recent : points.older;
}

// An offence on neither list is referred, however old.
int incident_points(RatingContext& rating) {
    int points = 0;
    for (const Claim& claim : claims(rating)) points += points_for(claim, CLAIM_POINTS);
    for (const Conviction& conviction : convictions(rating)) {
        const bool minor = starts_with_any(conviction.offence_code, SERVICE_MINOR_OFFENCES);
        // The lists are tested apart from the scoring, because points_for gives 0 to an offence
        // over 60 months old and would hide that it is on neither list.
        stop_if(rating, !minor && !starts_with_any(conviction.offence_code, SERVICE_MAJOR_OFFENCES),
                STATUS_REFER_CONVICTIONS);
        points += points_for(conviction, minor ? MINOR_OFFENCE_POINTS : MAJOR_OFFENCE_POINTS);
    }
    return points;
}

void apply_incident_points(RatingContext& rating) {
    const int points = incident_points(rating);
    stop_if(rating, points > 21, STATUS_REFER_DRIVER_EXPERIENCE);
    // Added, not assigned, so that an excess set by a car group letter is kept.
    rating.excess +=
        rate_lookup(points, rating.main_driver_age >= 30 ? SERVICE_POINTS_EXCESS_30_PLUS
                                                         : SERVICE_POINTS_EXCESS_UNDER_30);
    const RateTable factors =
        by_cover(rating, SERVICE_POINTS_LOAD_COMPREHENSIVE, SERVICE_POINTS_LOAD_OTHER);
    apply_factor(rating, BD_CLAIMS_CONVICTIONS, optional_factor(points, factors));
}

}  // namespace

// Where there are several letters, a later one's excess or loading replaces an earlier one's.
std::optional<double> set_group_terms(RatingContext& rating) {
    if (!group_is_lettered(rating)) return std::nullopt;
    const int age = rating.main_driver_age;
    std::optional<double> factor;

    refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, age < 30 && rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    for (const CarClass& car_class : CAR_CLASSES) {
        // A class counts only if its age range holds the main driver's age and the group carries
        // its letter.
        if (!car_class.main_driver_ages.holds(age) || !group_has(rating, car_class.letter))
            continue;
        refuse_if(rating, rating.ncd_years < car_class.ncd_years, STATUS_REFER_NCD_LEVEL);
        refuse_if(rating, any_driver(rating, licensed_under(car_class.licence_years)),
                  STATUS_REFER_LICENCE_YEARS);
        for (const LetterTerms& terms : car_class.terms) {
            if (!group_has(rating, terms.letter)) continue;
            set_letter_terms(rating, terms);
            const double load =
                by_cover(rating, terms.comprehensive_factor, terms.other_cover_factor);
            // Zero means no loading on this cover, so an earlier letter's factor stays in force.
            if (load > 0) factor = load;
        }
    }
    refuse_if(rating, age < 30 && group_has_any(rating, "YZ"), STATUS_REFER_AGE_CAR_GROUP);
    return factor;
}

void check_acceptance(RatingContext& rating, Variant variant) {
    const bool economy = variant != Variant::STANDARD;
    const int age = rating.main_driver_age;

    check_drivers(rating);
    check_occupation(rating);
    // Main drivers under 25 are left out because check_young_main_driver sets them the same limit
    // of group 10, whatever their licence.
    refuse_if(rating, rating.main_licence_type == 'P' && age > 24 && rating.group_number > 10,
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.vehicle_value > highest_value(rating, variant),
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, economy && is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, variant == Variant::DRIVE_25 && rating.area_char >= 'L',
              STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.group_number > 14, STATUS_REFER_CAR_GROUP);
    if (age < 25) check_young_main_driver(rating);
    if (rating.young_driver) check_young_additional_driver(rating);
    refuse_if(rating, rating.car_age > 20 && !is_third_party_only(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.disqualified, STATUS_REFER_CONVICTIONS);
    if (economy) check_economy_drive(rating, variant);
}

void service_claims_conviction_check(RatingContext& rating, Variant variant) {
    const bool blemished = service_recent_claim_test(rating);
    // On STANDARD, a record with no recent fault claim and at most one SP3 offence needs no terms.
    // The economy variants go on, since their stricter limits are still to be tested.
    if (!blemished && variant == Variant::STANDARD) return;

    const bool experienced = rating.main_driver_age >= 30 && rating.main_licence_type == 'F' &&
                             rating.main_licence_years >= 2;
    // All three conditions are needed: a blemished record at age 35 with a full licence held for 1
    // year is still referred.
    stop_if(rating, blemished && !experienced, STATUS_REFER_DRIVER_EXPERIENCE);
    stop_if(rating, count_claims(rating, within_months(60)) > 2, STATUS_REFER_CLAIMS);
    if (variant != Variant::STANDARD) {
        const int claim_free_months = variant == Variant::DRIVE_25 ? 48 : 36;
        stop_if(rating, any_claim(rating, within_months(claim_free_months)), STATUS_REFER_CLAIMS);
        stop_if(rating, has_worse_than_one_speeding(rating), STATUS_REFER_CONVICTIONS);
        if (rating.convictions_count > 0) return;
    }
    // On an economy variant only older claims can score here. On DRIVE_35 a claim 40 months ago is
    // outside the 36-month test and takes the older points.
    apply_incident_points(rating);
}

}  // namespace service
