/*
 * Rates a risk by multiplying a base premium from an area and group grid by factors and adding
 * charges in pounds. Area changes come first, because acceptance, the grid and the garage charge
 * depend on the letter. Factors and pounds mix, so the order of the steps in rate_highway affects
 * the price. The steps share the RatingContext: the rating age chosen in apply_driver_age, for
 * instance, decides whether the young driver loading is due. The minimum is applied after the
 * no-claims discount, and the protected bonus is quoted from the result.
 */
#include "raters/highway/highway.hpp"

#include "raters/highway/rates.hpp"

namespace highway {
namespace {

constexpr int SETUP_ROW = setup_row_of(106);
constexpr char ISLAND_AREA = 'X';

bool has_preferred_terms(const RatingContext& rating) {
    return installation_begins_with(rating, "highway_preferred_terms_code");
}

// Keeps letter and number in step, since later code reads both: A is 1 and D is 4.
void move_to_area(RatingContext& rating, char area) {
    rating.area_char = area;
    rating.area_number = area - 'A' + 1;
}

void apply_office_areas(RatingContext& rating) {
    if (installation_begins_with(rating, "highway_postcode_area_code")) {
        if (starts_with_any(rating.postcode, AREA_C_DISTRICTS)) move_to_area(rating, 'C');
        if (starts_with_any(rating.postcode, AREA_D_DISTRICTS)) move_to_area(rating, 'D');
    }
    // Runs after the postcode rules, so an office with both codes can have a postcode moved to C
    // and then to B. The single test moves one area only: C becomes B, not A.
    if (is_one_of(rating.area_char, "BC") && has_preferred_terms(rating))
        move_to_area(rating, rating.area_char == 'B' ? 'A' : 'B');
}

void set_base_premium(RatingContext& rating) {
    const bool island = rating.area_char == ISLAND_AREA;
    // Islands are priced from the first area of the grid and then reduced. The letter stays X, so
    // later tests on it still see an island.
    if (island) rating.area_number = 1;

    const AreaGrid& grid = by_cover(rating, HIGHWAY_COMPREHENSIVE_GRID, HIGHWAY_OTHER_GRID);
    const auto& groups = grid_entry(rating, grid, area_index_without_e(rating), NO_RATE_FOR_AREA);
    start_premium(rating, at_group(rating, groups));
    if (island) apply_factor(rating, BD_ISLAND_DISCOUNT, ISLAND_FACTOR);
}

void apply_car_value_and_age(RatingContext& rating) {
    if (is_third_party_fire_and_theft(rating))
        add_pounds(rating, BD_FIRE_THEFT_LOAD, value_charge(rating, FIRE_THEFT_CHARGE));
    // Third party covers stop here: the general value charge and the car age factors are for
    // comprehensive cover only.
    if (!is_comprehensive(rating)) return;

    add_value_charge(rating, VALUE_CHARGE);
    const int year = rating.year_of_make_number;
    // Years up to 87 take one factor and 88 to 90 the other; from 91 there is none.
    if (year < 91)
        apply_factor(rating, BD_CAR_AGE, year < 88 ? BEFORE_1988_FACTOR : BEFORE_1991_FACTOR);
}

void apply_driver_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    // Rating moves to the youngest driver only if the main driver is at least 25 and the first
    // driver has more than one car. The list of drivers must not be empty here.
    if (rating.young_driver && rating.main_driver_age >= 25 && rating.drivers.front().own_cars > 1)
        rate_on_youngest_driver(rating);
    if (rating.rating_age >= 30) return;

