/*
 * Works out the premium of one scheme, from set-up to stored result. rate_lombard runs the
 * acceptance checks first and leaves at once if they refuse the risk; otherwise it picks a rating
 * age, multiplies a base premium out of area, age and group factors, and then applies the NCD,
 * loadings, charges and minimum. The steps hand their work on through the RatingContext, where
 * premium and protected_premium are kept side by side. Their order affects the price, because
 * factors work on the amount left by the steps before them.
 */
#include "raters/lombard/lombard.hpp"

#include "raters/lombard/rates.hpp"

namespace lombard {
namespace {

constexpr int SETUP_ROW = setup_row_of(101);
// CROWE/SWAN PEN's, whose area last month's rates borrow.
constexpr int LAST_MONTHS_AREA_ROW = own_row_of(100);
constexpr char ISLAND_AREA = 'X';
constexpr int FIRMS_RATING_AGE = 30;

// Added before the last rounding, so that a penny or more goes up to the next pound.
constexpr double ROUNDING_UP = 0.49;

bool is_named_drivers_occupation(const Risk& risk) {
    return risk.main_occupation.starts_with(NAMED_DRIVERS_ONLY_OCCUPATION);
}

void check_letter_a(RatingContext& rating) {
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, rating.main_driver_age < 30 || rating.ncd_years == 0,
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, has_named_driver_under(rating, 30), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
}

// Unlike letter A, this holds all present drivers to the same terms: 25 years old, two licence
// years and no provisional licence.
void check_letter_f(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 25 || driver.licence_years < 2 || is_provisional(driver),
                  STATUS_REFER_LICENCE_TYPE);
    }
}

void check_group_letters(RatingContext& rating) {
    if (group_has(rating, 'A')) check_letter_a(rating);
    // Overwrites the excess, so it has to run before check_occupation, which adds to it.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    if (group_has(rating, 'F')) check_letter_f(rating);
}

void check_car_and_proposer(RatingContext& rating) {
    const int years_resident = min_years_resident(rating);

    refuse_if(rating, rating.area_char == 'R', STATUS_REFER_RATING_AREA);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.year_of_make_number < 70, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.car_age > 15, STATUS_REFER_CAR_AGE);
    refuse_if(rating, years_resident < 2, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_named_drivers_occupation(rating) && rating.main_driver_age < 21,
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    // Second stage of the residency rule: below 2 years is declined outright, from 2 to 8 years
    // needs three years of NCD. Five years with an NCD of 2 is declined, nine years with none
    // passes.
    refuse_if(rating, years_resident < 9 && rating.ncd_years < 3, STATUS_DECLINE_RESIDENCY);
}

void check_licences(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Any one of the three is too much, but they count against provisional licences alone. A
        // learner of 60 in group 9 with 4 licence years just passes.
        const bool too_much_for_a_learner =
            driver.age > 60 || rating.group_number > 9 || driver.licence_years > 4;
        refuse_if(rating,
                  has_non_uk_licence(driver) || (is_provisional(driver) && too_much_for_a_learner),
                  STATUS_REFER_LICENCE_TYPE);
    }
}

