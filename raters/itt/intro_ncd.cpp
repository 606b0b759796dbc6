// The introductory bonus: from company-car experience, from a first car, or for a clean record.
#include "raters/itt/common.hpp"

namespace itt {
namespace {

// In whole percent.
double itt_company_car_ncd_percent(const Risk& risk) {
    if (risk.company_car_experience != 'Y') return 0;
    if (risk.still_company_car != 'N' || risk.years_since_company_car > 1) return 0;

    const int recent_claims = count_claims(risk, within_months(36, is_fault_fire_or_theft));
    if (recent_claims > 1) return 0;
    // With one claim in the last 36 months, at most two company-car years count: ten years are
    // then looked up as two and give 40 on the comprehensive scale.
    const int years =
        recent_claims == 1 ? std::min(risk.company_car_years, 2) : risk.company_car_years;
    return whole_lookup(years, cover_rates(risk).ncd_scale);
}

bool bars_intro_ncd(const DriverRecord& driver) {
    return is_young_or_inexperienced(driver) || (driver.age > 65 && driver.licence_years < 2);
}

bool record_bars_intro_ncd(const Risk& risk) {
    if (any_claim(risk, is_fire_or_theft) || any_claim(risk, within_months(36, is_fault)))
        return true;

    // The first speeding conviction met is passed over, whatever its age; a second one goes
    // through the same test as any other offence.
    int speedings = 0;
    for (const Conviction& conviction : convictions_within(risk, 60)) {
        if (is_speeding(conviction) && ++speedings == 1) continue;
        // Up to 36 months old, a conviction bars the discount under any code; from there to 60
        // months only the listed codes do.
        if (conviction.months_ago <= 36 ||
            starts_with_any(conviction.offence_code, NO_INTRO_NCD_OFFENCES))
            return true;
    }
    return false;
}

bool earns_second_car_bonus(const Risk& risk) {
    return risk.second_car == 'Y' && risk.current_insurer.starts_with("L&E") &&
           risk.first_car_ncd >= 3;
}

}  // namespace

double itt_intro_ncd_percent(RatingContext& rating, bool has_add_ons) {
    // Set before the first test, so it stands even when the answer is 0. Only the company-car
    // route replaces it.
    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    if (allows_any_driver(rating) || is_firms_vehicle(rating)) return 0;

    // A company-car bonus returns at once, so the limits below on value, age and record apply only
    // to those who did not earn one.
    if (const double percent = itt_company_car_ncd_percent(rating); percent > 0) {
        rating.status = STATUS_NCD_COMPANY_CAR_INTRO;
        rating.endorsement_code = ENDORSEMENT_COMPANY_CAR_DECLARATION;
        return percent;
    }
    if (rating.second_car == 'N' && has_long_gap_in_insurance(rating)) return 0;
    if (rating.vehicle_value > 20'000 || has_add_ons) return 0;
    if (any_driver(rating, bars_intro_ncd)) return 0;
    if (is_sports_group(rating)) {
        if (any_driver(rating, aged_under(35))) return 0;
        rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
    }
    if (record_bars_intro_ncd(rating)) return 0;

    if (is_sports_group(rating)) return cover_rates(rating).sports_group_intro_ncd;
    if (earns_second_car_bonus(rating)) {
        rating.status = STATUS_NCD_SECOND_CAR_INTRO;
        return SECOND_CAR_NCD;
    }
    // From 35 the rate is 40 on either cover; below that, comprehensive gives 30 and the other
    // covers 25.
    return rating.rating_age > 34 ? INTRO_NCD_FROM_35 : cover_rates(rating).intro_ncd;
}

}  // namespace itt
