/*
 * Prices a risk from a grid by area and car group, then passes the premium through a fixed chain
 * of factors on the shared rating context. Area and group are settled first, since both the checks
 * and the grid follow them, and a refused risk goes no further. Compulsory excesses are set before
 * pricing because the voluntary excess is offered where there is none. The protected premium is
 * taken from the premium after the no claims discount, and the additional driver loading is then
 * applied to both. Minimums and the young driver excess come last.
 */
#include "raters/summit/summit.hpp"

#include "raters/summit/underwriting.hpp"

namespace summit {
namespace {

constexpr int SETUP_ROW = setup_row_of(98);

// Areas A and B follow the numbered ones. From its fourth character the group code may hold a
// second group, for the covers other than comprehensive.
void read_area_and_group(RatingContext& rating) {
    constexpr int NUMBERED_AREAS = 9;
    constexpr std::size_t GROUP_WIDTH = 2;
    constexpr std::size_t SECOND_GROUP_START = 3;

    // Adding 9 moves lettered area A to row 10 and B to row 11, the last two of the grid.
    if (is_one_of(rating.area_char, "AB")) rating.area_number += NUMBERED_AREAS;
    const std::string_view second = slice(rating.group_code, SECOND_GROUP_START);
    // A blank or zero second group falls back to the first. With the code "12 09", comprehensive
    // cover reads 12 and the other covers read 9.
    const bool use_second = !is_comprehensive(rating) && to_int(second) > 0;
    rating.group_number = to_int(slice(use_second ? second : rating.group_code, 0, GROUP_WIDTH));
}

// The first band that holds the number decides. If its table has no entry for the key, later bands
// are not tried; if no band holds the number, there is no factor.
std::optional<double> banded_factor(FactorBands bands, int number, int key) {
    for (const FactorBand& band : bands) {
        if (band.range.holds(number)) return optional_factor(key, band.factors);
    }
    return std::nullopt;
}

// Sets the group excess and adds the occupation excess, which third party only cover pays as well.
// It must run before the voluntary excess is considered.
void set_compulsory_terms(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (!is_third_party_only(rating))
        rating.excess = rate_lookup(rating.group_number, GROUP_EXCESSES);
    rating.excess += find_rate(occupation.first(), OCCUPATION_EXCESSES).value_or(0);
    if (occupation.holds('C')) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    // Follows the test for C, so an occupation holding both letters ends with the no commuting
    // endorsement.
    if (occupation.holds('S')) rating.endorsement_code = ENDORSEMENT_NO_COMMUTING;
}

void set_base_premium(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, COMPREHENSIVE_GRID, FIRE_THEFT_GRID, THIRD_PARTY_GRID);
    double premium = at_group(rating, at_area(rating, grid));
    if (is_third_party_only(rating)) {
        // Rounding between the two increases is part of the price: 194 becomes 213.4, so 213, and
        // then 234.3, so 234.
        for (const double factor : THIRD_PARTY_INCREASES)
            premium = round_to_step(premium * factor, WHOLE_POUNDS);
    }
    start_premium(rating, premium);
}

// An occupation led by U takes 1.3 in place of the class of use factor, not on top of it, and has
// an endorsement to match.
void apply_class_of_use(RatingContext& rating) {
    if (first_occupation_class(rating).first() == 'U') {
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
        apply_factor(rating, BD_CLASS_OF_USE, OCCUPATION_U_USE_FACTOR);
    } else {
        apply_factor(rating, BD_CLASS_OF_USE, find_rate(rating.class_of_use, CLASS_OF_USE_FACTORS));
    }
}

std::optional<double> driver_age_factor(const RatingContext& rating) {
    // The explicit type turns the chosen array into a span, which is what banded_factor takes.
    return banded_factor(
        by_cover<FactorBands>(rating, COMPREHENSIVE_AGE_FACTORS, OTHER_COVER_AGE_FACTORS),
        rating.main_driver_age, rating.group_number);
}

// Picks the table by the driving restriction and reads it by the main driver's age. Any other
// restriction code earns no discount.
std::optional<double> restriction_factor(const Risk& risk, const DriverDiscounts& discounts) {
    switch (risk.driving_restriction) {
        case '1': return optional_factor(risk.main_driver_age, discounts.insured_only);
        case 'S': return optional_factor(risk.main_driver_age, discounts.with_spouse);
        case '2': return optional_factor(risk.main_driver_age, discounts.two_drivers);
        default: return std::nullopt;
    }
}

// The proposer's sex picks the tables, though the age read is the main driver's. A sex other than
// M or F gives no discount.
std::optional<double> driver_discount_factor(const Risk& risk) {
    if (risk.proposer_sex == 'M')
        return restriction_factor(
            risk, by_cover(risk, COMPREHENSIVE_MALE_DISCOUNTS, OTHER_COVER_MALE_DISCOUNTS));
    if (risk.proposer_sex != 'F') return std::nullopt;

    const std::optional<double> factor = restriction_factor(
        risk, by_cover(risk, COMPREHENSIVE_FEMALE_DISCOUNTS, OTHER_COVER_FEMALE_DISCOUNTS));
    // A fallback and not an extra: a woman proposer with a main driver of 27 and no driving
    // restriction gets 0.9, while a discount found in the tables is kept as it is.
    if (!factor && is_comprehensive(risk) && risk.main_driver_age < 30)
        return WOMAN_UNDER_30_FACTOR;
    return factor;
}

// Several of these can apply to one risk, one after the other. Tests with holds look for a letter
// anywhere in the occupation class, and tests with first look at the leading letter alone.
void apply_occupation_factors(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    const bool all_from_25 = !has_driver_under_25(rating);
    const bool commuting = rating.class_of_use == 'S';

    if (all_from_25 && !commuting) {
        if (occupation.holds('A')) apply_factor(rating, BD_OCCUPATION, OCCUPATION_A_FACTOR);
        if (occupation.holds('B')) apply_factor(rating, BD_OCCUPATION, OCCUPATION_B_FACTOR);
    }
    if (occupation.holds('P')) apply_factor(rating, BD_OCCUPATION, OCCUPATION_P_FACTOR);
    // Depends on who drives and how, not on an occupation letter, and ties the discount to a
    // restricted mileage endorsement.
    if (main_driver_is_housewife(rating) && all_from_25 && is_social_use(rating)) {
        rating.endorsement_code = ENDORSEMENT_RESTRICTED_MILEAGE;
        apply_factor(rating, BD_OCCUPATION, RESTRICTED_MILEAGE_FACTOR);
    }
    apply_factor(rating, BD_OCCUPATION, find_rate(occupation.first(), OCCUPATION_LOAD_FACTORS));
    if (occupation.first() == 'T' && commuting)
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_T_COMMUTING_FACTOR);
}