    // Both conditions are needed: a driver of 20 with three years' bonus still gets the young
    // table.
    const bool experienced = rating.ncd_years > 1 && rating.rating_age > 20;
    const RateTable factors = experienced
                                  ? by_cover(rating, HIGHWAY_EXPERIENCED_AGE_FACTORS_COMPREHENSIVE,
                                             HIGHWAY_EXPERIENCED_AGE_FACTORS_OTHER)
                                  : by_cover(rating, HIGHWAY_YOUNG_AGE_FACTORS_COMPREHENSIVE,
                                             HIGHWAY_YOUNG_AGE_FACTORS_OTHER);
    // Below 30 an age without a row is an error in its own right, not a factor of one.
    apply_factor(rating, BD_DRIVER_AGE,
                 required_rate(rating, rating.rating_age, factors, NO_RATE_FOR_DRIVER_AGE));
}

bool is_under_21_and_not_own_child(const DriverRecord& driver) {
    return driver.age < 21 && !is_one_of(driver.relation, "SD");
}

void apply_young_driver_loading(RatingContext& rating) {
    if (any_driver(rating, is_under_21_and_not_own_child))
        rating.endorsement_code = ENDORSEMENT_UNDER_21_TPFT;

    // Spares a lone young driver from being charged twice. With a main driver of 45 rated on a son
    // of 22 there is no loading; add another driver of 23 and it is due.
    const bool already_rated_on =
        std::ranges::count_if(additional_drivers(rating), aged_under(25)) == 1 &&
        rating.rating_age == rating.youngest_driver_age;
    if (already_rated_on) return;
    // Charged once, by the youngest driver's age, however many young drivers there are.
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD,
                 rating.youngest_driver_age < 21 ? DRIVER_UNDER_21_FACTOR : DRIVER_UNDER_25_FACTOR);
}

// Some occupations are charged as a class of use, whichever class was asked for.
void apply_class_of_use(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    char use = rating.class_of_use;
    if (occupation.holds_any("YZ")) {
        // Z outranks Y when an occupation holds both. Only the local class changes;
        // rating.class_of_use stays as asked.
        use = occupation.holds('Z') ? '3' : '2';
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    }
    if (use == '2') apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (use == '3') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
}

void apply_occupation_loadings(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    // The two tests are independent, so an occupation with both W and X has both factors
    // multiplied in.
    if (occupation.holds('W')) apply_factor(rating, BD_OCCUPATION, OCCUPATION_W_FACTOR);
    if (occupation.holds('X')) apply_factor(rating, BD_OCCUPATION, OCCUPATION_X_FACTOR);
}

RateTable scheme_factors(const Risk& risk) {
    if (risk.proposer_sex == 'F') return WOMAN_SCHEME_FACTORS;
    if (risk.proposer_sex != 'M') return PLAIN_SCHEME_FACTORS;
    // Every marital status other than S gets the married table.
    return risk.proposer_marital_status == 'S' ? SINGLE_MAN_SCHEME_FACTORS
                                               : MARRIED_MAN_SCHEME_FACTORS;
}

void apply_scheme_discount(RatingContext& rating, bool points_loaded) {
    // Occupation J returns before points_loaded is tested, so claims and convictions do not cost
    // it this discount.
    if (first_occupation_class(rating).first() == 'J') {
        rating.restriction_code = RESTRICTION_SPECIAL_RATE;
        return apply_factor(rating, BD_SCHEME, OCCUPATION_SCHEME_FACTOR);
    }
    const auto factor = optional_factor(rating.main_driver_age, scheme_factors(rating));
    // Leaves the restriction code alone when no discount is given, whether through a loading or an
    // age outside the table.
    if (points_loaded || !factor) return;
    rating.restriction_code = RESTRICTION_THIRD_SPECIAL_RATE;
    apply_factor(rating, BD_SCHEME, factor);
}

std::optional<double> driver_discount_factor(const RatingContext& rating) {
    if (rating.main_licence_type != 'F' || group_has_any(rating, "EF")) return std::nullopt;
    // Insured or spouse only is decided first; an age its table lacks gives no discount and does
    // not fall through to the two-driver rule.
    if (is_insured_or_spouse_only(rating))
        return optional_factor(rating.main_driver_age, HIGHWAY_DRIVER_DISCOUNTS);
    if (is_for_named_drivers(rating, 2) && rating.youngest_driver_age >= 30)
        return optional_factor(rating.main_driver_age, TWO_DRIVERS_DISCOUNTS);
    return std::nullopt;
}

