/*
 * Works out the price and the acceptance and loading tests that both schemes share.
 * iron_trades_factors takes a base amount for the cover through factors for group, area and age,
 * and start_from_base_premium then opens the breakdown with the result and applies the age of the
 * car. The tests only answer yes or no, except the one on occupation and use, which writes its
 * outcome to the context. The lookups read the rating age from the context, so a scheme must
 * settle that age before it calls for a price.
 */
#include "raters/iron_trades/common.hpp"

#include <cmath>

namespace iron_trades {
namespace {

double group_factor(RatingContext& rating) {
    const RateTable factors =
        by_cover(rating, IRON_TRADES_GROUP_FACTORS_COMPREHENSIVE, IRON_TRADES_GROUP_FACTORS_OTHER);
    return required_rate(rating, rating.group_number, factors, NO_RATE_FOR_GROUP);
}

double area_factor(const RatingContext& rating) {
    return rate_lookup(
        rating.area_char,
        by_cover(rating, IRON_TRADES_AREA_FACTORS_COMPREHENSIVE, IRON_TRADES_AREA_FACTORS_OTHER),
        1.0);
}

double high_group_factor(const RatingContext& rating) {
    // Group 16 in area 4 without comprehensive cover takes 1.1. Group 11 is not in the table and
    // keeps 1.
    if (is_comprehensive(rating) || rating.area_number < 2) return 1;
    return find_rate(rating.group_number, HIGH_GROUP_FACTORS).value_or(1);
}

// Ages 17 to 36 are rated by car group within an age band, and from 37 on by age alone. The bands
// leave no gap, so the last lookup is reached only from 37 up.
double age_factor(RatingContext& rating) {
    if (rating.rating_age < 17) return 1;
    for (const YoungGroupFactors& band : IRON_TRADES_YOUNG_GROUP_FACTORS) {
        if (!band.ages.holds(rating.rating_age)) continue;
        return required_rate(rating, rating.group_number,
                             by_cover(rating, band.comprehensive, band.other), NO_RATE_FOR_GROUP);
    }
    const RateTable factors =
        by_cover(rating, IRON_TRADES_AGE_FACTORS_COMPREHENSIVE, IRON_TRADES_AGE_FACTORS_OTHER);
    return required_rate(rating, rating.rating_age, factors, NO_RATE_FOR_DRIVER_AGE);
}

}  // namespace

// Class Q is accepted by this test and only sets the endorsement.
void check_occupation_and_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    refuse_if(rating,
              (occupation == '2' && use == '1') || (occupation == '3' && is_one_of(use, "12")) ||
                  (occupation == 'S' && is_business_use(rating)),
              STATUS_REFER_OCCUPATION_USE);
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

bool is_value_too_high(const Risk& risk) {
    // The limits themselves still pass: a third party, fire and theft car worth 3000 is accepted,
    // one worth 3001 is not.
    const int value = risk.vehicle_value;
    return value > 30'000 || (risk.car_age > 25 && value > 15'000) ||
           (is_third_party_fire_and_theft(risk) && value > 3000);
}

double iron_trades_factors(RatingContext& rating, double supplement) {
    double premium = by_cover(rating, COMPREHENSIVE_BASE, OTHER_COVER_BASE);
    // Each cut feeds the next product, so the steps can't be merged. Comprehensive cover, group 5,
    // area 3 and age 40 give 617, then 734, then 880; a single product cut once would give 881.
    premium = std::trunc(premium * group_factor(rating));
    premium = std::trunc(premium * area_factor(rating) * high_group_factor(rating));
    return std::trunc(premium * age_factor(rating) + supplement);
}

void start_from_base_premium(RatingContext& rating, double premium) {
    const RateTable factors = by_cover(rating, IRON_TRADES_CAR_AGE_FACTORS_COMPREHENSIVE,
                                       IRON_TRADES_CAR_AGE_FACTORS_OTHER);
    // The premium may arrive with pence, as IRON TRADES 2 multiplies again after the last cut.
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
    apply_factor_unless_one(rating, BD_CAR_AGE,
                            required_rate(rating, rating.car_age, factors, NO_RATE_FOR_CAR_AGE));
    apply_rounding(rating, WHOLE_POUNDS);
}

// X and Y lie between areas 1 and 3, whatever their numbers.
bool needs_garage_loading(const RatingContext& rating) {
    // Any answer but Y counts as not garaged, a blank included.
    return !is_third_party_only(rating) && rating.garaged != 'Y' && rating.area_number > 5 &&
           !is_one_of(rating.area_char, "XY");
}

bool has_loaded_occupation(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int age = rating.main_driver_age;
    // Class Y is loaded up to 24 and class Z from 26.
    return occupation == 'X' || (occupation == 'Y' && age < 25) || (occupation == 'Z' && age > 25);
}

void apply_tracker_discount(RatingContext& rating) {
    if (rating.area_number <= 8 && is_fitted(rating, Device::TRACKER))
        apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
}

bool may_protect_bonus(const Risk& risk) {
    // Each scheme adds its own look back over recent claims.
    return risk.ncd_years >= 4 && !has_driver_under_25(risk) && risk.main_licence_type == 'F' &&
           !risk.other_provisional;
}

}  // namespace iron_trades