void check_ages(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;
    const bool many_drivers = allows_any_driver(rating) || has_fifth_driver(rating);

    // One additional driver under 21 is tolerated; the second brings the refusal.
    refuse_if(rating, std::ranges::count_if(additional_drivers(rating), aged_under(21)) > 1,
              STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
    refuse_if(rating, age > 69, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, age < 21 && group > 6, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, age < 25 && rating.ncd_years == 0, STATUS_REFER_NCD_LEVEL);
    // Holds a youngest driver under 21 to the same limit as a main driver of that age, group 6.
    // From 21 to 24 the limit is group 10, by the test that follows.
    refuse_if(rating, rating.young_driver && rating.youngest_driver_age < 21 && group > 6,
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, has_driver_under_25(rating) && group > 10, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, age < 25 && many_drivers, STATUS_REFER_NUMBER_OF_DRIVERS);
}

// Called for the present drivers in turn on one shared rating: codes set for a later driver
// replace those of an earlier one, while the excess adds up, so two drivers in class X add it
// twice.
void check_occupation(RatingContext& rating, const DriverRecord& driver) {
    const OccupationClass occupation = occupation_class(rating, driver);

    if (occupation.holds_any("YN")) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (occupation.holds('Y')) rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    // Comes after the airside test, so a class holding both Y and C ends with this endorsement.
    if (occupation.holds_any("CN")) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (occupation.holds('X')) rating.excess += OCCUPATION_EXCESS;
    // The three letters look at different things: Y at this driver's age, Q at the main driver's
    // age even when another driver holds it, and S at the use of the car.
    refuse_if(rating,
              (occupation.holds('Y') && driver.age < 21) ||
                  (occupation.holds('Q') && rating.main_driver_age < 25) ||
                  (occupation.holds('S') && is_business_use(rating)),
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, occupation.holds('Z') && driver.slot == 0, STATUS_DECLINE_OCCUPATION);
}

void check_acceptance(RatingContext& rating) {
    // Has to come first, because it assigns the excess that the occupations later add to.
    if (group_is_lettered(rating)) check_group_letters(rating);
    check_car_and_proposer(rating);
    check_licences(rating);
    check_ages(rating);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.vehicle_value > 2500,
              STATUS_REFER_VEHICLE_VALUE);
    // Anything but an explicit Y counts as not garaged, a blank included. Areas up to 6 pass
    // without a garage.
    refuse_if(rating,
              rating.area_number > 6 && rating.garaged != 'Y' && !is_third_party_only(rating),
              STATUS_REFER_NO_GARAGE);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    for (const DriverRecord& driver : present_drivers(rating)) check_occupation(rating, driver);
    if (is_named_drivers_occupation(rating))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    // Later calls override the age chosen before. The firm's age is used when there is no young
    // driver, so the last two lines cannot both apply.
    if (rating.young_driver && rating.family_cars >= 2) rate_on_youngest_driver(rating);
    if (is_firms_vehicle(rating) && !rating.young_driver) rate_at_age(rating, FIRMS_RATING_AGE);
}

// This month's index, with the sub-areas 1A and 2A apart.
int area_index(RatingContext& rating) {
    // The letter is in the area code and not in the number, so the prefixes are tested before the
    // lookup by number.
    if (area_code(rating).starts_with("1A")) return AREA_1A_INDEX;
    if (area_code(rating).starts_with("2A")) return AREA_2A_INDEX;
    return static_cast<int>(
        required_rate(rating, rating.area_number, LOMBARD_AREA_INDEX, NO_RATE_FOR_AREA));
}

// Last month the area number itself, with no sub-areas.
int area_key(RatingContext& rating) {
    // The key has to suit the area factor tables of the rate set in use, so a change to either
    // needs the other checked.
    if (IS_RATE_SET_B) return rating.area_number;
    return area_index(rating);
}

RateTable age_factors(const RatingContext& rating) {
    if (is_comprehensive(rating)) return LOMBARD_AGE_FACTOR;
    // Needs the rating age chosen beforehand. At 22, group 8 and group 9 have tables of their own,
    // while group 6 or 11 falls through to the general one.
    if (rating.rating_age >= 21 && rating.rating_age <= 24) {
        const int group = rating.group_number;
        if (group == 7 || group == 8) return OTHER_AGE_FACTORS_GROUPS_7_8;
        if (group == 9 || group == 10) return OTHER_AGE_FACTORS_GROUPS_9_10;
    }
    return OTHER_AGE_FACTORS;
}

bool earns_restricted_driving_discount(const Risk& risk) {
    return is_one_of(risk.driving_restriction, "1S2") && risk.main_licence_type == 'F' &&
           !risk.other_provisional && !risk.young_driver;
}

