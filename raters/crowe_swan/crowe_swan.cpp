/*
 * Prices a risk under the three CROWE/SWAN schemes, with the RatingContext carrying the running
 * premium, excess and terms from step to step. rate_crowe_swan sets the scheme up, has
 * check_acceptance settle the car group, and leaves at once if the risk is refused. It then takes
 * a base premium from the grids and applies loadings and discounts in a fixed order, which matters
 * because pounds and percentages are mixed. The protected bonus, the minimum, the young driver
 * excess and the terms follow before the result is stored. The variant affects only acceptance,
 * the base premium and the driver discount.
 */
#include "raters/crowe_swan/crowe_swan.hpp"

#include "raters/crowe_swan/acceptance.hpp"
#include "raters/crowe_swan/driving_record.hpp"
#include "raters/crowe_swan/rates.hpp"

namespace crowe_swan {
namespace {

// The three schemes share this row, whichever scheme number was called.
constexpr int SETUP_ROW = setup_row_of(99);
constexpr int LAST_MONTHS_GROUP_ROW = own_row_of(100);

// The grids are template parameters because last month's have ten groups and this month's twenty.
// The cover picks the grid, then the area a row and the group a premium.
double grid_premium(RatingContext& rating, const auto& comprehensive, const auto& other_cover) {
    return at_group(rating, at_area(rating, by_cover(rating, comprehensive, other_cover)));
}

// This month ECONOMY is the standard premium at a factor.
double this_months_premium(RatingContext& rating, Variant variant) {
    const double premium = grid_premium(rating, COMPREHENSIVE_GRID_A, OTHER_COVER_GRID_A);
    if (variant != Variant::ECONOMY) return premium;
    // Rounded because the grids are in whole pounds, so that ECONOMY also starts from a whole
    // figure.
    return round_to_step(premium * ECONOMY_FACTOR, WHOLE_POUNDS);
}

// Last month ECONOMY had grids of its own.
double last_months_premium(RatingContext& rating, Variant variant) {
    if (variant == Variant::ECONOMY)
        return grid_premium(rating, ECONOMY_COMPREHENSIVE_GRID_B, ECONOMY_OTHER_COVER_GRID_B);
    return grid_premium(rating, COMPREHENSIVE_GRID_B, OTHER_COVER_GRID_B);
}

double scheme_premium(RatingContext& rating, Variant variant) {
    if (IS_RATE_SET_B) return last_months_premium(rating, variant);
    return this_months_premium(rating, variant);
}

void set_base_premium(RatingContext& rating, Variant variant) {
    constexpr int AREA_F = 6;
    // Must come before the grid is read. F and X both become area 6 here, and minimum_premium
    // later reads the same number, so X shares F's minimum as well.
    if (rating.area_char > 'E') rating.area_number = AREA_F;
    double premium = scheme_premium(rating, variant);
    // X is F's premium at a further factor. For this month's ECONOMY this is a second rounding,
    // after the one in this_months_premium.
    if (rating.area_char == 'X') premium = round_to_step(premium * AREA_X_FACTOR, WHOLE_POUNDS);
    start_premium(rating, premium);
}

void adjust_for_cover(RatingContext& rating) {
    if (is_third_party_only(rating))
        return apply_factor(rating, BD_THIRD_PARTY_ONLY, THIRD_PARTY_FACTOR);

    // Only value above the included amount is charged for. If 10,000 were included at a share of
    // 0.01, a car worth 12,500 would add 25 pounds, and one worth 9,000 would add nothing and get
    // no reduction. Third party only has already returned.
    const ValueLoading loading =
        by_cover(rating, COMPREHENSIVE_VALUE_LOADING, FIRE_THEFT_VALUE_LOADING);
    const int extra_value = rating.vehicle_value - loading.included;
    if (extra_value > 0) add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, extra_value * loading.share);
}

// A firm's car in class 3 takes both.
void apply_class_of_use(RatingContext& rating) {
    // A firm's car in class 2 meets both halves of the test but takes the factor once.
    if (rating.class_of_use == '2' || is_firms_vehicle(rating))
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (rating.class_of_use == '3') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
}

// Every rating age needs a rate here, with NO_RATE_FOR_DRIVER_AGE as the reason when there is
// none; a car age, by contrast, may go without a factor.
void apply_driver_age(RatingContext& rating) {
    apply_factor_unless_one(
        rating, BD_DRIVER_AGE,
        required_rate(rating, rating.rating_age, AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE));
}

// The classes here, L, F and G, are not among those loaded by occupation_load_factor, so no risk
// gets both a discount and a loading.
bool earns_occupation_discount(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    return rating.rating_age >= 22 &&
           (occupation == 'L' || (occupation == 'F' && rating.proposer_sex == 'F') ||
            (occupation == 'G' && rating.main_driver_age >= 55));
}

// Last month in area A too.
bool loads_occupation_x(const RatingContext& rating) {
    return IS_RATE_SET_B || rating.area_char != 'A';
}

std::optional<double> occupation_load_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int age = rating.main_driver_age;

