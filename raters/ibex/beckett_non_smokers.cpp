/*
 * Prices BECKETT and NON-SMOKERS from the base premium that rate_ibex has put in the context.
 * Factors are first multiplied in without a step of their own, then the compulsory excess comes
 * off, and start_premium takes the rounded result as the premium to show. What follows it is the
 * bonus and its protection and, on NON-SMOKERS, further factors with their own codes.
 */
#include "raters/ibex/common.hpp"

namespace ibex {
namespace {

// These schemes show it only as a part of their base premium.
void take_compulsory_excess(RatingContext& rating) {
    // The discount is worked out on the premium as it stands, so the factors must be in before
    // this. The excess is added to what is there: a comprehensive car with letter C already has
    // 100 and goes to 200.
    rating.premium -= excess_discount_by_share(rating.premium, COMPULSORY_EXCESS);
    rating.excess += COMPULSORY_EXCESS.excess;
}

void quote_protected_bonus(RatingContext& rating) {
    const double loaded =
        plus_percent_at_least(rating.premium, PROTECTION_PERCENT, COMPREHENSIVE_LEAST_PROTECTION);
    offer_protected_bonus(rating, round_to_step(loaded, WHOLE_POUNDS), PROTECTION_PERCENT);
}

double age_factor(RatingContext& rating, RateTable factors) {
    return required_rate(rating, rating.main_driver_age, factors, NO_RATE_FOR_DRIVER_AGE);
}

}  // namespace

void price_beckett(RatingContext& rating) {
    record_note(rating, BD_NET_PREMIUM_POLICY);
    rating.premium *= BECKETT_FACTOR;
    rating.premium *= age_factor(rating, BECKETT_AGE_FACTORS);
    if (rating.year_of_make_number < 91) rating.premium *= BEFORE_1991_FACTOR;
    take_compulsory_excess(rating);
    // BECKETT_NET_FACTOR already holds the 60 per cent bonus, so BECKETT_NCD below is only
    // recorded, not taken off again. For a base of 1,000, age 45 and a 1992 car, 1,000 x 0.94 x
    // 0.7 gives 658 before the excess discount and this factor.
    start_premium(rating, round_to_step(rating.premium * BECKETT_NET_FACTOR, WHOLE_POUNDS));
    rating.ncd_percent = BECKETT_NCD;
    quote_protected_bonus(rating);
}

void price_non_smokers(RatingContext& rating) {
    rating.premium *= NON_SMOKERS_FACTOR;
    if (is_one_of(rating.driving_restriction, "12S"))
        rating.premium *= age_factor(rating, ONE_OR_TWO_DRIVERS_FACTORS);
    if (is_for_named_drivers(rating, 3)) rating.premium *= MORE_DRIVERS_FACTOR;
    take_compulsory_excess(rating);
    start_premium(rating, round_to_step(rating.premium, WHOLE_POUNDS));

    if (rating.year_of_make_number < 91) apply_factor(rating, BD_CAR_AGE, BEFORE_1991_FACTOR);
    // No age test is needed, as in apply_discounts, because check_non_smokers refuses drivers
    // under 30.
    if (!any_driver(rating, is_male)) apply_factor(rating, BD_LADY_DRIVER, LADY_DRIVERS_FACTOR);
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    if (rating.ncd_years >= 4) quote_protected_bonus(rating);
    rating.endorsement_code = ENDORSEMENT_NON_SMOKER_DECLARATION;
}

}  // namespace ibex