void set_base_premium(RatingContext& rating) {
    const bool island = rating.area_char == ISLAND_AREA;
    // Islands are priced as area 1 and discounted at the end. The new number stays in the rating,
    // so may_protect_bonus later sees area 1, whereas the garage test in check_acceptance has
    // already run on the original number.
    if (island) rating.area_number = 1;

    const double area = required_rate(
        rating, area_key(rating),
        by_cover(rating, LOMBARD_AREA_FACTOR_COMPREHENSIVE, LOMBARD_AREA_FACTOR_OTHER),
        NO_RATE_FOR_AREA);
    const double age =
        required_rate(rating, rating.rating_age, age_factors(rating), NO_RATE_FOR_DRIVER_AGE);
    const double group = required_rate(
        rating, rating.group_number,
        by_cover(rating, COMPREHENSIVE_GROUP_FACTORS, OTHER_GROUP_FACTORS), NO_RATE_FOR_GROUP);

    // The factors are multiplied in a different order for each cover. Floating-point products can
    // differ in their last digits with the order, and rounding to whole pounds follows, so
    // reordering them could move a premium by a pound.
    double premium =
        by_cover(rating, COMPREHENSIVE_BASE * area * age * group, OTHER_BASE * area * group * age);
    if (earns_restricted_driving_discount(rating))
        premium *= by_cover(rating, COMPREHENSIVE_RESTRICTED_FACTOR, OTHER_RESTRICTED_FACTOR);
    // The restricted driving factor is inside the rounded amount, while the island factor is
    // applied to the base already rounded.
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
    if (island) apply_factor(rating, BD_ISLAND_DISCOUNT, ISLAND_FACTOR);
}

// Reads rating_age and area_number, so it has to follow choose_rating_age and set_base_premium.
// The limits themselves pass: 5 years of NCD, a rating age of 25, a value of 20,000 and area 6.
bool may_protect_bonus(const RatingContext& rating) {
    if (!is_comprehensive(rating) || rating.ncd_years < 5) return false;
    if (rating.rating_age < 25 || rating.young_driver || has_learner(rating)) return false;
    if (rating.vehicle_value > 20'000 || rating.area_number > 6) return false;
    if (is_firms_vehicle(rating) || is_one_of(rating.class_of_use, "23")) return false;
    if (allows_any_driver(rating) || has_third_driver(rating)) return false;
    return std::ranges::none_of(dated_claims(rating), is_fault_fire_or_theft);
}

void apply_car_age(RatingContext& rating) {
    const std::optional<double> factor = optional_factor(
        rating.car_age, by_cover(rating, COMPREHENSIVE_CAR_AGE_FACTORS, OTHER_CAR_AGE_FACTORS));
    // A car age without a factor, or with one of exactly 1.0, leaves both premiums alone.
    if (factor && *factor != 1.0) apply_factor_to_both(rating, BD_CAR_AGE, *factor);
}

void add_value_charges(RatingContext& rating) {
    if (is_comprehensive(rating)) add_value_charge(rating, VALUE_CHARGE);
    // The protected premium has its own scale of charges and is added to directly, apart from the
    // charge on the ordinary premium.
    if (offers_protected_bonus(rating))
        rating.protected_premium += value_charge(rating, PROTECTED_VALUE_CHARGE);
}

// That of the last driver whose occupation has one.
std::optional<double> occupation_factor(const RatingContext& rating) {
    std::optional<double> factor;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const OccupationClass occupation = occupation_class(rating, driver);
        // Later tests override earlier ones, so on business use A beats T and W within one driver.
        // Between drivers the position decides: A for the first and W for the second gives
        // CLASS_2_FACTOR, though the first alone would give CLASS_3_FACTOR.
        if (occupation.holds('W')) factor = CLASS_2_FACTOR;
        if (occupation.holds('T') && is_business_use(rating)) factor = CLASS_2_FACTOR;
        if (occupation.holds('A') && is_business_use(rating)) factor = CLASS_3_FACTOR;
    }
    return factor;
}

