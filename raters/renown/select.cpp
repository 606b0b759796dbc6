// SELECT: comprehensive cover for the over-40s in the cheaper areas, with the bonus inside its base
// premium.
#include "raters/renown/common.hpp"
#include "raters/renown/renown.hpp"

namespace renown {
namespace {

constexpr int SELECT_SETUP_ROW = setup_row_of(94);

// Tests main_driver_age, since this scheme does not go through choose_rating_age. Several limits
// also keep the lookups in set_net_premiums inside their tables: at least three years' bonus,
// groups up to 10 and the listed areas.
void check_select_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    refuse_if(rating, age < 40 || age > 75 || has_named_driver_under(rating, 40),
              STATUS_REFER_DRIVER_AGE);
    // Area Z is left out, though X and Y are taken.
    refuse_if(rating, !is_one_of(rating.area_char, "ABCXY"), STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_licence_years < 1, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.ncd_years < 3, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.group_number > 10, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.vehicle_value > 10'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, !has_good_licence(rating), STATUS_REFER_CONVICTIONS);
}

// The islands take the row of area A.
int area_index(const RatingContext& rating) {
    // Has to come first: A1 also begins with A and would otherwise take row 0.
    if (area_code(rating).starts_with("A1")) return 1;
    // The grid's rows run A, A1, B, C, so this relies on area_number being 2 for B and 3 for C.
    return is_one_of(rating.area_char, "BC") ? rating.area_number : 0;
}

void set_net_premiums(RatingContext& rating) {
    const double gross = at_group(rating, SELECT_GRID[area_index(rating)]);
    const double net =
        round_to_step(gross * rate_lookup(rating.ncd_years, SELECT_NCD_FACTORS), WHOLE_POUNDS);
    // Three years' bonus passes acceptance but gets no protected premium.
    if (rating.ncd_years > 3)
        rating.protected_premium = round_to_step(net * SELECT_PROTECTED_BONUS_FACTOR, WHOLE_POUNDS);
    rating.ncd_percent = rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    start_premium(rating, net);
}

void apply_car_age_discount(RatingContext& rating) {
    const int year = rating.year_of_make_number;
    // The newest cars get nothing. Before that, 85 to 89 take 0.9 and every earlier year 0.85,
    // with no oldest year.
    if (year >= 90) return;
    apply_factor_to_both(rating, BD_CAR_AGE,
                         year < 85 ? SELECT_BEFORE_1985_FACTOR : SELECT_BEFORE_1990_FACTOR);
}

}  // namespace

// The net premiums must be set before the discounts, which act on both of them.
void rate_renown_select(RatingContext& rating) {
    set_up_scheme(rating, SELECT_SETUP_ROW, SETUP_ROW);
    check_select_acceptance(rating);
    if (is_refused(rating)) return;

    rating.excess = SELECT_EXCESS;
    set_net_premiums(rating);
    apply_island_discount(rating);
    apply_car_age_discount(rating);
    apply_tracker_discount(rating);
    // Rounded again because the island, car-age and tracker factors came after the first rounding.
    if (offers_protected_bonus(rating))
        offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS), 0);
    store_scheme_result(rating);
}

}  // namespace renown