    if (occupation == 'X' && loads_occupation_x(rating)) return OCCUPATION_X_FACTOR;
    // Y under 30 has to be caught before the next test, which takes Y at any age: a main driver of
    // 29 gets the heavy loading and one of 30 the lighter. Y and Z go by the main driver's age, W
    // by the rating age.
    if (occupation == 'V' || (occupation == 'Y' && age < 30) || (occupation == 'Z' && age < 25))
        return HEAVY_OCCUPATION_LOAD_FACTOR;
    if (occupation == 'Y' || (occupation == 'W' && rating.rating_age < 30))
        return OCCUPATION_LOAD_FACTOR;
    return std::nullopt;
}

// The breakdown shows a loading without the running premium.
void apply_occupation_terms(RatingContext& rating) {
    if (earns_occupation_discount(rating))
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_DISCOUNT_FACTOR);
    if (const std::optional<double> factor = occupation_load_factor(rating)) {
        // The premium is multiplied directly instead of through apply_factor, so that the note can
        // carry the percentage alone.
        rating.premium *= *factor;
        record_note(rating, BD_OCCUPATION, percent_change(*factor));
    }
}

// An empty result means no discount. PEN is decided before the learner test, so a learner does not
// cost it the discount, and each PEN risk that gets this far receives one of the two factors.
std::optional<double> driver_discount_factor(const RatingContext& rating, Variant variant) {
    const char restriction = rating.driving_restriction;

    if (group_has(rating, 'F') || rating.main_driver_age < 21) return std::nullopt;
    if (variant == Variant::PEN)
        return restriction == '1' ? PEN_INSURED_ONLY_FACTOR : PEN_NAMED_DRIVERS_FACTOR;
    if (has_learner(rating)) return std::nullopt;
    if (restriction == '1') return INSURED_ONLY_FACTOR;
    if (restriction == 'S') return SPOUSE_FACTOR;
    if (is_one_of(restriction, "23") && !rating.young_driver) return NAMED_DRIVERS_FACTOR;
    return std::nullopt;
}

std::optional<double> car_age_factor(const Risk& risk) {
    return optional_factor(
        risk.car_age, by_cover(risk, COMPREHENSIVE_CAR_AGE_FACTORS, OTHER_COVER_CAR_AGE_FACTORS));
}

// Applied once however many drivers have a loaded disability, unlike the excess in
// check_disabilities, which is added for each.
void apply_disability_loading(RatingContext& rating) {
    const auto is_loaded = [](const DriverRecord& driver) {
        return number_in_list(driver.disability, LOADED_DISABILITIES);
    };
    if (rating.disabled_driver && any_driver(rating, is_loaded))
        apply_factor(rating, BD_DISABILITY, DISABILITY_FACTOR);
}

void apply_no_claims_discount(RatingContext& rating, bool enhanced) {
    // The extra year counts for this discount only; ncd_years itself is unchanged, so
    // quote_protected_bonus still tests the years declared. 3 years become 4, and 9 stay at 9.
    const int years = enhanced ? std::min(rating.ncd_years + 1, 9) : rating.ncd_years;
    // The introductory bonus is only for risks with no years at all. An enhanced risk with 0
    // declared years counts as 1 and so takes the standard scale.
    const double percent =
        years == 0 ? crowe_swan_discount_rule(rating) : rate_lookup(years, STANDARD_NCD_SCALE);
    apply_ncd(rating, percent, NcdSign::NEGATIVE, WHOLE_POUNDS);
}