// Only one of them is charged.
void apply_use_or_occupation_loading(RatingContext& rating) {
    const char use = rating.class_of_use;
    const std::optional<double> for_occupation = occupation_factor(rating);
    // Set before the loading is chosen, so the endorsement stands even when the class of use is
    // charged in place of the occupation.
    if (for_occupation) rating.endorsement_code = ENDORSEMENT_MAX_4_NAMED_DRIVERS;

    // The order of the branches is the order of precedence, not of size. A self-employed proposer
    // with use 1 and an occupation worth CLASS_3_FACTOR is charged CLASS_2_FACTOR, as the
    // occupation comes last.
    if (use == '3') {
        apply_factor_to_both(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    } else if (use == '2' || (is_firms_vehicle(rating) && is_one_of(use, "XS1"))) {
        apply_factor_to_both(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    } else if (use == '1' && rating.self_employed == 'Y') {
        apply_factor_to_both(rating, BD_SELF_EMPLOYED_MIN_USE_2, CLASS_2_FACTOR);
    } else if (for_occupation) {
        apply_factor_to_both(rating, BD_OCCUPATION, *for_occupation);
    }
}

// check_licences refuses learners above 4 licence years, so those reaching the loading have more
// than 3 and at most 4.
bool is_long_term_learner(const DriverRecord& driver) {
    return is_provisional(driver) && driver.licence_years > 3;
}

std::optional<double> young_driver_factor(const Risk& risk) {
    if (!risk.young_driver || is_insured_and_spouse(risk)) return std::nullopt;

    const int age = risk.main_driver_age;
    const int youngest = risk.youngest_driver_age;
    if (age > 24) return youngest < 21 ? MUCH_YOUNGER_DRIVER_FACTOR : YOUNGER_DRIVER_FACTOR;
    // With a main driver under 25 the load depends on how young the other is. A main driver of 22
    // with a youngest of 20 is loaded; a main driver of 20 with a youngest of 19 is not, as the
    // limit is then 19.
    if (youngest < (age >= 21 ? 21 : 19)) return YOUNGER_DRIVER_FACTOR;
    return std::nullopt;
}

void round_premiums_up(RatingContext& rating) {
    // A premium of 240.01 becomes 240.50 and rounds to 241, while 240.00 becomes 240.49 and stays
    // at 240.
    rating.premium += ROUNDING_UP;
    apply_rounding(rating, WHOLE_POUNDS);
    if (!offers_protected_bonus(rating)) return;

    offer_protected_bonus(rating,
                          round_to_step(rating.protected_premium + ROUNDING_UP, WHOLE_POUNDS), 0);
    rating.protected_excess = std::max(rating.protected_excess, LEAST_PROTECTED_EXCESS);
}

}  // namespace

void rate_lombard(RatingContext& rating) {
    use_last_months_area_row(rating, SETUP_ROW, LAST_MONTHS_AREA_ROW);
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    choose_rating_age(rating);
    set_base_premium(rating);
    // Taken from the base premium before the NCD comes off, so it cannot move below apply_ncd
    // without changing the price.
    if (may_protect_bonus(rating))
        rating.protected_premium = round_to_step(rating.premium * PROTECTED_SHARE, WHOLE_POUNDS);
    apply_ncd(rating, rate_lookup(rating.ncd_years, LOMBARD_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    apply_car_age(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    add_value_charges(rating);

    apply_use_or_occupation_loading(rating);
    if (any_driver(rating, is_long_term_learner))
        apply_factor(rating, BD_LICENCE_TYPE, LONG_TERM_LEARNER_FACTOR);
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD, young_driver_factor(rating));
    if (rating.incidents_declared > 0) lombard_conviction_loadings(rating);

    if (is_third_party_only(rating)) apply_factor(rating, BD_THIRD_PARTY_ONLY, THIRD_PARTY_FACTOR);
    // Added after the third party factor, which therefore does not reduce the charge; the ABS
    // factor below still does.
    if (!is_comprehensive(rating) && rating.windscreen == 'Y')
        add_pounds(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
    if (is_fitted(rating, Device::ABS))
        apply_factor_to_both(rating, BD_APPROVED_SECURITY_DISCOUNT, ABS_FACTOR);
    // Follows the discounts, so that they cannot take the premium below the minimum. The rounding
    // after it goes upwards and keeps that true.
    apply_minimum(rating, by_cover(rating, COMPREHENSIVE_MINIMUM, OTHER_MINIMUM));
    round_premiums_up(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace lombard
