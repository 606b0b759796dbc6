/*
 * Decides whether ABBEY takes a risk, and works out the percentage for its claims and convictions.
 * check_acceptance runs first: it refuses risks and sets the starting excess, endorsement and
 * restriction. abbey_conviction_loading then sums a percentage over claims and convictions, adds
 * to that same excess and may stop the rating. Endorsement and restriction are single fields, so
 * the last rule that fits leaves its code.
 */
#include "raters/abbey/acceptance.hpp"

namespace abbey {
namespace {

void check_high_group(RatingContext& rating) {
    // Assigned, not added, so it must come before the claims and convictions, which add to it: 150
    // for groups 12 and 13, 200 for 14 to 16.
    if (is_comprehensive(rating))
        rating.excess = rate_lookup(rating.group_number, HIGH_GROUP_EXCESSES);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    refuse_if(rating, has_learner(rating) || rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
}

void check_disabilities(RatingContext& rating) {
    const auto is_unacceptable = [](const DriverRecord& driver) {
        // An accepted disability also needs more than two years of both licence and disability;
        // exactly two is refused.
        return driver.disability != 0 &&
               (!number_in_list(driver.disability, ABBEY_ACCEPTED_DISABILITIES) ||
                driver.licence_years <= 2 || driver.disability_years <= 2);
    };
    refuse_if(rating, any_driver(rating, is_unacceptable), STATUS_DECLINE_DISABILITY);
    rating.endorsement_code = ENDORSEMENT_FITNESS_CERTIFICATE;
}

void set_age_terms(RatingContext& rating) {
    if (rating.main_driver_age < 25) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Replaces the restriction from check_high_group as well, since these terms are set last.
    if (rating.group_number > 7 && !is_insured_or_spouse_only(rating) && !rating.young_driver)
        rating.restriction_code = RESTRICTION_DECLARE_UNDER_25;
    if (rating.rating_age > 70) rating.endorsement_code = ENDORSEMENT_MEDICAL_CERTIFICATE;
    if (rating.rating_age < 21) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

Terms claim_terms(const Risk& risk, const Claim& claim) {
    // Under 25 the total of all claims decides, whatever their age, so two claims of 300 both
    // count. From 25 up a claim counts only if it is over 1,500 and at most 36 months old: 1,800
    // loads 25 percent, 2,500 loads 50.
    const bool overlooked = driver_of(risk, claim).age < 25
                                ? risk.claims_total < 501
                                : claim.claim_value <= 1500 || claim.months_ago > 36;
    if (overlooked) return {};
    return claim.claim_value > 2000 ? LARGE_CLAIM_TERMS : CLAIM_TERMS;
}

double claims_loading(RatingContext& rating) {
    double percent = 0;
    for (const Claim& claim : claims(rating)) {
        const Terms terms = claim_terms(rating, claim);
        percent += terms.percent;
        if (is_comprehensive(rating)) rating.excess += terms.excess;
    }
    stop_if(rating, claims(rating).size() > 3, STATUS_REFER_CLAIMS);
    return percent;
}

Terms offence_terms(const Conviction& conviction) {
    for (const OffenceTerms& terms : OFFENCE_TERMS) {
        // Rows are tried in order, so a DR code with a ban of 13 months or more takes the first.
        // With 12 months it falls to the second: 50 percent and 100 of excess if recent.
        if (conviction.ban_months >= terms.least_ban_months &&
            starts_with_any(conviction.offence_code, terms.offences))
            return conviction.months_ago <= 36 ? terms.within_3_years : terms.older;
    }
    return {};
}

double convictions_loading(RatingContext& rating) {
    double percent = 0;
    int minor = 0;
    for (const Conviction& conviction : dated_convictions(rating)) {
        const std::string& code = conviction.offence_code;
        const bool banned = conviction.ban_months > 0;
        refer_if_offence_listed(rating, conviction, REFERRED_OFFENCES);
        stop_if(rating, banned && starts_with_any(code, OFFENCES_DECLINED_WITH_BAN),
                STATUS_DECLINE_DISQUALIFICATION);

        // A recent speeding ban has its own flat loading and skips the rest, so it neither counts
        // as a minor offence nor raises the excess.
        if (banned && is_speeding(conviction) && conviction.months_ago <= 36) {
            percent += SPEEDING_BAN_PERCENT;
            continue;
        }
        if (starts_with_any(code, MINOR_OFFENCES)) ++minor;
        const Terms terms = offence_terms(conviction);
        percent += terms.percent;
        rating.excess += terms.excess;
    }
    stop_if(rating, dated_convictions(rating).size() > 2, STATUS_REFER_CONVICTIONS);
    // The minor loading comes on top of any terms. One minor offence adds nothing, two add 2 * 10
    // = 20.
    return minor > 1 ? percent + minor * MINOR_OFFENCE_PERCENT : percent;
}

}  // namespace

// Needs both the flag on the risk and a driver with a disability recorded. The premium loading
// uses this same test, so it agrees with the checks here.
bool has_disabled_driver(const Risk& risk) {
    return risk.disabled_driver &&
           any_driver(risk, [](const DriverRecord& driver) { return driver.disability != 0; });
}

void check_acceptance(RatingContext& rating) {
    if (rating.group_number >= 12) check_high_group(rating);
    if (has_disabled_driver(rating)) check_disabilities(rating);
    refuse_if(rating, rating.area_char == '0', STATUS_REFER_UNKNOWN_AREA);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 75, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.age >= 50 && lacks_full_licence(driver),
                  STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, rating.year_of_make_number < 70 && !is_third_party_only(rating),
              STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, rating.claims_total > 5000, STATUS_REFER_CLAIMS);
    refuse_if(rating, rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, is_insured_only(rating) && rating.main_licence_type != 'F',
              STATUS_REFER_LICENCE_TYPE);
    refuse_if_over_value_limit(rating, 14'000, 3000, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.self_employed == 'Y' && rating.class_of_use == '1',
              STATUS_SELF_EMPLOYED_USE);
    // Both must fall short: two years of residence pass with two years of no-claims discount.
    refuse_if(rating, min_years_resident(rating) < 3 && rating.ncd_years < 2,
              STATUS_DECLINE_RESIDENCY);
    set_age_terms(rating);
}

double abbey_conviction_loading(RatingContext& rating) {
    // Kept as a separate statement because C++ does not fix which operand of + is evaluated first.
    const double for_claims = claims_loading(rating);  // first, as its referral comes first
    return for_claims + convictions_loading(rating);
}

}  // namespace abbey
