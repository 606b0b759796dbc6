/*
 * Decides whether a risk is acceptable and supplies price adjustments that more than one scheme
 * uses. nig_acceptance_rules puts the risk through a list of refusals and hands it to
 * nig_incident_rules when an incident has been declared. Some of the predicates serve both that
 * list and the schemes' own checks, so changing one moves several schemes at once. The price
 * helpers read area, group and cover from the rating, so a scheme has to set itself up before
 * calling them.
 */
#include "raters/nig/common.hpp"

namespace nig {
namespace {

// The youngest driver's age counts only while young_driver is set. A main driver of 45 with that
// flag and a youngest age of 19 gives true.
bool has_driver_under_21(const Risk& risk) {
    return risk.main_driver_age < 21 || (risk.young_driver && risk.youngest_driver_age < 21);
}

void nig_incident_rules(RatingContext& rating) {
    // These conditions refer the risk for any declared incident, however old or small, because no
    // date is looked at.
    stop_if(
        rating,
        has_driver_under_21(rating) || rating.main_licence_type != 'F' || rating.other_provisional,
        STATUS_REFER_DRIVER_EXPERIENCE);

    // A claim of exactly 1000 is not costly.
    const auto is_costly = [](const Claim& claim) { return claim.claim_value > 1000; };
    const int recent_claims = count_claims(rating, within_months(36));
    stop_if(rating, any_claim(rating, within_months(36, is_costly)), STATUS_REFER_CLAIMS_COST);
    stop_if(rating, recent_claims > 1, STATUS_REFER_CLAIMS);

    // An offence missing from the accepted list is serious, and is looked for much further back
    // than the 60 months of the count below.
    const auto is_serious = [](const Conviction& conviction) {
        return !code_in_list(base_offence(conviction), NIG_ACCEPTED_OFFENCES);
    };
    const auto coded = coded_convictions(rating);
    stop_if(rating, std::ranges::any_of(coded, within_months(131, is_serious)),
            STATUS_REFER_CONVICTIONS);
    // Claims and convictions share one allowance of two: one claim and one conviction pass, one
    // claim and two convictions make 3 and stop.
    stop_if(rating, recent_claims + std::ranges::count_if(coded, within_months(60)) > 2,
            STATUS_REFER_DRIVER_EXPERIENCE);
}

}  // namespace

void nig_acceptance_rules(RatingContext& rating) {
    const auto is_long_time_learner = [](const DriverRecord& driver) {
        return is_provisional(driver) && driver.licence_years > 2;
    };
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    refuse_if(rating, rating.area_char == '0', STATUS_REFER_UNKNOWN_AREA);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.vehicle_value > 3500,
              STATUS_REFER_VEHICLE_VALUE);
    // Cars over 20 years old are left with third party only cover.
    refuse_if(rating, rating.car_age > 20 && !is_third_party_only(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, group > 15, STATUS_REFER_CAR_GROUP);
    // Every slot after the first is looked at, filled or not.
    refuse_if(rating,
              std::ranges::any_of(std::span(rating.drivers).subspan(1), is_long_time_learner),
              STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, age < 21 && rating.main_occupation.starts_with(YOUNG_LOADED_OCCUPATION),
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, age > 60 && rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    // The two limits look at different people. A main driver of 28 may have group 11 but not 12;
    // if either the main or a flagged young driver is under 21, the limit falls to group 8.
    refuse_if(rating, (age < 30 && group > 11) || (has_driver_under_21(rating) && group > 8),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, is_commercial_vehicle(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    if (rating.incidents_declared > 0) nig_incident_rules(rating);
    refuse_if(rating, is_fire_theft_barred_in_area(rating), STATUS_REFER_COVER_AREA);
}

bool is_commercial_vehicle(const Risk& risk) {
    // A vehicle code beginning with '9' counts as commercial even when is_van says no.
    return is_van(risk) || risk.vehicle_code.starts_with('9');
}

bool is_fire_theft_barred_in_area(const RatingContext& rating) {
    return is_third_party_fire_and_theft(rating) && area_has(rating, '*');
}

// Raises class 1 alone, so classes 2 and 3 are never lifted further by occupation.
bool occupation_raises_use(const RatingContext& rating) {
    return rating.class_of_use == '1' && first_occupation_class(rating).first() == '3';
}

bool is_use_above_class_1(const RatingContext& rating) {
    return is_one_of(rating.class_of_use, "23") || occupation_raises_use(rating);
}

double fire_theft_addition(RatingContext& rating, const TpftAdditions& additions) {
    return is_third_party_fire_and_theft(rating)
               ? rate_lookup(rating.group_number, at_area(rating, additions))
               : 0;
}

double car_year_factor(RatingContext& rating) {
    // Rates are keyed by the year of make number, not by the car's age in years.
    const RateTable factors =
        by_cover(rating, NIG_CAR_YEAR_FACTORS_COMPREHENSIVE, NIG_CAR_YEAR_FACTORS_OTHER);
    return required_rate(rating, rating.year_of_make_number, factors, NO_RATE_FOR_CAR_AGE);
}

void apply_tracker_discount(RatingContext& rating) {
    if (is_fitted(rating, Device::TRACKER)) apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
}

}  // namespace nig
