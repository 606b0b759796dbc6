// The loading for claims and convictions, and the record that earns the introductory discount.
#include "raters/provident/common.hpp"

namespace provident {
namespace {

// Both limits are inclusive: with CLAIM_POINTS a claim of 36 months ago scores 15, one of 37 or of
// 60 months scores 8, and one of 61 nothing.
int points_by_date(const IncidentRecord& incident, const IncidentPoints& points) {
    if (incident.months_ago > 60) return 0;
    return incident.months_ago <= 36 ? points.recent : points.older;
}

int claim_points(RatingContext& rating) {
    // Counted before any scoring, so two such claims in 60 months go on to be scored and a third
    // refers the risk.
    stop_if(rating, count_claims(rating, within_months(60, may_be_fault_fire_or_theft)) > 2,
            STATUS_REFER_CLAIMS);
    int points = 0;
    for (const Claim& claim : claims(rating)) {
        if (may_be_fault_fire_or_theft(claim)) points += points_by_date(claim, CLAIM_POINTS);
    }
    return points;
}

// An offence that is on both lists scores twice.
int offence_points(RatingContext& rating) {
    if (rating.convictions_count == 0) return 0;
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    int points = 0;
    for (const Conviction& conviction : convictions(rating)) {
        const std::string& code = conviction.offence_code;
        refer_if_offence_listed(rating, conviction, PROVIDENT_REFER_OFFENCES);
        // A code beginning MS4 matches MS4 here and MS below, so a recent one scores 20 + 10 = 30
        // points.
        if (starts_with_any(code, PROVIDENT_MAJOR_OFFENCES))
            points += points_by_date(conviction, MAJOR_OFFENCE_POINTS);
        if (starts_with_any(code, PROVIDENT_MINOR_OFFENCES))
            points += points_by_date(conviction, MINOR_OFFENCE_POINTS);
    }
    return points;
}

// Allows one fire or theft, one non-fault claim, and fault claims over a year old.
bool earns_introductory_discount(const Risk& risk, bool (*counts_as_fire_or_theft)(const Claim&)) {
    if (any_additional_driver(risk, aged_under(21)) || any_driver(risk, is_novice)) return false;

    int fire_or_theft = 0;
    int non_fault = 0;
    for (const Claim& claim : claims(risk)) {
        // The caller's test is asked first. A claim it turns down is sorted by fault alone, which
        // is how a blameless fire or theft reaches non_fault for LADY DRIVA.
        if (counts_as_fire_or_theft(claim)) {
            ++fire_or_theft;
        } else if (!may_be_fault(claim)) {
            ++non_fault;
        } else if (claim.months_ago <= 12) {
            return false;
        }
    }
    // One speeding conviction passes if it is over 12 months old; a second bars the discount
    // whatever its age.
    return fire_or_theft <= 1 && non_fault <= 1 &&
           !any_conviction(risk, offence_begins(PROVIDENT_INTRO_BAR_OFFENCES)) &&
           !any_conviction(risk, within_months(12)) && count_convictions(risk, is_speeding) <= 1;
}

}  // namespace

double provident_claims_convictions(RatingContext& rating) {
    if (rating.incidents_declared == 0) return 0;
    int points = claim_points(rating);
    points += offence_points(rating);
    // The table starts at 17, so lower totals must leave before the look-up. One recent claim (15)
    // costs nothing, a recent and an older one (15 + 8 = 23) cost 25 percent, and 60 points or
    // more have no rate.
    if (points <= 16) return 0;
    return required_rate(rating, points, LOADINGS_BY_POINTS, NO_RATE_FOR_POINTS);
}

bool provident_driver_rule(const Risk& risk) {
    return earns_introductory_discount(risk, is_fire_or_theft);
}

// LADY DRIVA counts a blameless fire or theft among the non-fault claims.
bool provident_lady_driver_rule(const Risk& risk) {
    return earns_introductory_discount(
        risk, [](const Claim& claim) { return is_fire_or_theft(claim) && may_be_fault(claim); });
}

}  // namespace provident
