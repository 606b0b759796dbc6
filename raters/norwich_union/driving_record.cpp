#include "raters/norwich_union/driving_record.hpp"

namespace norwich_union {
namespace {

int points_for(const IncidentRecord& incident, const PointsByYear& points) {
    if (incident.months_ago <= 12) return points.first;
    if (incident.months_ago <= 24) return points.second;
    return incident.months_ago <= 36 ? points.third : 0;
}

}  // namespace

void DrivingRecord::add(const Claim& claim) {
    if (claim.months_ago > 36 || !may_be_fault_fire_or_theft(claim)) return;
    ++claims_;
    if (is_fire_or_theft(claim)) ++fires_and_thefts_;
    claim_points_ += points_for(claim, CLAIM_POINTS);
}

void DrivingRecord::add(const Conviction& conviction) {
    if (conviction.ban_months > (is_drink_driving(conviction) ? 18 : 6))
        refuse(STATUS_DECLINE_DISQUALIFICATION);
    if (is_drink_driving(conviction)) drink_driving_ = &conviction;
    if (conviction.accident == 'Y') convicted_after_accident_ = true;
    if (conviction.ban_months > 0) conviction_points_ += POINTS_PER_BAN;
    score_offence(conviction);
}

// An only claim is not scored beside the conviction that came of it.
int DrivingRecord::total_points() const {
    const bool one_incident = convicted_after_accident_ && risk_.claims_count == 1;
    return conviction_points_ + (one_incident ? 0 : claim_points_);
}

std::optional<SchemeStatus> DrivingRecord::refusal(int group_number) const {
    if (refusal_ || !drink_driving_) return refusal_;

    const DriverRecord& driver = driver_of(risk_, *drink_driving_);
    if (is_firms_vehicle(risk_) || risk_.convictions_count > 1 || group_number > 10 ||
        claim_points_ > 0 || driver.age < 25 || driver.licence_years < 3) {
        return STATUS_REFER_CONVICTIONS;
    }
    return std::nullopt;
}

void DrivingRecord::refuse(SchemeStatus reason) {
    if (!refusal_) refusal_ = reason;
}

void DrivingRecord::score_offence(const Conviction& conviction) {
    const std::string code = base_offence(conviction);
    if (starts_with_any(code, NORWICH_UNION_MINOR_PREFIXES)) {
        const bool lone_accident = conviction.accident == 'Y' && risk_.convictions_count == 1;
        if (!lone_accident && !starts_with_any(code, UNSCORED_PREFIXES))
            conviction_points_ += points_for(conviction, MINOR_OFFENCE_POINTS);
    } else if (code_in_list(code, NORWICH_UNION_REFUSED_OFFENCES)) {
        refuse(STATUS_REFER_CONVICTIONS);
    } else if (code_in_list(code, NORWICH_UNION_MAJOR_OFFENCES)) {
        conviction_points_ += points_for(conviction, MAJOR_OFFENCE_POINTS);
    }
}

double impose_drink_driving_terms(RatingContext& rating, const Conviction& conviction) {
    const int months_since_ban = std::max(conviction.months_ago - conviction.ban_months, 0);
    const double load = rate_lookup(months_since_ban, NORWICH_UNION_BAN_POINTS);
    if (load > 0) {
        rating.endorsement_code = ENDORSEMENT_MAX_ALCOHOL_LEVEL;
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        rating.excess += DRIVING_RECORD_EXCESS;
    }
    return load;
}

}  // namespace norwich_union
