/*
 * Holds the claims and convictions rules that rate_dominion and rate_dominion_popular both reach
 * when incidents are declared. Claims are tested first, and convictions follow if the risk has a
 * count of them.
 */
#include "raters/dominion/common.hpp"

namespace dominion {
namespace {

void check_claims(RatingContext& rating) {
    const auto counts = within_months(36, may_be_fault);
    for (const Claim& claim : claims(rating)) {
        // One claim that may be fault passes while claims_total is at most 1000 and its driver is
        // 25 or over.
        stop_if(rating,
                counts(claim) && (rating.claims_total > 1000 || driver_of(rating, claim).age < 25),
                STATUS_REFER_CLAIMS);
    }
    stop_if(rating, count_claims(rating, counts) > 1, STATUS_REFER_CLAIMS);
}

bool is_accepted(const Risk& risk, const Conviction& conviction) {
    const std::string offence = offence_of(conviction);
    // Under 25 the offence lists are not consulted, so SP30 passes and TS10 does not, however old.
    if (driver_of(risk, conviction).age < 25) return is_ordinary_speeding(conviction);
    if (offence.starts_with("TS")) return conviction.months_ago < 60;
    return starts_with_any(offence, ACCEPTED_OFFENCES) &&
           !starts_with_any(offence, REFERRED_OFFENCES);
}

void check_convictions(RatingContext& rating) {
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    for (const Conviction& conviction : convictions(rating)) {
        stop_if(rating, !is_accepted(rating, conviction), STATUS_REFER_CONVICTIONS);
    }
    stop_if(rating, convictions(rating).size() > 1, STATUS_REFER_CONVICTIONS);
}

}  // namespace

void dominion_conviction_classes(RatingContext& rating) {
    check_claims(rating);
    if (rating.convictions_count > 0) check_convictions(rating);
}

}  // namespace dominion
