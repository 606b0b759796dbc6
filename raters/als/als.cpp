// The ALS and BIIBACover schemes, which differ in their base premiums and the second-car bonus.
#include "raters/als/als.hpp"

#include <utility>

#include "raters/als/common.hpp"

namespace als {
namespace {

// Runs before any pricing. The limits on age, group and car age match the ends of the factor
// tables, so a change to a limit needs a matching change to the table that it guards.
void check_acceptance(RatingContext& rating) {
    check_group_letters_and_disabilities(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // The age factors run from 18 to 70.
        refuse_if(rating, driver.age == 17 || driver.age > 70, STATUS_REFER_DRIVER_AGE);
        check_licence_type(rating, driver);
    }
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    check_occupation_and_left_hand_drive(rating);
    // Must come before the group limit: without comprehensive cover, a starred car of group 19
    // that is over ten years old becomes group 18 and passes.
    if (!is_comprehensive(rating)) lower_starred_group(rating);
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    // 15 years for comprehensive cover and 25 for other covers, where the two car age tables end.
    refuse_if(rating, rating.car_age > by_cover(rating, 15, 25), STATUS_REFER_CAR_AGE);
    refuse_if_over_value_limit(rating, 25'000, 2000);
}

// The reference stays valid because the premiums are namespace constants. A new variant takes the
// default until it has a case of its own.
const BasePremiums& base_premiums(Variant variant) {
    switch (variant) {
        case Variant::ALS_ECONOMY: return ALS_ECONOMY_BASE;
        case Variant::ALS_STANDARD: return ALS_STANDARD_BASE;
        case Variant::BIIBA_ECONOMY: return BIIBA_ECONOMY_BASE;
        default: return BIIBA_STANDARD_BASE;
    }
}

// Multiplies the base by four factors. ALS Standard comprehensive, area 7, group 10, a man rated
// at 40 and a car one year old give 2084 x 1.06 x 1.0 x 0.73 x 1.0, about 1,613. Area 5 has no row
// in either area table, so it ends in NO_RATE_FOR_AREA.
void apply_rating_factors(RatingContext& rating) {
    const RateTable areas = is_third_party_only(rating) ? THIRD_PARTY_AREA_FACTORS : AREA_FACTORS;
    // Sex is tested over all the drivers but age comes from rating_age, so a woman rated at 22 who
    // shares the car with a man takes 1.62, not 1.31.
    const RateTable ages =
        any_driver(rating, is_male)
            ? MEN_AGE_FACTORS
            : by_cover(rating, WOMEN_AGE_FACTORS_COMPREHENSIVE, WOMEN_AGE_FACTORS_OTHER);
    const RateTable car_ages =
        by_cover(rating, CAR_AGE_FACTORS_COMPREHENSIVE, CAR_AGE_FACTORS_OTHER);

    apply_factor(rating, BD_AREA,
                 required_rate(rating, rating.area_number, areas, NO_RATE_FOR_AREA));
    apply_factor_unless_one(
        rating, BD_GROUP_VEHICLE_TERMS,
        required_rate(rating, rating.group_number, GROUP_FACTORS, NO_RATE_FOR_GROUP));
    apply_factor(rating, BD_DRIVER_AGE,
                 required_rate(rating, rating.rating_age, ages, NO_RATE_FOR_DRIVER_AGE));
    apply_factor_unless_one(rating, BD_CAR_AGE,
                            required_rate(rating, rating.car_age, car_ages, NO_RATE_FOR_CAR_AGE));
}

// Own NCD years come first, even when they earn less: one year gives 35 although a second car
// could give 45. With no years, the 45 needs an ALS variant and a first car with at least 4 years'
// NCD.
double no_claims_percent(const Risk& risk, Variant variant) {
    if (risk.ncd_years > 0) return rate_lookup(risk.ncd_years, NCD_SCALE);
    const bool sold_as_als = variant == Variant::ALS_ECONOMY || variant == Variant::ALS_STANDARD;
    const bool first_car_qualifies =
        risk.first_car_ncd >= 4 && risk.current_insurer.starts_with("ALS");
    return sold_as_als && risk.second_car == 'Y' && first_car_qualifies ? SECOND_CAR_NCD : 0;
}

// When the youngest driver is rated on, the first who is under 25 goes free, whichever that is.
void apply_young_driver_load(RatingContext& rating) {
    // Also true when the main driver is the youngest. If an older main driver is rated on, nobody
    // goes free.
    bool one_goes_free = rating.youngest_driver_age == rating.rating_age;
    double load = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        // The age test comes first so that a driver of 25 or over does not use up the free place.
        // Rated on the youngest, ages 19, 20, 23 in that order load 0.25 + 0.10, a factor of 1.35;
        // in the order 23, 19, 20 they load 0.50.
        if (driver.age >= 25 || std::exchange(one_goes_free, false)) continue;
        load += driver.age < 21 ? UNDER_21_LOAD : UNDER_25_LOAD;
    }
    if (load != 0) apply_factor(rating, BD_YOUNG_DRIVER_LOAD, 1 + load);
}

void apply_value_loading(RatingContext& rating) {
    if (rating.vehicle_value <= VALUE_INCLUDED) return;
    // A value of 12,500 leaves 2,450 after the allowances, which starts three units: 3 percent, or
    // 6 in the doubled areas.
    int percent = started_units(rating.vehicle_value - VALUE_INCLUDED - VALUE_LEEWAY, VALUE_UNIT);
    if (rating.area_char >= FIRST_AREA_OF_DOUBLE_VALUE_LOADING) percent *= 2;
    apply_loading(rating, BD_CAR_VALUE_ADJUSTMENT, percent);
    // apply_loading changes the premium alone, so the protected premium takes the same percentage
    // here.
    rating.protected_premium = plus_percent(rating.protected_premium, percent);
}

void apply_excess_discount(RatingContext& rating) {
    const double discount = rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESS_DISCOUNTS);
    if (discount == 0) return;
    // The excess given comes from the table, not from the sum asked for: a request for 250 adds
    // 100 and takes 24 pounds off.
    rating.excess += rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    add_pounds_to_both(rating, BD_EXCESS_DISCOUNT, -discount);
}

}  // namespace

void rate_als(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const BasePremiums& base = base_premiums(variant);
    // Sets rating_age, which the age factor and the young driver load both read.
    set_terms_and_rating_age(rating);
    start_premium(rating, by_cover(rating, base.comprehensive, base.other));
    apply_rating_factors(rating);
    if (is_one_of(rating.driving_restriction, "1S2") && may_have_driver_discount(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, DRIVER_DISCOUNT_FACTOR);
    apply_class_of_use(rating);
    // Comes before may_protect_bonus, which tests the NCD percentage.
    apply_ncd(rating, no_claims_percent(rating, variant), NcdSign::NEGATIVE);

    // The protected premium escapes the next two loadings.
    if (may_protect_bonus(rating))
        rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    if (rating.young_driver) apply_young_driver_load(rating);
    if (rating.incidents_declared > 0) als_claims_convictions(rating);

    apply_occupation_loading(rating);
    apply_occupation_discount(rating);
    apply_left_hand_drive(rating);
    apply_security_discount(rating);
    if (is_comprehensive(rating)) {
        // The percentage goes on before the fixed discount, so that the discount is not loaded
        // too: 1,000 with 5 percent and 12 pounds off is 1,038.
        apply_value_loading(rating);
        apply_excess_discount(rating);
    }
    if (is_third_party_fire_and_theft(rating) && rating.windscreen == 'Y')
        add_pounds_to_both(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
    offer_protected_bonus_if_priced(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    store_scheme_result(rating);
}

}  // namespace als
