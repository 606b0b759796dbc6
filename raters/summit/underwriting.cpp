#include "raters/summit/underwriting.hpp"

namespace summit {
namespace {

void check_high_group(RatingContext& rating) {
    const int group = rating.group_number;
    const int least_age = group >= 23 ? 35 : group == 11 || group == 12 ? 30 : 25;

    refuse_if(rating, rating.ncd_years < 4 && group >= 11, STATUS_REFER_NCD_LEVEL);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 2 || lacks_full_licence(driver),
                  STATUS_REFER_LICENCE_TYPE);
    }
}

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 21 || driver.age > 75, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
}

bool is_too_young_for_group(const RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;
    return (age < 22 && group >= 5 && !is_comprehensive(rating)) || (age < 23 && group >= 7) ||
           (age < 25 && group >= 9) || (age < 30 && group >= by_cover(rating, 17, 15));
}

void check_occupation_class(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);

    refuse_if(rating, is_one_of(occupation.first(), "ST") && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation.holds_any("PQ") && is_comprehensive(rating),
              STATUS_REFER_COVER_TYPE);
    if (!occupation.holds_any("LMN")) return;

    const int least_age = occupation.holds('N') ? 35 : occupation.holds('M') ? 30 : 25;
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating,
              rating.main_driver_age < least_age || has_named_driver_under(rating, least_age),
              STATUS_REFER_OCCUPATION_AGE);
}

int disability_points(RatingContext& rating) {
    if (!rating.disabled_driver) return 0;
    int points = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.disability == 0) continue;
        stop_if(rating, !number_in_list(driver.disability, ACCEPTED_DISABILITIES),
                STATUS_DECLINE_DISABILITY);
        points += DISABILITY_POINTS;
    }
    return points;
}

ClaimKind kind_of(const Claim& claim) {
    if (claim.claim_type == 'W') return ClaimKind::WINDSCREEN;
    if (claim.claim_type == 'F') return ClaimKind::FIRE;
    if (claim.claim_type == 'T') return ClaimKind::THEFT;
    if (claim.claim_type == 'I' && claim.fault == 'Y') return ClaimKind::FAULT_INJURY;
    if (claim.claim_type == 'I' && claim.fault == 'N') return ClaimKind::NON_FAULT_INJURY;
    return is_fault(claim) ? ClaimKind::FAULT : ClaimKind::NON_FAULT;
}

int claim_points(RatingContext& rating) {
    int points = 0;
    for (const ClaimPoints& row : CLAIM_POINTS) {
        const auto is_of_kind = [&](const Claim& claim) { return kind_of(claim) == row.kind; };
        const int count = count_claims(rating, within_months(36, is_of_kind));
        stop_if(rating, count > row.most_accepted, STATUS_REFER_CLAIMS);
        points += whole_lookup(count, row.by_number);
    }
    return points;
}

int conviction_points(RatingContext& rating) {
    stop_if(rating, any_conviction(rating, offence_begins(REFERRED_OFFENCES)),
            STATUS_REFER_CONVICTIONS);
    int points = 0;
    for (const OffenceClass& row : OFFENCE_POINTS) {
        const int count =
            count_convictions(rating, within_months(60, offence_begins(row.offences)));
        stop_if(rating, count > row.most_accepted, STATUS_REFER_CONVICTIONS);
        points += count * row.each;
    }
    return points;
}

void apply_claims_cost_terms(RatingContext& rating) {
    int cost = 0;
    for (const Claim& claim : claims_within(rating, 36)) cost += claim.claim_value;
    if (cost <= LARGEST_UNLOADED_CLAIMS_COST) return;
    if (is_comprehensive(rating)) rating.excess += CLAIMS_COST_EXCESS;
    apply_factor(rating, BD_CLAIMS_COST_LOAD, CLAIMS_COST_FACTOR);
}

}  // namespace

void check_acceptance(RatingContext& rating) {
    if (rating.group_number >= 7) check_high_group(rating);
    check_drivers(rating);
    refuse_if(rating, rating.main_driver_age < 19 && is_comprehensive(rating),
              STATUS_REFER_AGE_COVER);
    refuse_if(rating, is_one_of(rating.area_char, "0R"), STATUS_REFER_RATING_AREA);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if_over_value_limit(rating, 50'000, 2000);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.claims_total > 7500, STATUS_REFER_CLAIMS_COST);
    refuse_if(rating, rating.group_number > 29, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, is_for_named_drivers(rating, 5), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, starts_with_any(rating.main_occupation, DECLINED_OCCUPATIONS),
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, is_three_wheeler(rating) || is_sports_car(rating),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, is_too_young_for_group(rating), STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.young_driver && rating.family_cars >= 2,
              STATUS_REFER_CARS_DRIVERS_AGE);
    check_occupation_class(rating);
}

void summit_claims_convictions(RatingContext& rating) {
    int points = whole_lookup(rating.group_number, GROUP_POINTS);
    points += disability_points(rating);
    points += claim_points(rating);
    points += conviction_points(rating);
    apply_claims_cost_terms(rating);

    stop_if(rating, points > 50, STATUS_REFER_DRIVER_EXPERIENCE);
    if (is_comprehensive(rating)) rating.excess += rate_lookup(points, DEMERIT_EXCESSES);
    apply_factor(rating, BD_DEMERIT_POINT_LOAD, optional_factor(points, DEMERIT_FACTORS));
}

}  // namespace summit
