// Questions about the claims and convictions.
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <string>

#include "lib/text/rate_table.hpp"
#include "rating/risk.hpp"
#include "rating/scheme.hpp"

// The records in order, up to the first that names no driver.

inline std::span<const Claim> claims(const Risk& risk) {
    const auto& records = risk.claim_records;
    return {records.begin(), std::ranges::find(records, false, &Claim::present)};
}

inline std::span<const Conviction> convictions(const Risk& risk) {
    const auto& records = risk.conviction_records;
    return {records.begin(), std::ranges::find(records, false, &Conviction::present)};
}

// Some insurers read on to the first record that has no date instead.

inline std::span<const Claim> dated_claims(const Risk& risk) {
    const auto& records = risk.claim_records;
    return {records.begin(), std::ranges::find(records, false, &Claim::dated)};
}

inline std::span<const Conviction> dated_convictions(const Risk& risk) {
    const auto& records = risk.conviction_records;
    return {records.begin(), std::ranges::find(records, false, &Conviction::dated)};
}

// And some stop at the first conviction that has no offence code.
inline std::span<const Conviction> coded_convictions(const Risk& risk) {
    const std::span<const Conviction> records = convictions(risk);
    const auto lacks_code = [](const Conviction& record) { return is_blank(record.offence_code); };
    return {records.begin(), std::ranges::find_if(records, lacks_code)};
}

bool any_claim(const Risk& risk, auto test) {
    return std::ranges::any_of(claims(risk), test);
}

bool any_conviction(const Risk& risk, auto test) {
    return std::ranges::any_of(convictions(risk), test);
}

int count_claims(const Risk& risk, auto test) {
    return static_cast<int>(std::ranges::count_if(claims(risk), test));
}

int count_convictions(const Risk& risk, auto test) {
    return static_cast<int>(std::ranges::count_if(convictions(risk), test));
}

// Tests for the four above. "Within 36 months" takes in the 36th; for "under 36" ask for 35.

constexpr auto within_months(int months) {
    return [months](const IncidentRecord& incident) { return incident.months_ago <= months; };
}

constexpr auto within_months(int months, auto test) {
    return [=](const auto& incident) { return incident.months_ago <= months && test(incident); };
}

// The claims and the convictions of the last so many months, in order, up to the first record that
// names no driver.
inline auto claims_within(const Risk& risk, int months) {
    return claims(risk) | std::views::filter(within_months(months));
}

inline auto convictions_within(const Risk& risk, int months) {
    return convictions(risk) | std::views::filter(within_months(months));
}

// The same, up to the first conviction that has no date.
inline auto dated_convictions_within(const Risk& risk, int months) {
    return dated_convictions(risk) | std::views::filter(within_months(months));
}

inline bool is_fault(const Claim& claim) {
    return claim.fault == 'Y';
}

// Also when the fault was left unanswered.
inline bool may_be_fault(const Claim& claim) {
    return claim.fault != 'N';
}

inline bool is_theft(const Claim& claim) {
    return claim.claim_type == 'T';
}

inline bool is_windscreen(const Claim& claim) {
    return claim.claim_type == 'W';
}

inline bool is_not_windscreen(const Claim& claim) {
    return !is_windscreen(claim);
}

inline bool is_fire_or_theft(const Claim& claim) {
    return claim.claim_type == 'F' || claim.claim_type == 'T';
}

inline bool is_fault_or_theft(const Claim& claim) {
    return is_fault(claim) || is_theft(claim);
}

inline bool is_fault_fire_or_theft(const Claim& claim) {
    return is_fault(claim) || is_fire_or_theft(claim);
}

inline bool may_be_fault_fire_or_theft(const Claim& claim) {
    return may_be_fault(claim) || is_fire_or_theft(claim);
}

inline bool is_speeding(const Conviction& conviction) {
    return conviction.offence_code.starts_with("SP");
}

inline bool is_not_speeding(const Conviction& conviction) {
    return !is_speeding(conviction);
}

inline bool is_drink_driving(const Conviction& conviction) {
    return conviction.offence_code.starts_with("DR");
}

constexpr auto offence_begins(CodeList beginnings) {
    return [beginnings](const Conviction& conviction) {
        return starts_with_any(conviction.offence_code, beginnings);
    };
}

// A conviction whose ban ran longer than so many months declines the risk at once; over 0 declines
// any ban.
inline void decline_if_banned_over(RatingContext& rating, const Conviction& conviction,
                                   int months) {
    stop_if(rating, conviction.ban_months > months, STATUS_DECLINE_DISQUALIFICATION);
}

// A conviction for an offence that begins as one of the list refers the risk at once.
inline void refer_if_offence_listed(RatingContext& rating, const Conviction& conviction,
                                    CodeList referred) {
    stop_if(rating, starts_with_any(conviction.offence_code, referred), STATUS_REFER_CONVICTIONS);
}

// No conviction, or just one for speeding.
inline bool has_nearly_clean_licence(const Risk& risk) {
    return risk.convictions_count == 0 ||
           (risk.convictions_count == 1 && is_speeding(risk.conviction_records[0]));
}

// Within so many months, anything more than a single conviction for speeding.
inline bool exceeds_one_speeding_conviction(const Risk& risk, int months) {
    return any_conviction(risk, within_months(months, is_not_speeding)) ||
           count_convictions(risk, within_months(months)) > 1;
}

struct OffencePoints {
    int points;
    CodeList offences;  // their beginnings
};

// Those of the first row that lists the offence.
inline std::optional<int> find_offence_points(const Conviction& conviction,
                                              std::span<const OffencePoints> table) {
    for (const OffencePoints& row : table) {
        if (starts_with_any(conviction.offence_code, row.offences)) return row.points;
    }
    return std::nullopt;
}

// The court's points, of all drivers together.
inline int penalty_points_within(const Risk& risk, int months) {
    int points = 0;
    for (const Conviction& conviction : convictions_within(risk, months))
        points += conviction.points;
    return points;
}

inline const DriverRecord& driver_of(const Risk& risk, const IncidentRecord& incident) {
    return risk.drivers[incident.driver_slot];
}

inline bool belongs_to(const IncidentRecord& incident, const DriverRecord& driver) {
    return incident.driver_slot == driver.slot;
}

// Aiding, causing or inciting an offence (a last digit of 2, 4 or 6) rates as the offence itself.
inline std::string base_offence(const Conviction& conviction) {
    std::string code = conviction.offence_code;
    if (is_one_of(char_at(code, 3), "246")) code[3] = '0';
    return code;
}
