/*
 * Works out the base premium and scores the driving record for the Bishopsgate schemes. The
 * premium is a base amount multiplied by factors for area, car group and age, from a set chosen by
 * cover, and the car age factor follows once rating has started. Claims and convictions are turned
 * separately into points or a refusal, then added and held to a common limit. The assessment only
 * reads the risk, so the caller must act on the refusal or charge for the points.
 */
#include "raters/bishopsgate/common.hpp"

namespace bishopsgate {
namespace {

const CoverFactors& cover_factors(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_FACTORS, OTHER_COVER_FACTORS);
}

DrivingRecord assess_claims(const Risk& risk) {
    int counted = 0;
    int by_under_21 = 0;
    int thefts = 0;
    for (const Claim& claim : claims(risk)) {
        // A claim of exactly 36 months still counts.
        if (claim.months_ago > 36 || !may_be_fault_fire_or_theft(claim)) continue;
        ++counted;
        if (driver_of(risk, claim).age < 21) ++by_under_21;
        if (is_theft(claim)) ++thefts;
    }
    // Two claims by drivers under 21 refer the risk, as do three thefts, whatever the points would
    // be.
    if (by_under_21 > 1 || thefts > 2) return {.refusal = STATUS_REFER_CLAIMS};
    return {.points = whole_lookup(counted, BISHOPSGATE_CLAIM_POINTS)};
}

// The court's points, not the scheme's.
int penalty_points_of_beginners(const Risk& risk) {
    int points = 0;
    for (const Conviction& conviction : dated_convictions(risk)) {
        const DriverRecord& driver = driver_of(risk, conviction);
        // The sum is pooled over the policy, not kept per driver: two beginners with 2 points each
        // make 4, which is over the limit of 3 in assess_convictions.
        if (driver.age < 21 || lacks_full_licence(driver)) points += conviction.points;
    }
    return points;
}

// The first list that matches decides, so the order runs from grave to slight. Speeding is left to
// the end, where a ban lifts it from 2 points to 7, and an offence matched nowhere scores 0.
int offence_points(const Conviction& conviction) {
    const std::string code = base_offence(conviction);
    if (starts_with_any(code, PREFIXES_10)) return 10;
    if (code_in_list(code, BISHOPSGATE_OFFENCES_8)) return 8;
    if (starts_with_any(code, PREFIXES_7)) return 7;
    if (starts_with_any(code, PREFIXES_6)) return 6;
    if (code_in_list(code, BISHOPSGATE_OFFENCES_4)) return 4;
    if (code_in_list(code, BISHOPSGATE_OFFENCES_3)) return 3;
    if (code_in_list(code, BISHOPSGATE_OFFENCES_2)) return 2;
    if (is_speeding(conviction)) return conviction.ban_months > 0 ? 7 : 2;
    return 0;
}

DrivingRecord assess_convictions(const Risk& risk) {
    constexpr DrivingRecord REFERRED{.refusal = STATUS_REFER_CONVICTIONS};
    const auto count_in_five_years = [&](CodeList offences) {
        return count_convictions(risk, within_months(60, offence_begins(offences)));
    };
    if (penalty_points_of_beginners(risk) > 3) return REFERRED;
    if (count_in_five_years("UT2,UT3"_codes) > 0) return REFERRED;
    // One of these is tolerated and the second refers; for the DR and DD families below, it is the
    // third.
    if (count_in_five_years("UT1,UT4"_codes) > 1) return REFERRED;
    if (count_in_five_years("DR,DD"_codes) > 2) return REFERRED;

    int total = 0;
    for (const Conviction& conviction : convictions_within(risk, 60)) {
        const int points = offence_points(conviction);
        if (driver_of(risk, conviction).age < 21 && points >= 4) return REFERRED;
        // Lesser offences drop out after 36 months, but those of 6 points or more count for the
        // full 60. Speeding 40 months ago adds nothing without a ban, and 7 with one.
        if (conviction.months_ago <= 36 || points >= 6) total += points;
    }
    return {.points = total};
}

}  // namespace

double bishopsgate_base_premium(RatingContext& rating, const BaseAmounts& base, int age, char sex) {
    const CoverFactors& factors = cover_factors(rating);
    // Young women have their own age table up to 24; from 25 the sex makes no difference.
    const RateTable age_factors = sex == 'F' && age < 25 ? factors.young_woman_age : factors.age;

    double premium = by_cover(rating, base.comprehensive, base.other);
    // An area without a factor is priced at 1.0, whereas the group and the age must have a rate.
    premium *= rate_lookup(rating.area_char, factors.area, 1.0);
    premium *= required_rate(rating, rating.group_number, factors.group, NO_RATE_FOR_GROUP);
    premium *= required_rate(rating, age, age_factors, NO_RATE_FOR_DRIVER_AGE);
    return round_to_step(premium, WHOLE_POUNDS);
}

void start_from_base_premium(RatingContext& rating, double premium) {
    record_note(rating, BD_ECONOMY_RATE_NOTE);
    start_premium(rating, premium);
    apply_factor(rating, BD_CAR_AGE,
                 optional_factor(rating.car_age, cover_factors(rating).car_age));
}

void set_occupation_endorsement(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (occupation.holds('T')) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (occupation.holds('Q')) rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

bool is_too_old_for_cover(const Risk& risk) {
    return risk.car_age > 20 && !is_third_party_only(risk);
}

bool has_claim_against_bonus(const Risk& risk) {
    return any_claim(risk, within_months(36, is_fault_fire_or_theft));
}

DrivingRecord assess_driving_record(const Risk& risk) {
    if (risk.incidents_declared <= 0) return {};

    const DrivingRecord of_claims = assess_claims(risk);
    // A refusal over claims is returned before the convictions are looked at, so its status is the
    // one reported.
    if (of_claims.refusal) return of_claims;
    const DrivingRecord of_convictions = assess_convictions(risk);
    if (of_convictions.refusal) return of_convictions;

    const int points = of_claims.points + of_convictions.points;
    if (points > MOST_POINTS) return {points, STATUS_REFER_DRIVER_EXPERIENCE};
    return {.points = points};
}

}  // namespace bishopsgate
