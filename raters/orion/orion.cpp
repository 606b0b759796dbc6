/*
 * Decides whether ORION accepts a risk, and on what terms and premium. The age to rate on is
 * chosen first, since the acceptance checks and most later steps read it; a refused risk then goes
 * no further. An accepted one gets a starting premium that passes through the loadings and
 * discounts in a fixed order. The steps share one RatingContext, where they also build up the
 * excess, the restriction code and the endorsement code, and a later step may add to or replace
 * what an earlier one left there.
 */
#include "raters/orion/orion.hpp"

#include <functional>

#include "raters/orion/common.hpp"

namespace orion {
namespace {

// Starts from the main driver and moves to the youngest for a poor recent record, or for a young
// driver who shares a second car or drives with an older learner. It must run before anything that
// reads the rating age.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (!is_insured_only(rating) && rating.incidents_declared > 0) {
        // Claims and convictions count together, so one of each within 36 months is enough to rate
        // on the youngest driver.
        const int recent =
            count_claims(rating, within_months(36)) + count_convictions(rating, within_months(36));
        if (recent > 1) rate_on_youngest_driver(rating);
        // The note is recorded even when one incident or none was recent and the main driver's age
        // stands.
        record_note(rating, BD_HIGHEST_RATED_DRIVER);
    }
    const bool older_learner = rating.rating_age > 25 && rating.main_licence_type == 'P';
    if (rating.young_driver && (older_learner || rating.family_cars > 1))
        rate_on_youngest_driver(rating);
}

// Extra conditions for group codes holding A, W or X. The strictest letter sets the least age: W
// asks for 35 even if X is there too, X for 30, and A alone leaves 25.
void check_named_driver_terms(RatingContext& rating) {
    const int least_age = group_has_any(rating, "Ww") ? 35 : group_has_any(rating, "Xx") ? 30 : 25;
    // Turns the list round: a conviction is serious when its code begins with none of the minor
    // prefixes.
    const auto is_serious = std::not_fn(offence_begins(MINOR_OFFENCES));

    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_unless_fully_licensed_for(rating, driver, 3);
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
    }
    // One claim that may be the driver's fault is enough to refer, while claims of other kinds
    // refer from the second. The convictions below follow the same pattern, with one serious
    // offence or two of any kind.
    refuse_if(rating,
              any_claim(rating, within_months(36, may_be_fault)) ||
                  count_claims(rating, within_months(36)) > 1,
              STATUS_REFER_CLAIMS);
    refuse_if(rating,
              any_conviction(rating, within_months(36, is_serious)) ||
                  count_convictions(rating, within_months(36)) > 1,
              STATUS_REFER_CONVICTIONS);
}

// The letters count in either case.
void check_group_letters(RatingContext& rating) {
    // This sets the excess instead of adding to it, so it has to come before the steps that add
    // their own amounts.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, COMPREHENSIVE_LETTER_EXCESSES).value_or(0);
    // A letter from this table replaces the comprehensive excess. A comprehensive code with both G
    // and H goes from 250 to 100.
    rating.excess = group_letter_rate(rating, ALL_COVERS_LETTER_EXCESSES).value_or(rating.excess);
    if (group_has_any(rating, "Ee")) rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
    // Comes after the E test because its stricter restriction replaces the one set there.
    if (group_has_any(rating, "AWXawx")) check_named_driver_terms(rating);
}

// Runs once for each driver, so two drivers with the excess condition add 50 twice, while the
// endorsement is that of the last driver to set one. An accepted code that misses its conditions
// falls through to the final branch and is declined like an unlisted one; code 0 passes.
void check_disability(RatingContext& rating, const DriverRecord& driver) {
    // The same number of years is asked of the disability and of the licence, which must be full.
    // The bonus years are the policy's, not this driver's.
    const auto is_established = [&](int years, int ncd_years) {
        return driver.disability_years >= years && driver.licence_years >= years &&
               driver.licence_type == 'F' && rating.ncd_years >= ncd_years;
    };
    if (driver.disability == DISABILITY_WITH_CERTIFICATE && driver.disability_years > 1) {
        rating.endorsement_code = ENDORSEMENT_FITNESS_CERTIFICATE;
    } else if (driver.disability == DISABILITY_WITH_EXCESS && is_established(5, 2)) {
        rating.excess += DISABILITY_EXCESS;
    } else if (driver.disability == DISABILITY_FOR_OWN_CAR_ONLY && is_established(4, 4)) {
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
        rating.excess += DISABILITY_EXCESS;
    } else {
        refuse_if(rating, driver.disability != 0, STATUS_DECLINE_DISABILITY);
    }
}

