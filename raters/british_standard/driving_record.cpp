/*
 * Turns claims and convictions into points, then the points into an extra excess and a loading.
 * The two scoring functions fill one DrivingRecord, whose counts decide whether it is forgiven;
 * that test comes before the limits on points and thefts. Offences can refer or decline the case
 * while they are being scored.
 */
#include "raters/british_standard/driving_record.hpp"

#include "raters/british_standard/rates.hpp"

namespace british_standard {
namespace {

struct DrivingRecord {
    int points = 0;
    int claims = 0, thefts = 0;  // the claims that score, and the thefts among them
    int minor_convictions = 0, other_convictions = 0;
};

void score_claims(const Risk& risk, DrivingRecord& record) {
    for (const Claim& claim : claims(risk)) {
        // A claim of exactly 36 months still scores. Skipped claims enter neither the points nor
        // the counts.
        if (claim.months_ago > 36 || !is_not_windscreen(claim)) continue;
        if (!may_be_fault_fire_or_theft(claim)) continue;
        record.points += whole_lookup(claim.months_ago, CLAIM_POINTS);
        ++record.claims;
        if (is_theft(claim)) ++record.thefts;
    }
}

// A ban makes an offence one degree graver.
void score_convictions(RatingContext& rating, DrivingRecord& record) {
    for (const Conviction& conviction : convictions(rating)) {
        const std::string_view code = conviction.offence_code;
        // These two tests stand before the 60 month cut-off, so an older offence can still refer
        // or decline.
        refer_if_offence_listed(rating, conviction, REFERRED_OFFENCES);
        decline_if_banned_over(rating, conviction, 18);
        if (conviction.months_ago > 60) continue;

        const bool banned = conviction.ban_months > 0;
        const bool moderate = starts_with_any(code, MODERATE_OFFENCES);
        // With a ban, a moderate offence scores as serious, and one in neither list scores as
        // moderate.
        const bool serious = starts_with_any(code, SERIOUS_OFFENCES) || (moderate && banned);
        const bool minor = !serious && !moderate && !banned;
        const RateTable points = serious ? SERIOUS_POINTS : minor ? MINOR_POINTS : MODERATE_POINTS;
        record.points += whole_lookup(conviction.months_ago, points);
        ++(minor ? record.minor_convictions : record.other_convictions);
    }
}

// One claim alone, or up to two minor convictions alone.
bool is_forgiven(const DrivingRecord& record) {
    if (record.other_convictions > 0) return false;
    // Two minor convictions without a claim are forgiven, and so is an empty record; one claim
    // with one minor conviction is not.
    return record.claims == 0 ? record.minor_convictions < 3
                              : record.claims == 1 && record.minor_convictions == 0;
}

}  // namespace

void british_standard_claims_convictions(RatingContext& rating) {
    DrivingRecord record;
    score_claims(rating, record);
    score_convictions(rating, record);
    if (is_forgiven(record)) return;

    stop_if(rating, record.points > MOST_POINTS || record.thefts > 2,
            STATUS_REFER_DRIVER_EXPERIENCE);
    rating.excess += rate_lookup(record.points, POINTS_EXCESSES);
    if (record.points > 0) apply_loading(rating, BD_CLAIMS_CONVICTIONS, record.points);
}

}  // namespace british_standard