// Area C pays it even for a garaged car, and area E never does.
void add_no_garage_loading(RatingContext& rating) {
    const char area = rating.area_char;
    const bool outside = rating.garaged != 'Y';

    if (area == 'C' || (area == 'D' && outside))
        add_pounds(rating, BD_NO_GARAGE, value_charge(rating, NO_GARAGE_CHARGE));
    // Compares letters, so every area from F onwards is included, X among them.
    if (area >= 'F' && outside)
        add_pounds(rating, BD_NO_GARAGE, value_charge(rating, HIGH_AREA_NO_GARAGE_CHARGE));
}

double introductory_ncd_percent(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (allows_any_driver(rating)) return 0;
    if (rating.claims_count > 0 || rating.convictions_count > 0) return 0;
    if (any_driver(rating, lacks_year_of_full_licence)) return 0;
    // Preferred terms waive only this age bar; the bars above hold for all offices.
    if (any_driver(rating, aged_under(25)) && !has_preferred_terms(rating)) return 0;

    if (rating.main_driver_age >= 25) return INTRO_NCD;
    // Reached only by main drivers under 25. Comprehensive cover gives them nothing, and on other
    // covers a man of 17 gets nothing while older ones get the young man's rate.
    if (is_comprehensive(rating)) return 0;
    if (rating.proposer_sex != 'M') return INTRO_NCD;
    return rating.main_driver_age == 17 ? 0 : YOUNG_MAN_INTRO_NCD;
}

double ncd_earned(RatingContext& rating) {
    if (rating.ncd_years == 0) return introductory_ncd_percent(rating);
    // Must precede the ordinary scale, which would otherwise answer for five years and more.
    if (rating.ncd_years >= 5 && has_preferred_terms(rating)) return PREFERRED_5_YEARS_NCD;
    return rate_lookup(rating.ncd_years, HIGHWAY_NCD_SCALE);
}

void quote_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 4 || rating.main_driver_age < 25) return;
    if (rating.main_licence_type != 'F' || rating.main_licence_years < 3) return;
    // Up to two convictions are allowed, provided all are for speeding.
    if (any_conviction(rating, is_not_speeding) || convictions(rating).size() > 2) return;

    record_note(rating, BD_POUND_COMING);
    offer_protected_bonus(rating, rating.premium + PROTECTION_CHARGE, PROTECTION_CHARGE,
                          PROTECTED_EXTRA_EXCESS);
    // Clears the extra excess after the offer has been made, as it applies to comprehensive cover
    // only.
    if (!is_comprehensive(rating)) rating.protected_excess = 0;
}

}  // namespace

void rate_highway(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    apply_office_areas(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_car_value_and_age(rating);
    apply_driver_age(rating);
    if (rating.young_driver) apply_young_driver_loading(rating);
    apply_class_of_use(rating);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    // The && means highway_claims_convictions is not called unless incidents were declared. Its
    // answer is kept because it can bar the scheme discount below.
    const bool points_loaded = rating.incidents_declared > 0 && highway_claims_convictions(rating);
    apply_occupation_loadings(rating);

    apply_scheme_discount(rating, points_loaded);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    add_no_garage_loading(rating);
    apply_ncd(rating, ncd_earned(rating), NcdSign::NEGATIVE);
    // Comes after the discounts, so they cannot take the premium below the minimum for the cover.
    apply_minimum(rating,
                  by_cover(rating, COMPREHENSIVE_MINIMUM, FIRE_THEFT_MINIMUM, THIRD_PARTY_MINIMUM));

    quote_protected_bonus(rating);
    // Added after the minimum, so it is paid on top and not absorbed, and after the protected
    // quote, so that both prices exist to receive it.
    if (!is_comprehensive(rating)) add_pounds_to_both(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
    // Goes by the main driver's age, even when the premium was rated on the youngest driver.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    store_scheme_result(rating);
}

}  // namespace highway
