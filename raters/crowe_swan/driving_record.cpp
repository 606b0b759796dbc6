/*
 * Reads the claims and convictions for two callers: acceptance asks whether a young driver's or
 * learner's record rules the risk out, and pricing turns the record into points and decides on no
 * claims bonuses. The points from claims and convictions are summed and looked up as a premium
 * factor and an extra excess, and the scoring may stop the risk on the way. The other questions
 * only read the risk and can be asked in any order. Time windows differ from rule to rule, so a
 * change to one does not carry over to the rest.
 */
#include "raters/crowe_swan/driving_record.hpp"

#include "raters/crowe_swan/rates.hpp"

namespace crowe_swan {
namespace {

// Goes by the main driver, whoever had the claim or conviction.
bool is_young(const Risk& risk) {
    return risk.main_driver_age < 21;
}

// Of the convictions that pass the test, there is at most one, and it is minor.
bool at_most_one_minor(const Risk& risk, auto test) {
    const auto is_serious = [&](const Conviction& conviction) {
        return test(conviction) && !starts_with_any(conviction.offence_code, MINOR_OFFENCES);
    };
    return count_convictions(risk, test) <= 1 && !any_conviction(risk, is_serious);
}

// Last month a theft counted among the claims too.
bool counts_among_claims(const Claim& claim) {
    return IS_RATE_SET_B || !is_theft(claim);
}

// Windscreen claims, claims older than 36 months, and claims that are neither possibly at fault
// nor thefts are passed over before anything is tested or added up, so they cannot stop the risk.
int claim_points(RatingContext& rating) {
    const bool young = is_young(rating);
    int cost = 0;
    int thefts = 0;
    int counted = 0;
    for (const Claim& claim : claims(rating)) {
        if (claim.months_ago > 36 || !is_not_windscreen(claim)) continue;
        if (!may_be_fault(claim) && !is_theft(claim)) continue;

        stop_if(rating, claim.claim_type == 'I', STATUS_REFER_CLAIMS);
        cost += claim.claim_value;
        if (is_theft(claim)) ++thefts;
        // A theft always adds to the cost and the theft count, whether or not it is counted here.
        // One theft and two fault claims count as 2 this month and 3 last month, and 3 is too many
        // when the main driver is under 21.
        if (counts_among_claims(claim)) ++counted;
    }
    stop_if(rating, cost > (young ? 3000 : 10'000), STATUS_REFER_CLAIMS_COST);
    stop_if(rating, thefts > MOST_THEFTS || counted > (young ? 2 : 3), STATUS_REFER_CLAIMS);
    // Thefts score once, however many there were.
    return (thefts > 0 ? THEFT_POINTS : 0) +
           whole_lookup(counted, young ? YOUNG_CLAIM_POINTS : CLAIM_POINTS);
}

int points_of(const Risk& risk, const OffenceClass& row) {
    const int points = is_young(risk) ? row.young : row.otherwise;
    return risk.main_licence_type == 'F' ? points - row.off_for_full_licence : points;
}

// The first row that matches wins, so a longer offence prefix must stand above a shorter one that
// would also match it. An offence in no row scores 0.
int offence_points(const Risk& risk, std::string_view offence) {
    for (const OffenceClass& row : OFFENCE_POINTS) {
        if (starts_with_any(offence, row.offences)) return points_of(risk, row);
    }
    return 0;
}

// The windows narrow from 132 months to 60 and 36. A conviction 70 months old is checked for its
// ban and against the 11-year list only; one 48 months old meets both lists but adds no offence
// points.
int conviction_points(RatingContext& rating) {
    int points = 0;
    for (const Conviction& conviction : convictions_within(rating, 132)) {
        const std::string_view offence = conviction.offence_code;
        decline_if_banned_over(rating, conviction, 12);
        refer_if_offence_listed(rating, conviction, REFERRED_FOR_11_YEARS);
        if (conviction.months_ago > 60) continue;
        refer_if_offence_listed(rating, conviction, REFERRED_FOR_5_YEARS);
        if (conviction.months_ago <= 36) points += offence_points(rating, offence);
    }
    // Drink driving scores over the full 132 months, so it is counted apart from the loop, which
    // scores only the last 36.
    const int drink_driving = count_convictions(
        rating, within_months(132, offence_begins(DRINK_DRIVING_POINTS.offences)));
    stop_if(rating, drink_driving > 1, STATUS_REFER_DRIVER_EXPERIENCE);
    return points + drink_driving * points_of(rating, DRINK_DRIVING_POINTS);
}

bool is_barred_from_intro_ncd_a(const RatingContext& rating) {
    const int age = rating.main_driver_age;
    // 14 is the top group from age 25.
    const int top_group = age < 21 ? TOP_GROUP_UNDER_21 : age < 25 ? TOP_GROUP_UNDER_25 : 14;
    const int largest_claim = age < 21 ? 3000 : age < 25 ? 5000 : 7500;
    const auto is_counted = within_months(36, may_be_fault_fire_or_theft);
    const auto is_too_large = [&](const Claim& claim) {
        return is_counted(claim) && claim.claim_value > largest_claim;
    };

    // One claim within the size limit is allowed: at 23 a claim of 5000 passes and one of 5001
    // bars the bonus. A second counted claim bars it at any size.
    return is_firms_vehicle(rating) || rating.group_number > top_group ||
           (rating.young_driver && rating.youngest_driver_age < 21) ||
           count_claims(rating, is_counted) > 1 || any_claim(rating, is_too_large);
}

// These limits are on the ten-group scale and go by the rating age, where this month's go by the
// main driver's. A single fault claim within 36 months is enough to bar the bonus.
bool is_barred_from_intro_ncd_b(const RatingContext& rating) {
    return rating.group_number > (rating.rating_age < 25 ? 4 : 5) || rating.claims_total > 3000 ||
           any_claim(rating, within_months(36, is_fault));
}

bool is_barred_from_intro_ncd(const RatingContext& rating) {
    return IS_RATE_SET_B ? is_barred_from_intro_ncd_b(rating) : is_barred_from_intro_ncd_a(rating);
}

// Last month a driver under 21 in the first slot held the bonus to the lower rate.
int intro_ncd_age(const RatingContext& rating) {
    const bool on_youngest = IS_RATE_SET_B && has_named_driver_under(rating, 21);
    return on_youngest ? rating.youngest_driver_age : rating.main_driver_age;
}

}  // namespace

// True means the record is not acceptable. Drivers of 25 are included, and one minor conviction is
// tolerated, so a driver of 24 with nothing else against them passes. A PL offence by a
// provisional licence holder counts at any age.
bool crowe_swan_conviction_check(const Risk& risk) {
    const auto is_recent_and_young = within_months(
        36, [&](const IncidentRecord& incident) { return driver_of(risk, incident).age <= 25; });
    const auto is_young_drivers_fault = [&](const Claim& claim) {
        return is_recent_and_young(claim) && is_fault(claim);
    };
    const auto is_learners_offence = [&](const Conviction& conviction) {
        return conviction.offence_code.starts_with("PL") &&
               is_provisional(driver_of(risk, conviction));
    };
    return any_claim(risk, is_young_drivers_fault) ||
           !at_most_one_minor(risk, is_recent_and_young) ||
           any_conviction(risk, within_months(36, is_learners_offence));
}

void crowe_swan_conviction_classes(RatingContext& rating) {
    // Kept as two statements so that the claims are always judged before the convictions; in a
    // single sum C++ would not fix the order of the two calls.
    int points = claim_points(rating);
    points += conviction_points(rating);
    // 34 points still pass and 35 do not.
    stop_if(rating, points > 34, STATUS_REFER_DRIVER_EXPERIENCE);

    apply_factor(rating, BD_CLAIMS_CONVICTIONS, optional_factor(points, POINTS_FACTORS));
    // Adds to the excess settled during acceptance and leaves third party only alone.
    if (!is_third_party_only(rating)) rating.excess += rate_lookup(points, POINTS_EXCESSES);
}

bool earns_enhanced_ncd(const Risk& risk) {
    const auto is_young_drivers = [&](const Claim& claim) {
        return driver_of(risk, claim).age < 25;
    };
    // Exactly one claim is needed: with none there is no lost year to give back, and with two
    // nothing is given. Any claim by a driver under 25 rules it out, however old.
    return risk.main_driver_age >= 25 && !any_claim(risk, is_young_drivers) &&
           count_claims(risk, within_months(12, may_be_fault_fire_or_theft)) == 1;
}

// Reached only when there are no years of bonus to count. Each bar returns 0 percent, so the order
// of the tests does not affect the result.
double crowe_swan_discount_rule(const RatingContext& rating) {
    if (is_one_of(rating.class_of_use, "23") || rating.previous_insurance == 'Y') return 0;
    if (is_barred_from_intro_ncd(rating)) return 0;
    if (any_additional_driver(rating, aged_under(25)) ||
        any_driver(rating, lacks_year_of_full_licence))
        return 0;
    // The test accepts every conviction, so here even old ones count towards the limit of one
    // minor.
    if (!at_most_one_minor(rating, [](const Conviction&) { return true; })) return 0;
    return rate_lookup(intro_ncd_age(rating), INTRO_NCD_BY_AGE);
}

// Only fault claims matter here, so a theft does not stand in the way. Claims are looked at over
// 48 months and convictions over 60.
bool is_record_fit_for_protection(const Risk& risk) {
    return !any_claim(risk, within_months(48, is_fault)) &&
           at_most_one_minor(risk, within_months(60));
}

}  // namespace crowe_swan
