// The standard scheme, and WESTWAY, which is the same for social use in the cheaper areas.
#include "raters/axa/axa.hpp"

#include "raters/axa/common.hpp"

namespace axa {
namespace {

// Both schemes.

void check_group(RatingContext& rating) {
    check_group_letters(rating);
    refuse_if(rating,
              group_is_lettered(rating) && group_has(rating, 'G') && has_driver_under_25(rating),
              STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
}

void set_terms(RatingContext& rating) {
    set_occupation_endorsement(rating);
    // Named drivers only is kept if an earlier step has set it.
    if (allows_any_driver(rating) && rating.restriction_code != RESTRICTION_NAMED_DRIVERS_ONLY) {
        rating.restriction_code = RESTRICTION_DECLARE_UNDER_25;
    }
}

int grid_column(RatingContext& rating) {
    // A firm's vehicle has one column whatever the driver's age, so the age table is not
    // consulted.
    if (is_firms_vehicle(rating)) return FIRMS_CAR_COLUMN;
    const double last_column =
        required_rate(rating, rating.main_driver_age, AXA_AGE_COLUMNS, NO_RATE_FOR_DRIVER_AGE);
    // The age gives the last column that can apply, and the driving restriction counts back from
    // it. With a last column of 6 and 2 to go back, the premium is in column 4. A restriction that
    // is not listed goes back 0.
    const double back = find_rate(rating.driving_restriction, COLUMNS_BEFORE_LAST).value_or(0);
    return static_cast<int>(last_column - back);
}

template <std::size_t Areas>
void set_base_premium(RatingContext& rating, const GridRow<Areas, AreaGrid>& grid) {
    // The grid is read by area, then car group, then column. The area number is used as it stands,
    // so rate_axa has to turn area X into row 0 before this runs.
    const ColumnRow& premiums =
        at_group(rating, grid_entry(rating, grid, rating.area_number, NO_RATE_FOR_AREA));
    start_premium(rating,
                  grid_entry(rating, premiums, grid_column(rating), NO_RATE_FOR_DRIVER_AGE));
}

bool may_protect_bonus(const Risk& risk) {
    return is_insured_or_spouse_only(risk) && !is_firms_vehicle(risk);
}

// The highest of the young drivers' factors, or 0. Once a young driver from outside the family is
// listed, the family's own who follow are rated like them.
double young_driver_factor(RatingContext& rating) {
    const bool several_cars = rating.family_cars > 1;
    // This copy can change during the loop, so the order of the drivers matters. A family driver
    // of 19 listed after an outsider of 23 is rated at the outsiders' under_21 factor; listed
    // before, at the family's.
    YoungDriverFactors factors = several_cars ? SEVERAL_CARS_FACTORS : FAMILY_DRIVER_FACTORS;
    double highest = 0;
    for (const DriverRecord& driver : additional_drivers(rating)) {
        if (driver.age >= 25) continue;
        if (driver.relation == 'O') {
            stop_if(rating, several_cars, STATUS_REFER_ADDITIONAL_DRIVER);
            factors = OUTSIDE_DRIVER_FACTORS;
        }
        highest = std::max(highest, driver.age < 21 ? factors.under_21 : factors.under_25);
    }
    return highest;
}

// The protected premium is not loaded.
void apply_young_driver_loading(RatingContext& rating) {
    if (!rating.young_driver || rating.family_cars < 1) return;
    const double factor = young_driver_factor(rating);
    // A 0 means that no additional driver is under 25. Multiplying by it would wipe out the
    // premium.
    if (factor == 0) return;
    // Replaces the restriction that set_terms may have chosen, so this has to run after it.
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD, factor, TEN_PENCE);
}

// The standard scheme.

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        const bool proposer_or_main = driver.slot == 0 || driver.slot == rating.main_driver;
        // An additional driver under 25 passes this test and is left to
        // apply_young_driver_loading. The upper limit of 69 holds for everyone.
        refuse_if(rating, (proposer_or_main && driver.age < 25) || driver.age > 69,
                  STATUS_REFER_DRIVER_AGE);
        if (!lacks_full_licence(driver)) continue;
        refuse_if(rating, driver.age > 59, STATUS_REFER_LICENCE_TYPE);
        // A driver without a full licence is accepted with up to 5 licence years.
        refuse_if(rating, driver.licence_years > 5, STATUS_REFER_LICENCE_YEARS);
    }
}

void check_acceptance(RatingContext& rating) {
    check_group(rating);
    check_drivers(rating);
    check_use_car_and_cover(rating);
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle(rating) && has_driver_under_25(rating),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    axa_conviction_classes(rating);
}

