#include "raters/sun_alliance/common.hpp"

namespace sun_alliance {
namespace {

int claim_points(const Risk& risk) {
    int points = 0;
    for (const Claim& claim : claims(risk)) {
        if (may_be_fault_fire_or_theft(claim)) {
            points += whole_lookup(claim.months_ago, BP_CAR_CLAIM_POINTS);
        }
    }
    return points;
}

int ban_points(const Conviction& conviction) {
    if (conviction.ban_months <= 0) return 0;
    if (conviction.offence_code.starts_with("XX")) {
        return whole_lookup(conviction.months_ago, XX_BAN_POINTS);
    }
    const bool long_ban =
        conviction.ban_months > 12 && !starts_with_any(conviction.offence_code, LONG_BAN_EXPECTED);
    return long_ban ? LONG_BAN_POINTS : BAN_POINTS;
}

int offence_points(const Conviction& conviction) {
    for (const OffenceDemerits& row : BP_CAR_OFFENCE_POINTS) {
        if (starts_with_any(conviction.offence_code, row.offences)) {
            return whole_lookup(conviction.months_ago, row.by_months);
        }
    }
    return 0;
}

int conviction_points(RatingContext& rating) {
    const int counted = count_convictions(rating, within_months(60));
    const int serious =
        count_convictions(rating, within_months(60, offence_begins(BP_CAR_SERIOUS_OFFENCES)));
    stop_if(rating, counted > 3 || serious > 1, STATUS_REFER_CONVICTIONS);

    int points = 0;
    for (const Conviction& conviction : convictions(rating)) {
        stop_if(rating, conviction.offence_code.starts_with("UT"), STATUS_REFER_CONVICTIONS);
        if (conviction.months_ago > 60) continue;
        decline_if_banned_over(rating, conviction, 36);
        points += ban_points(conviction) + offence_points(conviction);
    }
    return points;
}

}  // namespace

bool bp_car_conviction_loadings(RatingContext& rating) {
    if (rating.incidents_declared <= 0) return false;

    int points = claim_points(rating) + conviction_points(rating);
    if (rating.ncd_years >= 2) points -= NCD_POINT_CREDIT;
    if (points <= 0) return false;

    stop_if(rating, points > 85, STATUS_REFER_CLAIMS);
    apply_factor(rating, BD_DEMERIT_POINT_LOAD,
                 required_rate(rating, points, BP_CAR_POINTS_FACTORS, NO_RATE_FOR_POINTS));
    return true;
}

}  // namespace sun_alliance