void check_ages_and_licences(RatingContext& rating) {
    const int age = rating.rating_age;
    const int group = rating.group_number;
    const bool learner = rating.main_licence_type == 'P';

    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    // The limits tighten with youth: a driver of 20 may go up to group 6, one of 22 up to group 8
    // and one of 29 up to group 10. From 30 the limit is the scheme's own, group 20.
    refuse_if(rating,
              (age < 21 && group > 6) || (age < 23 && group > 8) || (age < 30 && group > 10),
              STATUS_REFER_AGE_CAR_GROUP);
    if (age < 25 && rating.convictions_count > 0) {
        refuse_if(rating, rating.engine_cc == 0 && rating.convictions_count > 1,
                  STATUS_REFER_DRIVER_EXPERIENCE);
        // Looks at the first conviction alone. The count tested above guards front(), which must
        // not be called on an empty list.
        refuse_if(rating, rating.conviction_records.front().points > 5, STATUS_REFER_CONVICTIONS);
    }
    // The upper limit matches the age tables, which end at 74.
    refuse_if(rating, age > 74 || (!is_insured_only(rating) && rating.youngest_driver_age > 69),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, learner && rating.other_provisional, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, learner && rating.main_licence_years > 2, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, learner && age > 60, STATUS_REFER_LICENCE_TYPE);
}

void check_acceptance(RatingContext& rating) {
    // Must stay ahead of the disability check, which adds to the excess that this sets.
    check_group_letters(rating);
    if (rating.disabled_driver) {
        for (const DriverRecord& driver : present_drivers(rating)) check_disability(rating, driver);
    }
    check_ages_and_licences(rating);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, allows_any_driver(rating) && !is_comprehensive(rating),
              STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    check_occupation(rating);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);

    // The terms here overwrite earlier ones: a rating age under 23 replaces a restriction from the
    // group letters, and an occupation class holding C replaces a disability endorsement.
    if (rating.rating_age < 23) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (first_occupation_class(rating).holds('C'))
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

void apply_driver_age(RatingContext& rating) {
    // The age factor is rounded to whole pounds, and the young driver loading then multiplies the
    // rounded figure. Ages from 21 have no row in the second table and so take no loading.
    apply_factor_unless_one(rating, BD_DRIVER_AGE, rating_age_factor(rating, AGE_FACTORS),
                            WHOLE_POUNDS);
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD,
                 optional_factor(rating.rating_age, YOUNG_DRIVER_FACTORS));
}

void apply_class_of_use(RatingContext& rating) {
    // Class 1 use is charged as business use when the occupation class begins with B, and the
    // endorsement records the change.
    const bool raised = first_occupation_class(rating).first() == 'B' && rating.class_of_use == '1';
    if (raised) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    // One test covers all the reasons, so a firm's vehicle in class 3 is loaded by 1.4 once, not
    // twice.
    if (raised || is_firms_vehicle(rating) || is_one_of(rating.class_of_use, "23"))
        apply_factor(rating, BD_CLASS_OF_USE, BUSINESS_USE_FACTOR);
}

void apply_no_garage_loading(RatingContext& rating) {
    if (is_third_party_only(rating) || rating.garaged == 'Y') return;
    apply_factor(rating, BD_NO_GARAGE,
                 optional_factor(rating.area_number, for_cover(rating, NO_GARAGE_FACTORS)));
}

// The age is that of the driver who had the incident, who need not be the driver the premium is
// rated on.
int doubled_under_21(const Risk& risk, const IncidentRecord& incident, int points) {
    return driver_of(risk, incident).age < 21 ? 2 * points : points;
}

// The referrals leave at most two claims to score, of which no more than one is a theft. Two fault
// claims by a driver of 20 give 2 * 6 * 2 = 24 points.
int claims_points(RatingContext& rating) {
    stop_if(rating,
            count_claims(rating, within_months(36, is_theft)) > 1 ||
                count_claims(rating, within_months(36)) > 2,
            STATUS_REFER_CLAIMS);
    int total = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        total += doubled_under_21(rating, claim, claim_points(claim));
    }
    return total;
}

// A conviction counts however old it is.
int convictions_points(RatingContext& rating) {
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    int total = 0;
    for (const Conviction& conviction : convictions(rating)) {
        // The grave table has to be tried first because OFFENCE_POINTS lists the bare prefix LC.
        // In the other order a code beginning LC3 would score 10 instead of 18.
        std::optional<int> points = find_offence_points(conviction, GRAVE_OFFENCE_POINTS);
        if (!points) points = find_offence_points(conviction, OFFENCE_POINTS);
        // A code found in neither table is referred, not scored as nothing.
        stop_if(rating, !points, STATUS_REFER_CONVICTIONS);
        total += doubled_under_21(rating, conviction, points.value_or(0));
    }
    return total;
}

// Adds claims and convictions before looking up the loading. A fault claim with 6 points and an SP
// conviction with 5 make 11, which gives a factor of 1.25 and 50 more excess, though neither would
// load the premium by itself.
void orion_conviction_loading(RatingContext& rating) {
    const int for_claims = claims_points(rating);  // first, as its referral comes first
    const int points = for_claims + convictions_points(rating);
    stop_if(rating, points > 25, STATUS_DECLINE_POINTS);

    const std::optional<double> factor = optional_factor(points, POINTS_FACTORS);
    // Below 10 points there is no row, and the excess, restriction and endorsement are left alone
    // too.
    if (!factor) return;
    apply_factor(rating, BD_CLAIMS_CONVICTIONS, *factor);
    rating.excess += rate_lookup(points, POINTS_EXCESSES);
    // Fills an empty restriction only, so that one set during acceptance survives.
    if (points > 20 && rating.restriction_code == RESTRICTION_NONE)
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (rating.convictions_count > 0) rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
}