// This month only.
void apply_security_discount(RatingContext& rating) {
    if (IS_RATE_SET_B) return;
    // An alarm and a tracker together still earn a single discount.
    if (is_fitted(rating, Device::APPROVED_ALARM) || is_fitted(rating, Device::TRACKER))
        apply_factor(rating, BD_APPROVED_SECURITY_DISCOUNT, APPROVED_SECURITY_FACTOR);
}

// This month the protected bonus carries more than the premium's excess; last month it carried no
// excess of its own.
void offer_protected_bonus_with_its_excess(RatingContext& rating) {
    offer_protected_bonus_at_factor(rating, PROTECTED_BONUS_FACTOR, PROTECTED_EXTRA_EXCESS);
    // Has to follow the offer, which is passed the extra excess in both rate sets.
    if (IS_RATE_SET_B) rating.protected_excess = 0;
}

// Each test that fails leaves without an offer. The 4 years are declared years, so 3 years and an
// enhanced one do not qualify.
void quote_protected_bonus(RatingContext& rating) {
    if (!is_comprehensive(rating) || rating.ncd_years < 4 || is_one_of(rating.class_of_use, "23"))
        return;
    if (has_driver_under_25(rating) || rating.other_provisional) return;
    if (lacks_year_of_full_licence(main_driver_of(rating)) || !is_record_fit_for_protection(rating))
        return;

    offer_protected_bonus_with_its_excess(rating);
}

double minimum_premium(const RatingContext& rating) {
    return rate_lookup(rating.area_number,
                       by_cover(rating, COMPREHENSIVE_MINIMUMS, OTHER_COVER_MINIMUMS));
}

// Last month the licence had to be seen only when there was something to check on it.
bool must_see_licence(const RatingContext& rating) {
    return !IS_RATE_SET_B || rating.incidents_declared > 0 || rating.ncd_years == 0 ||
           rating.main_driver_age > 70;
}

void set_terms(RatingContext& rating) {
    const bool learner = rating.main_licence_type == 'P';
    if (group_has(rating, 'F') || rating.rating_age < 25 || learner)
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;

    // There is one endorsement code, and seeing the licence takes precedence. This month that is
    // always required, so the other endorsement arises only on last month's rates.
    if (must_see_licence(rating)) {
        rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    } else if (rating.rating_age < 21 || learner || is_firms_vehicle(rating)) {
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    }
}

}  // namespace

void rate_crowe_swan(RatingContext& rating, Variant variant) {
    use_last_months_group_row(rating, SETUP_ROW, LAST_MONTHS_GROUP_ROW);
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    // Worked out once, so that the note in the breakdown and the discount applied further down
    // agree.
    const bool enhanced_ncd = earns_enhanced_ncd(rating);
    if (enhanced_ncd) record_note(rating, BD_ENHANCED_NCD);
    set_base_premium(rating, variant);
    adjust_for_cover(rating);
    apply_class_of_use(rating);
    apply_driver_age(rating);
    apply_occupation_terms(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating, variant));
    apply_voluntary_excess(
        rating, by_cover(rating, COMPREHENSIVE_VOLUNTARY_EXCESS, OTHER_COVER_VOLUNTARY_EXCESS));
    apply_factor(rating, BD_CAR_AGE, car_age_factor(rating));
    if (rating.incidents_declared > 0) crowe_swan_conviction_classes(rating);
    apply_disability_loading(rating);
    apply_no_claims_discount(rating, enhanced_ncd);
    apply_security_discount(rating);

    quote_protected_bonus(rating);
    apply_minimum(rating, minimum_premium(rating));
    // Comes after the excesses for car group, disability and points have been settled.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    set_terms(rating);
    store_scheme_result(rating);
}

}  // namespace crowe_swan
