// The points for claims and convictions, and the loading that they bring.
#include "raters/als/common.hpp"

namespace als {
namespace {

// Counts claims less than 36 months old. At 30, one claim of 900 scores 0 and one of 1,200 scores
// 2.
int claim_points(RatingContext& rating) {
    int recent = 0;
    int thefts = 0;
    int total = 0;
    for (const Claim& claim : claims(rating)) {
        if (claim.months_ago >= 36) continue;
        ++recent;
        if (is_theft(claim)) ++thefts;
        total += claim.claim_value;
    }
    if (recent == 0) return 0;

    const int age = rating.main_driver_age;
    const bool one_small_claim = recent == 1 && total <= SMALL_CLAIMS_TOTAL;
    stop_if(rating, recent > 2 || thefts > 1 || total > LARGEST_CLAIMS_TOTAL, STATUS_REFER_CLAIMS);
    // ALS_CLAIM_POINTS_MORE starts at 21, so younger drivers must stop here unless they have one
    // small claim.
    stop_if(rating, age < 21 && !one_small_claim, STATUS_REFER_CLAIMS);
    return whole_lookup(age, one_small_claim ? ALS_CLAIM_POINTS_ONE : ALS_CLAIM_POINTS_MORE);
}

// Codes match by prefix and the first group wins, so CU2 must stay ahead of CU: it scores 1 when
// recent, not 2. A code in no group scores 0.
int offence_points(const Conviction& conviction) {
    for (const OffenceGroup& group : OFFENCE_GROUPS) {
        if (!starts_with_any(conviction.offence_code, group.offences)) continue;
        return conviction.months_ago <= 36 ? group.points_within_3_years
                                           : group.points_within_5_years;
    }
    return 0;
}

int conviction_points(RatingContext& rating) {
    int points = 0;
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        const std::string_view code = conviction.offence_code;
        decline_if_banned_over(rating, conviction, 12);
        // Follows the ban test, so a long ban still declines a lone offence of these kinds.
        if (rating.convictions_count == 1 && starts_with_any(code, FREE_WHEN_ALONE_OFFENCES)) break;
        refer_if_offence_listed(rating, conviction, REFERRED_OFFENCES);
        points += offence_points(conviction);
    }
    return points;
}

RateTable points_loadings(int age) {
    if (age < 21) return ALS_POINTS_LOADING_UNDER_21;
    return age < 25 ? ALS_POINTS_LOADING_21_TO_24 : ALS_POINTS_LOADING_FROM_25;
}

}  // namespace

void als_claims_convictions(RatingContext& rating) {
    int points = claim_points(rating);  // first, as its referral comes first
    points += conviction_points(rating);
    // Replaces any endorsement set earlier, even if the points bring no loading.
    if (rating.convictions_count > 0) rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    // The table for drivers from 25 starts at 2 points, so a single point would find no rate.
    // Above its last row, 10 points, the scheme ends in NO_RATE_FOR_POINTS.
    if (points < 2) return;

    const RateTable loadings = points_loadings(rating.main_driver_age);
    apply_loading(rating, BD_CLAIMS_CONVICTIONS,
                  required_rate(rating, points, loadings, NO_RATE_FOR_POINTS));
}

}  // namespace als