void apply_left_hand_drive_terms(RatingContext& rating) {
    if (!is_left_hand_drive(rating)) return;
    apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (is_comprehensive(rating)) rating.excess += LEFT_HAND_DRIVE_EXCESS;
}

// An empty result means more than no loading: rate_orion also takes it as leave to quote a
// protected bonus.
std::optional<double> additional_driver_factor(const RatingContext& rating) {
    if (!rating.young_driver) return std::nullopt;
    if (is_firms_vehicle(rating) && is_one_of(rating.class_of_use, "23"))
        return YOUNG_ADDITIONAL_DRIVER_FACTOR;

    // When the rating has moved to the youngest driver, the age factor already charges for that
    // driver. The move is recognised by the two ages differing.
    const bool rated_on_youngest = rating.rating_age != rating.main_driver_age;
    if (rating.firms_vehicle != 'N' || rated_on_youngest) return std::nullopt;
    return rating.family_cars > 1 || rating.youngest_driver_age < 21
               ? HIGH_RISK_ADDITIONAL_DRIVER_FACTOR
               : YOUNG_ADDITIONAL_DRIVER_FACTOR;
}

void apply_car_value(RatingContext& rating) {
    if (is_third_party_only(rating)) return;
    add_value_charge(rating, by_cover(rating, COMPREHENSIVE_VALUE_CHARGE, FIRE_THEFT_VALUE_CHARGE));
}

// The result refers to constants that last for the whole program, so callers may keep it. A sole
// driver whose sex is neither 'M' nor 'F' gets the spouse factors.
const CoverTables& driver_discount_factors(const Risk& risk) {
    if (is_insured_only(risk) && risk.proposer_sex == 'M') return MAN_ONLY_FACTORS;
    if (is_insured_only(risk) && risk.proposer_sex == 'F') return WOMAN_ONLY_FACTORS;
    return INSURED_AND_SPOUSE_FACTORS;
}

void apply_driver_discount(RatingContext& rating) {
    // The discount tables begin at 23, and the lookup requires a row, so younger drivers must
    // leave here.
    if (rating.rating_age < 23 || !is_insured_or_spouse_only(rating)) return;
    if (rating.main_licence_type != 'F' || rating.other_provisional) return;
    apply_factor_unless_one(rating, BD_DRIVER_DISCOUNT,
                            rating_age_factor(rating, driver_discount_factors(rating)));
}

void apply_tracker_discount(RatingContext& rating) {
    if (!is_third_party_only(rating) && is_fitted(rating, Device::TRACKER))
        apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
}

// The breakdown shows a rounding step, but the premium keeps its pence.
void apply_no_claims_discount(RatingContext& rating) {
    // Leaving early also keeps the rounding step out of the breakdown.
    if (rating.ncd_years == 0) return;
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::NEGATIVE);
    record_step(rating, BD_ROUND);
}

// Needs four bonus years, a rating age of 25 and no more than one claim in 36 months.
void quote_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 4 || rating.rating_age < 25) return;
    if (count_claims(rating, within_months(36)) > 1) return;
    offer_protected_bonus(rating, rating.premium * PROTECTED_BONUS_FACTOR,
                          percent_change(PROTECTED_BONUS_FACTOR));
}

}  // namespace

void rate_orion(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    choose_rating_age(rating);
    check_acceptance(rating);
    // Keeps refused risks out of the rate lookups, whose tables end where acceptance does, at
    // group 20 and age 74.
    if (is_refused(rating)) return;

    const double base = by_cover(rating, COMPREHENSIVE_BASE, FIRE_THEFT_BASE, THIRD_PARTY_BASE);
    start_premium(rating, area_and_group_premium(rating, base, GROUP_FACTORS));
    apply_driver_age(rating);
    apply_class_of_use(rating);
    apply_no_garage_loading(rating);
    if (rating.incidents_declared > 0) orion_conviction_loading(rating);
    apply_left_hand_drive_terms(rating);
    // Kept in a variable because it also decides, further down, whether a protected bonus is
    // quoted.
    const std::optional<double> young_driver_loading = additional_driver_factor(rating);
    apply_factor(rating, BD_ADDITIONAL_DRIVERS, young_driver_loading);
    // The value charge is in pounds, so its place matters: the factors above do not raise it, but
    // the discounts below reduce it.
    apply_car_value(rating);
    apply_driver_discount(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_year_of_make(rating, YEAR_FACTORS);
    apply_tracker_discount(rating);
    apply_no_claims_discount(rating);

    // Quoted from the premium before the minimum and the windscreen charge are applied.
    if (!young_driver_loading) quote_protected_bonus(rating);
    rating.premium = std::max(rating.premium, MINIMUM_PREMIUM);
    if (is_third_party_fire_and_theft(rating) && rating.windscreen == 'Y')
        add_pounds_to_both(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace orion