void apply_car_age_discount(RatingContext& rating) {
    if (is_third_party_only(rating)) return;
    apply_factor(rating, BD_CAR_AGE,
                 banded_factor(CAR_AGE_FACTORS, rating.car_age, rating.group_number));
}

// The introductory bonus.
double introductory_ncd_percent(RatingContext& rating) {
    // Group 6 is the highest that can have the bonus. Previous insurance or a declared incident
    // rules it out whatever the group.
    if (rating.previous_insurance == 'Y' || rating.group_number >= 7 ||
        rating.incidents_declared > 0)
        return 0;
    // Tests the drivers together, so one aged under 30 or licensed for under 2 years loses the
    // bonus for the whole risk.
    if (any_driver(rating, aged_under(30)) || any_driver(rating, licensed_under(2))) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

bool may_protect_bonus(const Risk& risk) {
    return is_comprehensive(risk) && !has_driver_under_25(risk) && risk.ncd_years >= 4 &&
           !is_one_of(risk.class_of_use, "23");
}

// Loads for a young named driver, by that driver's age and then the main driver's. With a youngest
// driver of 22 and a main driver of 45 the factor is 1.75.
void apply_additional_driver_loading(RatingContext& rating) {
    // The limit of 41 for the other covers lets them use the bands up to age 40; comprehensive
    // cover stops at 29.
    if (!has_named_driver_under(rating, by_cover(rating, 30, 41))) return;
    const std::optional<double> factor = banded_factor(
        ADDITIONAL_DRIVER_FACTORS, rating.youngest_driver_age, rating.main_driver_age);
    if (factor) apply_factor_to_both(rating, BD_ADDITIONAL_DRIVERS, *factor);
}

}  // namespace

void rate_summit(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    // Must come before the checks and the grid, which need the final area row and the group for
    // the cover.
    read_area_and_group(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_compulsory_terms(rating);
    set_base_premium(rating);
    if (is_comprehensive(rating)) add_value_charge(rating, VALUE_CHARGE);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    apply_class_of_use(rating);
    apply_factor(rating, BD_DRIVER_AGE, driver_age_factor(rating));
    summit_claims_convictions(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_occupation_factors(rating);
    // Offered where no compulsory excess has been set so far. The young driver excess is added
    // further down and plays no part in this test.
    if (rating.main_driver_age >= 25 && rating.excess == 0)
        apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_car_age_discount(rating);
    apply_no_claims_discount(rating);

    // Taken before the additional driver loading, which then raises both premiums. Taken after it,
    // the protected premium would be loaded twice.
    if (may_protect_bonus(rating))
        rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    apply_additional_driver_loading(rating);
    // Comes after the loading, so that the protected premium offered includes it.
    offer_protected_bonus_if_priced(rating, PROTECTED_EXTRA_EXCESS);
    apply_minimum(rating,
                  by_cover(rating, COMPREHENSIVE_MINIMUM, FIRE_THEFT_MINIMUM, THIRD_PARTY_MINIMUM));
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    store_scheme_result(rating);
}

}  // namespace summit
