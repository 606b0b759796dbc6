/*
 * Holds the checks, the base premium and the group letter loads that both schemes use. The record
 * checks refuse through the shared RatingContext, so a caller must test for refusal before it
 * prices. The letter terms belong before anything that adds to the excess, and the base premium
 * before the letter loads.
 */
#include "raters/zurich/common.hpp"

namespace zurich {
namespace {

bool has_counted_claim(const Risk& risk) {
    return std::ranges::any_of(dated_claims(risk), within_months(36, may_be_fault_fire_or_theft));
}

bool has_conviction_within(const Risk& risk, int months) {
    return std::ranges::any_of(dated_convictions(risk), within_months(months));
}

}  // namespace

void set_group_letter_terms(RatingContext& rating) {
    // Assigns the excess, so whatever was there is lost, and a group with none of the listed
    // letters starts from 0.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    if (group_has(rating, 'G')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
}

void check_record_for_letter_a(RatingContext& rating) {
    refuse_if(rating, has_counted_claim(rating), STATUS_REFER_CLAIMS);
    refuse_if(rating, has_conviction_within(rating, 36), STATUS_REFER_CONVICTIONS);
    refuse_if(rating, any_driver(rating, licensed_under(3)), STATUS_REFER_LICENCE_YEARS);
}

void check_record_for_letters_b_c_t(RatingContext& rating) {
    // Convictions count for 60 months here but for 36 under letter A, while claims count for 36
    // months in both.
    refuse_if(rating, has_conviction_within(rating, 60), STATUS_REFER_CONVICTIONS);
    refuse_if(rating, has_counted_claim(rating), STATUS_REFER_CLAIMS);
}

void zurich_claims_convictions(RatingContext& rating, int claims_allowed) {
    const auto records = dated_claims(rating);
    // One fire or theft claim refuses the risk whatever the allowance. With an allowance of 1, one
    // accident in 36 months passes and two do not.
    refuse_if(
        rating,
        std::ranges::any_of(records, within_months(36, is_fire_or_theft)) ||
            std::ranges::count_if(records, within_months(36, is_not_windscreen)) > claims_allowed,
        STATUS_REFER_CLAIMS);

    // Only the first conviction is looked at.
    if (rating.convictions_count == 0) return;
    // Taking the front record needs at least one conviction, which the return above ensures.
    const Conviction& first = rating.conviction_records.front();
    decline_if_banned_over(rating, first, 0);
    stop_if(rating, !starts_with_any(first.offence_code, "SP,TS"_codes), STATUS_REFER_CONVICTIONS);
}

double zurich_base_premium(RatingContext& rating) {
    const MakeGrid& grid = rating.vehicle_make.starts_with("FORD") ? ZURICH_PREMIUM_GRID_FORD
                                                                   : ZURICH_PREMIUM_GRID_STANDARD;
    // A car of 4 years that is not a Ford, in area 1 and group 1, comes to 411.24 x .92, or about
    // 378.34.
    const double premium = at_group(rating, at_area(rating, grid));
    return premium *
           required_rate(rating, rating.car_age, ZURICH_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE);
}

void apply_group_letter_loads(RatingContext& rating) {
    // The two tests are separate, so a group with both letters is loaded by 1.25 x 1.5 = 1.875.
    if (group_has(rating, 'H'))
        apply_factor_to_both(rating, BD_GROUP_VEHICLE_TERMS, LETTER_H_FACTOR);
    if (group_has(rating, 'I'))
        apply_factor_to_both(rating, BD_GROUP_VEHICLE_TERMS, LETTER_I_FACTOR);
}

bool has_claim_against_bonus(const Risk& risk) {
    return any_claim(risk, within_months(36, is_not_windscreen));
}

}  // namespace zurich
