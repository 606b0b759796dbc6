/*
 * Prices and restricts a risk through steps that all read and change one RatingContext. Some steps
 * overwrite what others wrote, so the order of calls matters: set_group_letter_terms assigns the
 * excess that apply_letter_z_terms adds to, and the occupation check and the introductory bonus
 * both write the endorsement code, where the later call wins. Claims and convictions are turned
 * into points, and the total selects a single loading. Rounding to the minimum premium belongs
 * after the factors.
 */
#include "raters/link_motor/common.hpp"

namespace link_motor {
namespace {

// A fault claim bars the bonus up to and including 36 months, but a fire or theft claim marked 'N'
// does so at any age.
bool bars_introductory_ncd(const Claim& claim) {
    return is_fault(claim) ? claim.months_ago <= 36 : claim.fault == 'N' && is_fire_or_theft(claim);
}

// A letter without a case here applies unconditionally. Y needs class 1 or 2, while Z accepts
// whatever is not class 3.
bool occupation_letter_applies(const Risk& risk, char letter) {
    switch (letter) {
        case 'F':
        case 'T': return risk.main_driver_age < 50;
        case 'W':
        case 'B': return risk.main_driver_age < 25;
        case 'Z': return risk.class_of_use != '3';
        case 'Y': return is_one_of(risk.class_of_use, "12");
        default: return true;
    }
}

// A value equal to LARGEST_SMALL_CLAIM is still small. A fault code other than 'Y' or 'N' gets an
// empty table.
RateTable points_by_age(const ClaimPoints& points, const Claim& claim) {
    const bool small = claim.claim_value <= LARGEST_SMALL_CLAIM;
    if (claim.fault == 'Y') return small ? points.small_at_fault : points.large_at_fault;
    if (claim.fault == 'N') return small ? points.small : points.large;
    return {};
}

// The value limit is tested before the 36-month cut, so a large old claim still stops the scheme,
// though windscreen claims escape both. The first claim that counts uses the first scale and the
// rest use the later one: with claims 40, 20 and 10 months old, in that order, the first is
// skipped, the second takes the first scale and the third the later scale.
int claims_points(RatingContext& rating) {
    const ClaimPoints* scale = &FIRST_CLAIM_POINTS;
    int points = 0;
    for (const Claim& claim : claims(rating)) {
        if (is_windscreen(claim)) continue;
        stop_if(rating, claim.claim_value > LARGEST_CLAIM, STATUS_REFER_CLAIMS);
        if (claim.months_ago > 36) continue;

        points += whole_lookup(driver_of(rating, claim).age, points_by_age(*scale, claim));
        scale = &LATER_CLAIM_POINTS;
    }
    return points;
}

int offence_points(RatingContext& rating, const Conviction& conviction) {
    const std::string_view code = conviction.offence_code;

    stop_if(rating, !starts_with_any(code, LINK_OFFENCE_PREFIXES), STATUS_REFER_CONVICTIONS);
    // A provisional driver's conviction is settled here, before the referral list and the 36-month
    // cut, so a learner offence scores at any age.
    if (is_provisional(driver_of(rating, conviction))) {
        return starts_with_any(code, LEARNER_OFFENCES) ? LEARNER_OFFENCE_POINTS : 0;
    }
    refer_if_offence_listed(rating, conviction, REFERRED_OFFENCES);
    if (conviction.months_ago > 36) return 0;

    // The first row with a matching prefix wins, so the order of the rows matters if prefixes
    // overlap.
    for (const ConvictionPoints& points : CONVICTION_POINTS) {
        if (!starts_with_any(code, points.offences)) continue;
        return conviction.months_ago <= 24 ? points.within_24_months : points.within_36_months;
    }
    return 0;
}

}  // namespace

void set_group_letter_terms(RatingContext& rating) {
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    if (group_has(rating, 'H')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
    refuse_if(rating, group_has(rating, 'X'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
}

void check_occupation_age_and_terms(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    refuse_if(rating, occupation.holds('A') && rating.main_driver_age < 25,
              STATUS_REFER_OCCUPATION_AGE);
    if (occupation.holds('C')) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

void apply_comprehensive_discounts(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    apply_factor(rating, BD_CAR_AGE, optional_factor(rating.car_age, CAR_AGE_FACTORS));
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
}

// Each bar returns before any terms are written, so a result of 0 leaves the codes untouched. The
// tiers are tested from youngest up: with a youngest driver of 27 the first test fails and the
// second gives INTRO_NCD, however long the licence has been held.
double grant_introductory_ncd(RatingContext& rating) {
    if (any_claim(rating, bars_introductory_ncd)) return 0;
    if (any_conviction(rating, within_months(60, is_not_speeding))) return 0;
    if (any_driver(rating, is_novice) || any_driver(rating, aged_under(19))) return 0;

    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (has_driver_under_25(rating)) return INTRO_NCD_UNDER_25;
    if (any_driver(rating, aged_under(30)) || any_driver(rating, licensed_under(2)))
        return INTRO_NCD;
    return INTRO_NCD_EXPERIENCED;
}

// There is no break, so when several letters apply, the one latest in the table sets the factor.
// With none, the result is empty.
std::optional<double> occupation_factor(const RatingContext& rating, LetterRateTable factors) {
    const OccupationClass occupation = first_occupation_class(rating);
    std::optional<double> factor;
    for (const RateEntry<char>& entry : factors) {
        const char letter = entry.keys.low;
        if (occupation.holds(letter) && occupation_letter_applies(rating, letter))
            factor = entry.value;
    }
    return factor;
}

bool link_conviction_points(RatingContext& rating) {
    if (rating.incidents_declared == 0) return false;

    int points = claims_points(rating);
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    for (const Conviction& conviction : convictions(rating))
        points += offence_points(rating, conviction);
    // A total of 22 is still accepted and 23 is declined.
    stop_if(rating, points > 22, STATUS_DECLINE_POINTS);

    const double loading = rate_lookup(
        points, rating.ncd_years < 3 ? LOADINGS_UNDER_3_YEARS_NCD : LOADINGS_FROM_3_YEARS_NCD);
    apply_loading_unless_zero(rating, BD_CLAIMS_CONVICTIONS, loading);
    return points >= 5;
}

// The factor applies to every cover, the extra excess to comprehensive only.
void apply_letter_z_terms(RatingContext& rating) {
    if (!group_has(rating, 'Z')) return;
    apply_factor(rating, BD_GROUP_VEHICLE_TERMS, LETTER_Z_FACTOR);
    if (is_comprehensive(rating)) rating.excess += LETTER_Z_EXCESS;
}

void apply_left_hand_drive_loading(RatingContext& rating) {
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
}

void round_to_minimum_premium(RatingContext& rating) {
    // The minimum is compared with the unrounded premium, so a premium lifted to it is rounded as
    // well.
    rating.premium = std::max(rating.premium, for_cover(rating, MINIMUM_PREMIUMS));
    apply_rounding(rating, WHOLE_POUNDS);
}

}  // namespace link_motor
