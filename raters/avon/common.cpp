/*
 * Decides which risks the AVON schemes refuse and carries out the pricing steps they have in
 * common. The predicates only read the risk, the check functions record refusals in the rating,
 * and the apply functions change its running premium. A rater therefore runs its checks first,
 * starts the premium from the grid, and only then calls the apply functions. One garage test
 * serves both halves: it refuses fire and theft cover and loads comprehensive cover.
 */
#include "raters/avon/common.hpp"

namespace avon {
namespace {

// Areas 3 to 5 count, both ends included. Anything but Y in garaged, a blank too, means no garage.
bool is_ungaraged_in_theft_area(const RatingContext& rating) {
    return rating.garaged != 'Y' && rating.area_number >= 3 && rating.area_number <= 5;
}

}  // namespace

bool lacks_garage_for_theft_cover(const RatingContext& rating) {
    return is_third_party_fire_and_theft(rating) && is_ungaraged_in_theft_area(rating);
}

bool is_value_too_high_for_cover(const Risk& risk) {
    return is_third_party_fire_and_theft(risk) && risk.vehicle_value > 3000;
}

void check_sister_drivers(RatingContext& rating, std::span<const DriverRecord> drivers,
                          DriverMinimums least) {
    for (const DriverRecord& driver : drivers) {
        // Both ends are accepted: with a minimum of 25, ages 25 and 69 pass, 24 and 70 do not. An
        // empty list refuses nobody.
        refuse_if(rating, driver.age < least.age || driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, least.licence_years);
    }
}

void check_sister_use(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    refuse_if(rating, occupation.first() == '3' || is_one_of(rating.class_of_use, "23"),
              STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, occupation.holds('A'), STATUS_DECLINE_OCCUPATION);
}

bool has_several_recent_claims(const Risk& risk) {
    return count_claims(risk, within_months(36, is_not_windscreen)) > 1;
}

// All but one speeding offence in three years, and theft of a car or drink driving in five.
bool has_referred_conviction(const Risk& risk) {
    return any_conviction(risk, within_months(60, offence_begins("UT,DR"_codes))) ||
           exceeds_one_speeding_conviction(risk, 36);
}

// The islands, and any other area that the grids lack, are priced as area 1A.
int area_index(const RatingContext& rating) {
    // 1B is tested by its code because it has a row of its own beside 1A. Thus 1A gives 0, 1B
    // gives 1, and areas 2 to 7 give their own number; a number such as 0 or 8 falls back to row
    // 0.
    if (area_code(rating).starts_with("1B")) return 1;
    return rating.area_number >= 2 && rating.area_number <= 7 ? rating.area_number : 0;
}

void apply_driver_age(RatingContext& rating, RateTable comprehensive, RateTable other) {
    const RateTable factors = by_cover(rating, comprehensive, other);
    apply_factor_unless_one(
        rating, BD_DRIVER_AGE,
        required_rate(rating, rating.rating_age, factors, NO_RATE_FOR_DRIVER_AGE));
}

void apply_car_age(RatingContext& rating, RateTable comprehensive, RateTable other) {
    const RateTable factors = by_cover(rating, comprehensive, other);
    apply_factor_unless_one(rating, BD_CAR_AGE,
                            required_rate(rating, rating.car_age, factors, NO_RATE_FOR_CAR_AGE));
}

void apply_car_age_and_value(RatingContext& rating) {
    apply_car_age(rating, AVON_CAR_AGE_FACTORS_COMPREHENSIVE, AVON_CAR_AGE_FACTORS_OTHER);
    // Added after the car age factor, so that factor does not reduce it. A car worth 23,000 is 3
    // units over the included 20,000 and pays 45 pounds.
    if (is_comprehensive(rating)) add_value_charge(rating, VALUE_CHARGE);
}

void apply_no_garage_loading(RatingContext& rating) {
    if (is_comprehensive(rating) && is_ungaraged_in_theft_area(rating))
        apply_factor(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);
}

void apply_island_discount(RatingContext& rating) {
    apply_factor(rating, BD_ISLAND_DISCOUNT, find_rate(rating.area_char, ISLAND_FACTORS));
}

bool avon_discount_rule(const RatingContext& rating) {
    if (rating.group_number > 10 || is_firms_vehicle(rating)) return false;
    if (rating.previous_insurance == 'Y' || allows_any_driver(rating)) return false;
    // Any conviction on record counts, whatever its age, and the claims test makes no exception
    // for windscreens.
    if (rating.convictions_count > 0 || any_claim(rating, within_months(48))) return false;
    return !any_driver(rating, [](const DriverRecord& driver) {
        return driver.age < 25 || driver.licence_years < 4 || lacks_full_licence(driver);
    });
}

void quote_protected_bonus(RatingContext& rating, double factor, double extra_excess) {
    if (any_claim(rating, within_months(12, may_be_fault_fire_or_theft))) return;
    offer_protected_bonus_at_factor(rating, factor, extra_excess);
}

}  // namespace avon
