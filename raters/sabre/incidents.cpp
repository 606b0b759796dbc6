/*
 * Turns one driver's claims and convictions into a percentage load, and judges whether the record
 * of a whole risk is clean. sabre_conviction_loading adds up three helpers, which read the
 * incidents from the shared RatingContext and can stop the rating as well as return a load.
 * has_clean_record stands apart and needs only the Risk.
 */
#include "raters/sabre/incidents.hpp"

#include "raters/sabre/rates.hpp"

namespace sabre {
namespace {

int claims_load(RatingContext& rating, const DriverRecord& driver) {
    int thefts = 0;
    int accidents = 0;
    for (const Claim& claim : claims_within(rating, 35)) {
        if (!belongs_to(claim, driver) || !may_be_fault(claim)) continue;
        if (is_theft(claim)) ++thefts;
        if (claim.claim_type == 'A') ++accidents;
    }
    stop_if(rating, (thefts > 1 && !is_third_party_only(rating)) || accidents > 3,
            STATUS_REFER_CLAIMS);
    // Thefts load once however many there are, accidents by their number: one theft and two
    // accidents give 20 + 20 = 40.
    return (thefts > 0 ? THEFT_LOAD : 0) + whole_lookup(accidents, ACCIDENT_LOADS);
}

// Anybody's ban loads every driver, once.
int disqualification_load(RatingContext& rating) {
    for (const Conviction& conviction : convictions(rating)) {
        decline_if_banned_over(rating, conviction, 36);
        if (conviction.ban_months > 0 && conviction.months_ago < 36 &&
            !is_drink_driving(conviction))
            return DISQUALIFICATION_LOAD;
    }
    return 0;
}

int offences_load(RatingContext& rating, const DriverRecord& driver) {
    int speeding = 0;
    int dangerous = 0;
    int drink = 0;
    int load = 0;
    for (const Conviction& conviction : coded_convictions(rating)) {
        const std::string& code = conviction.offence_code;
        // Tested before the driver filter, so a UT code of anyone on the policy refers the risk,
        // and for 60 months rather than 36.
        stop_if(rating, code.starts_with("UT") && conviction.months_ago <= 60,
                STATUS_REFER_CONVICTIONS);
        if (!belongs_to(conviction, driver) || conviction.months_ago > 36) continue;

        refer_if_offence_listed(rating, conviction, REFERRED_OFFENCES);
        if (code.starts_with("DD")) ++dangerous;
        if (is_drink_driving(conviction)) ++drink;
        if (is_speeding(conviction)) ++speeding;

        // A code without an entry adds 0. The running speeding count makes the extra load grow:
        // four speeding convictions add 0, 0, 10 and 20, so 30 in all.
        load += find_offence_points(conviction, OFFENCE_LOADS).value_or(0);
        // From the third speeding offence on, a conviction of any kind brings the extra load.
        load += REPEATED_SPEEDING_LOAD * std::max(speeding - 2, 0);
    }
    stop_if(rating, dangerous > 1 || drink > 1, STATUS_REFER_CONVICTIONS);
    return load;
}

bool is_recently_ended_ban(const Conviction& conviction) {
    // Counted from the end of the ban: a 12-month ban given 70 months ago ended 58 months ago and
    // still counts.
    const int months_since_ban = conviction.months_ago - conviction.ban_months;
    return conviction.ban_months > 0 && months_since_ban >= 0 && months_since_ban < 60;
}

}  // namespace

int sabre_conviction_loading(RatingContext& rating, const DriverRecord& driver) {
    // One after the other, since the first to refer gives the reason.
    int load = claims_load(rating, driver);
    load += disqualification_load(rating);
    load += offences_load(rating, driver);
    return load;
}

bool has_clean_record(const Risk& risk) {
    // A fire or theft claim spoils the record at any age, other claims only within the 24-month
    // test.
    return !any_claim(risk, is_fire_or_theft) && !any_claim(risk, within_months(24)) &&
           !any_conviction(risk, is_recently_ended_ban) &&
           !exceeds_one_speeding_conviction(risk, 36);
}

}  // namespace sabre