double introductory_ncd_percent(RatingContext& rating) {
    // A claim 36 months old is still recent, one of 37 months is not. A record without a date
    // never counts.
    const auto is_recent = [](const Claim& claim) { return claim.dated && claim.months_ago <= 36; };
    if (rating.main_licence_type == 'P' || !has_nearly_clean_licence(rating)) return 0;
    if (std::ranges::any_of(rating.claim_records, is_recent)) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, AXA_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, WHOLE_POUNDS);
}

void apply_excess_discount(RatingContext& rating) {
    const std::optional<double> band = find_rate(rating.voluntary_excess, EXCESS_DISCOUNT_BANDS);
    // An excess outside the bands changes neither the premium nor the policy's excess.
    if (!band) return;
    // Three keys find the discount: the group's class picks the grid, the excess band picks the
    // row, and the area number picks the pounds.
    const DiscountGrid& discounts =
        AXA_EXCESS_DISCOUNTS[whole_lookup(rating.group_number, AXA_GROUP_CLASSES)];
    const int pounds = grid_entry(rating, discounts[static_cast<int>(*band)], rating.area_number,
                                  NO_RATE_FOR_AREA);
    // Added to what is there, so a novice's excess stays and the voluntary one comes on top. For
    // that, rate_axa must set the novice excess first.
    rating.excess += rate_lookup(rating.voluntary_excess, AXA_VOLUNTARY_EXCESS);
    add_pounds_to_both(rating, BD_EXCESS_DISCOUNT, -pounds);
}

// A business class that is asked for comes before one that the occupation brings.
std::optional<double> business_use_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;

    // The order of the tests decides: use 2 with an occupation of class 3 gives the class 2
    // factor, because the use is looked at first.
    if (use == '3') return CLASS_3_FACTOR;
    if (use == '2') return CLASS_2_FACTOR;
    if (occupation == '3') return CLASS_3_FACTOR;
    if (occupation == '2' || (is_firms_vehicle(rating) && use == '1')) return CLASS_2_FACTOR;
    if (rating.main_occupation.starts_with(CLASS_2_OCCUPATION) && is_one_of(use, "XS1"))
        return CLASS_2_FACTOR;
    // Empty rather than 1.0, so apply_business_use applies no factor at all.
    return std::nullopt;
}

void apply_business_use(RatingContext& rating) {
    if (const std::optional<double> factor = business_use_factor(rating))
        apply_factor_to_both(rating, BD_CLASS_OF_USE, *factor);
}

// WESTWAY.

constexpr int WESTWAY_OCCUPATION_ROW = own_row_of(29);

void check_westway_acceptance(RatingContext& rating) {
    check_group(rating);
    refuse_if(rating, rating.main_driver_age > 69 || rating.main_driver_age < 25,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_one_of(first_occupation_class(rating).first(), "23"),
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, is_sports_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    axa_conviction_classes(rating);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    // Compares characters, not numbers. Capital letters sort after the digits, so an area such as
    // X is refused along with 6 and above, and rate_axa_westway needs no row for it.
    refuse_if(rating, rating.area_char >= '6', STATUS_REFER_RATING_AREA);
}

}  // namespace

void rate_axa(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_terms(rating);
    if (main_driver_is_novice(rating)) rating.excess = NOVICE_EXCESS;
    if (rating.area_char == 'X') rating.area_number = 0;
    set_base_premium(rating, AXA_GRID);
    apply_isle_of_man_discount(rating);
    apply_no_claims_discount(rating);
    axa_disability_loading(rating);
    // Set after the bonus and the disability loading. A later step that should reach the protected
    // premium too has to change both, as apply_excess_discount and apply_business_use do.
    if (may_protect_bonus(rating)) set_protected_premium(rating);
    apply_car_age(rating);
    apply_excess_discount(rating);
    apply_young_driver_loading(rating);
    apply_business_use(rating);
    round_premium(rating, TEN_PENCE);
    finish_protected_bonus(rating, PROTECTED_BONUS_EXTRA_EXCESS);
    store_scheme_result(rating);
}

void rate_axa_westway(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW, WESTWAY_OCCUPATION_ROW);
    check_westway_acceptance(rating);
    if (is_refused(rating)) return;

    set_terms(rating);
    rating.excess = WESTWAY_EXCESS;
    set_base_premium(rating, AXA_WESTWAY_GRID);
    // Reads the scale directly, without the introductory bonus of the standard scheme, so a
    // proposer with 0 years gets just what the scale gives.
    apply_ncd(rating, rate_lookup(rating.ncd_years, AXA_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    axa_disability_loading(rating);
    if (may_protect_bonus(rating)) set_protected_premium(rating);
    apply_car_age(rating);
    // No business loading follows, because acceptance has already refused business use.
    apply_young_driver_loading(rating);
    finish_protected_bonus(rating, PROTECTED_BONUS_EXTRA_EXCESS);
    store_scheme_result(rating);
}

}  // namespace axa
