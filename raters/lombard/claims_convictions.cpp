/*
 * Turns claims and convictions of the last 60 months into points, and the points into a premium
 * factor and, on comprehensive cover, extra excess. lombard_conviction_loadings adds the results
 * of claim_points and conviction_points, both of which hand incidents that rule the risk out to
 * stop_if. Both price an incident through points_for, by the age of the driver concerned and the
 * time since.
 */
#include "raters/lombard/lombard.hpp"
#include "raters/lombard/rates.hpp"

namespace lombard {
namespace {

constexpr int MONTHS_COUNTED = 60;

int points_for(const Risk& risk, const IncidentRecord& incident, const PointsScale& scale) {
    const int age = driver_of(risk, incident).age;
    // The bands include their upper month: an incident of 12 months ago is read from first_year,
    // one of 13 from second_year.
    if (incident.months_ago <= 12) return whole_lookup(age, scale.first_year);
    if (incident.months_ago <= 24) return whole_lookup(age, scale.second_year);
    if (incident.months_ago <= 36) return whole_lookup(age, scale.third_year);
    return whole_lookup(age, scale.older);
}

int claim_points(RatingContext& rating) {
    int counted = 0;
    int points = 0;
    const PointsScale* small_claim_points = &FIRST_SMALL_CLAIM_POINTS;
    for (const Claim& claim : claims_within(rating, MONTHS_COUNTED)) {
        if (!may_be_fault(claim) || is_windscreen(claim)) continue;

        stop_if(rating, is_provisional(driver_of(rating, claim)), STATUS_REFER_CLAIMS);
        ++counted;
        if (claim.claim_value >= LARGE_CLAIM) {
            points += points_for(rating, claim, LARGE_CLAIM_POINTS);
        } else {
            points += points_for(rating, claim, *small_claim_points);
            // Large claims do not move the scale on: small, large, small is priced as first,
            // large, later. The order of the claims therefore matters.
            small_claim_points = &LATER_SMALL_CLAIM_POINTS;
        }
    }
    stop_if(rating, counted > 2, STATUS_REFER_CLAIMS);
    return points;
}

bool is_referred(const Risk& risk, const Conviction& conviction) {
    const DriverRecord& driver = driver_of(risk, conviction);
    if (is_provisional(driver) || conviction.ban_months > 12) return true;
    if (starts_with_any(conviction.offence_code, REFERRED_OFFENCES)) return true;

    // Gives 36 months at 20, 24 at 23 and 12 at 30. With less than two years of NCD the time since
    // the offence does not matter.
    const int months_referred = driver.age < 21 ? 36 : driver.age < 25 ? 24 : 12;
    return is_drink_driving(conviction) &&
           (risk.ncd_years < 2 || conviction.months_ago <= months_referred);
}

int offence_points(const Risk& risk, const Conviction& conviction) {
    // Returns before the doubling below, so a ban does not double drink driving points.
    if (is_drink_driving(conviction)) return points_for(risk, conviction, DRINK_DRIVING_POINTS);

    const bool serious = starts_with_any(conviction.offence_code, CARELESS_OR_LEARNER_OFFENCES);
    const int points = points_for(
        risk, conviction, serious ? CARELESS_OR_LEARNER_OFFENCE_POINTS : OTHER_OFFENCE_POINTS);
    return conviction.ban_months > 0 ? points * 2 : points;
}

// Less the credit for the NCD, which can also cancel the points of claims.
int conviction_points(RatingContext& rating) {
    std::size_t counted = 0;
    int points = 0;
    for (const Conviction& conviction : convictions_within(rating, MONTHS_COUNTED)) {
        stop_if(rating, is_referred(rating, conviction), STATUS_REFER_CONVICTIONS);
        ++counted;
        points += offence_points(rating, conviction);
    }
    stop_if(rating,
            counted > CONVICTION_CREDITS.size() ||
                count_convictions(rating, within_months(MONTHS_COUNTED, is_drink_driving)) > 1,
            STATUS_REFER_DRIVER_EXPERIENCE);
    // Must precede the lookup: counted is unsigned, so at zero counted - 1 would wrap round to a
    // huge index.
    if (counted == 0 || is_refused(rating)) return 0;

    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    return points - whole_lookup(rating.ncd_years, CONVICTION_CREDITS[counted - 1]);
}

}  // namespace

void lombard_conviction_loadings(RatingContext& rating) {
    int points = claim_points(rating);
    points += conviction_points(rating);
    // Judged on the net total: claim points of 12 and a conviction result of -2 give 10, which
    // still passes.
    stop_if(rating, points > 10, STATUS_DECLINE_POINTS);

    if (is_comprehensive(rating)) rating.excess += rate_lookup(points, POINTS_EXCESSES);
    apply_factor(rating, BD_CLAIMS_CONVICTIONS, optional_factor(points, POINTS_FACTORS));
}

}  // namespace lombard
