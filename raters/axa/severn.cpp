// SEVERN: one or two drivers of 35 to 70 in the cheaper areas, rated on the younger.
#include "raters/axa/axa.hpp"
#include "raters/axa/common.hpp"

namespace axa {
namespace {

void check_acceptance(RatingContext& rating) {
    check_group_letters(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Both limits are inclusive and match the grid, which has 36 rows for ages 35 to 70.
        // Widening them means extending the grid.
        refuse_if(rating, driver.age < 35 || driver.age > 70, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, rating.ncd_years < 3, STATUS_REFER_NCD_LEVEL);
    check_use_car_and_cover(rating);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    // A comparison of characters: an area letter sorts above '4' too and is refused with the
    // higher numbers.
    refuse_if(rating, rating.area_char >= '4', STATUS_REFER_RATING_AREA);
    refuse_if(rating, is_one_of(rating.driving_restriction, "A345"),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    // The grid rows hold 14 car groups, so this limit and the row length have to change together.
    refuse_if(rating, rating.group_number > 14, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    axa_conviction_classes(rating);
}

void set_base_premium(RatingContext& rating) {
    rate_on_main_driver(rating);
    rate_on_youngest_when_others_may_drive(rating);
    // Rows count from age 35: a rating age of 60 reads row 25, where the age 60 figures were
    // placed. The rating age must be settled by the two calls above first.
    const SevernAgeGrid& grid = grid_entry(
        rating, AXA_SEVERN_GRID, rating.rating_age - SEVERN_FIRST_AGE, NO_RATE_FOR_DRIVER_AGE);
    start_premium(rating,
                  at_group(rating, grid_entry(rating, grid, rating.area_number, NO_RATE_FOR_AREA)));
}

void set_excess(RatingContext& rating) {
    // A request of 160 adds 100, making 200, and a novice main driver brings it to 300.
    rating.excess = SEVERN_EXCESS + rate_lookup(rating.voluntary_excess, SEVERN_ADDED_EXCESSES);
    if (main_driver_is_novice(rating)) rating.excess += SEVERN_NOVICE_EXCESS;
}

void apply_excess_discount(RatingContext& rating) {
    const double pounds = rate_lookup(rating.voluntary_excess, SEVERN_EXCESS_DISCOUNTS);
    // The table holds positive pounds, so the sign is turned here.
    if (pounds > 0) add_pounds_to_both(rating, BD_EXCESS_DISCOUNT, -pounds);
}

}  // namespace

void rate_axa_severn(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_occupation_endorsement(rating);
    set_excess(rating);
    set_base_premium(rating);
    apply_isle_of_man_discount(rating);
    if (rating.class_of_use == '1') apply_factor(rating, BD_CLASS_OF_USE, SEVERN_CLASS_1_FACTOR);
    apply_car_age(rating);
    apply_ncd(rating, rate_lookup(rating.ncd_years, AXA_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    axa_disability_loading(rating);
    // Taken after the factors and before the discount in pounds. With a premium of 200 and a
    // voluntary excess of 160, the protected figure is 230, and then 10 comes off each, leaving
    // 190 and 220.
    set_protected_premium(rating);
    apply_excess_discount(rating);
    finish_protected_bonus(rating, 0);
    store_scheme_result(rating);
}

}  // namespace axa
