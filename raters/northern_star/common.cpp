/*
 * Works out the part of a premium that both schemes build alike, in the order base amount, car
 * age, then a load for a valuable car. The base calculation only returns a figure, which the
 * caller may scale before starting the premium; the two later steps change the running premium
 * directly. Each scheme passes its own value limits.
 */
#include "raters/northern_star/common.hpp"

namespace northern_star {

void set_occupation_endorsement(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (occupation.holds('C')) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    // Tested last, so Q decides when an occupation holds both letters.
    if (occupation.holds('Q')) rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

bool has_claim_against_protection(const Risk& risk) {
    return any_claim(risk, within_months(24, is_fault));
}

double northern_star_group_factors(RatingContext& rating) {
    const int area = rating.area_number;
    const RateTable group_factors = by_cover(rating, NORTHERN_STAR_GROUP_FACTORS_COMPREHENSIVE,
                                             NORTHERN_STAR_GROUP_FACTORS_OTHER);

    double premium = by_cover(rating, COMPREHENSIVE_BASE, OTHER_COVER_BASE);
    premium *= required_rate(rating, rating.group_number, group_factors, NO_RATE_FOR_GROUP);
    // Must follow the group factor and precede the area factor, since the share is of the premium
    // so far. Group 1 in area 1 gives 278 + 3.6% = 288.01, then times .97.
    if (is_third_party_fire_and_theft(rating))
        premium += premium * rate_lookup(area, at_group(rating, NORTHERN_STAR_TPFT_FRACTIONS));
    premium *= required_rate(rating, area, NORTHERN_STAR_AREA_FACTORS, NO_RATE_FOR_AREA);
    return premium * required_rate(rating, rating.rating_age, NORTHERN_STAR_AGE_FACTORS,
                                   NO_RATE_FOR_DRIVER_AGE);
}

void apply_car_age(RatingContext& rating) {
    const double factor =
        required_rate(rating, rating.car_age, NORTHERN_STAR_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE);
    apply_factor_unless_one(rating, BD_CAR_AGE, factor);
    round_premium(rating, PENNY);
}

// The insurer both adds a block and rounds, so the second block begins at 251 pounds over.
void add_value_load(RatingContext& rating, RateTable limits) {
    const int extra_value = rating.vehicle_value - whole_lookup(rating.group_number, limits);
    if (!is_comprehensive(rating) || extra_value <= 0) return;
    // For 600 pounds over, 600 + 499 = 1099 rounds to 1000, which is two blocks or 10 pounds.
    const double blocks = round_to_step(extra_value + VALUE_BLOCK - 1, VALUE_BLOCK) / VALUE_BLOCK;
    add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, POUNDS_PER_VALUE_BLOCK * blocks);
}

}  // namespace northern_star
