/*
 * Works out the premium of the three WREN variants as one run of steps on a shared RatingContext.
 * Terms are settled first, and a refusal ends the run before anything is priced. Each later step
 * changes the premium that the one before it left, so their order is part of the rates: loadings
 * and discounts, then the bonus, then rounding and the offer of protection. Small functions that
 * test IS_RATE_SET_B hold the differences between last month's rules and this month's.
 */
#include "raters/wren/wren.hpp"

#include "raters/wren/common.hpp"
#include "raters/wren/underwriting.hpp"

namespace wren {
namespace {

// Last month's car groups, with their letters, are kept on this row.
constexpr int LAST_MONTHS_GROUP_ROW = own_row_of(48);

// Used twice: it brings OCCUPATION_FACTOR into the base premium, and it rules out the
// preferred-risk factor, so a risk does not get both.
bool has_occupation_discount(const RatingContext& rating) {
    return rating.rating_age >= 25 && first_occupation_class(rating).first() == 'J';
}

// The two functions below wrap this one with opposite tests of the rate set, so the factor is
// taken at one place or the other and not at both. Under 30 the table has no entry.
std::optional<double> mature_driver_factor(const RatingContext& rating) {
    if (rating.firms_vehicle != 'N' || rating.main_licence_type != 'F') return std::nullopt;
    return optional_factor(rating.rating_age, MATURE_DRIVER_FACTORS);
}

// Area E shares the row of D. An area given as a number is simply the number of its row.
double grid_premium(RatingContext& rating, Variant variant) {
    // ANGUS reads the standard grids; its lower price comes from ANGUS_FACTOR in set_base_premium.
    const CoverGrid& grid = variant == Variant::RAC
                                ? by_cover(rating, RAC_COMPREHENSIVE_GRID, RAC_OTHER_COVER_GRID)
                                : by_cover(rating, COMPREHENSIVE_GRID, OTHER_COVER_GRID);
    // Area numbers count from 1 and rows from 0, so area 4 reads row 3.
    const int row =
        is_capital(rating.area_char) ? area_index_without_e(rating) : rating.area_number - 1;
    return at_group(rating, grid_entry(rating, grid, row, NO_RATE_FOR_AREA));
}

// Last month the mature driver's discount was taken inside the base premium, with no step of its
// own.
std::optional<double> mature_factor_in_base_premium(const RatingContext& rating) {
    if (!IS_RATE_SET_B) return std::nullopt;
    return mature_driver_factor(rating);
}

// This month it is a step of its own, after the base premium.
std::optional<double> mature_factor_after_base_premium(const RatingContext& rating) {
    if (IS_RATE_SET_B) return std::nullopt;
    return mature_driver_factor(rating);
}

// Last month a premium at the occupation's rate was shown as the scheme's.
BreakdownCode base_premium_step(bool occupation_rate) {
    return IS_RATE_SET_B && occupation_rate ? BD_SCHEME : BD_BASE_PREMIUM;
}

// The factors are multiplied unrounded and the product is rounded once. For ANGUS in area A, group
// 1, comprehensive, at age 26 with occupation class J, 572 becomes 514.8 and then 450.45 before
// rounding.
void set_base_premium(RatingContext& rating, Variant variant) {
    const bool occupation_rate = has_occupation_discount(rating);

    rating.premium = grid_premium(rating, variant);
    if (variant == Variant::ANGUS) rating.premium *= ANGUS_FACTOR;
    // Taken here, the factor falls before the rounding: 793 at age 40 becomes 643.916. This month
    // 793 is recorded first and the factor follows as its own step.
    if (const std::optional<double> factor = mature_factor_in_base_premium(rating))
        rating.premium *= *factor;
    if (occupation_rate) {
        rating.premium *= OCCUPATION_FACTOR;
        rating.restriction_code = RESTRICTION_SPECIAL_RATE;
    }
    // Rounding comes before the step is recorded, so that the breakdown shows whole pounds.
    round_premium(rating, WHOLE_POUNDS);
    record_step(rating, base_premium_step(occupation_rate));
    apply_factor(rating, BD_DRIVER_AGE, mature_factor_after_base_premium(rating));
}

void add_high_value_charge(RatingContext& rating) {
    // The value test must come first, because the charge has a minimum: a car at exactly 15,000
    // pays nothing, one at 15,200 pays 5 and one at 20,000 pays 50.
    if (!is_comprehensive(rating) || rating.vehicle_value <= VALUE_INCLUDED) return;
    add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT,
               HIGH_VALUE_CHARGE.on(rating.vehicle_value - VALUE_INCLUDED));
}

// More than one may apply.
void apply_class_of_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    // The factors multiply. Occupation class B with use 2 takes 1.25 and 1.5, which is 1.875.
    if (is_firms_vehicle(rating) && use == '1')
        apply_factor(rating, BD_CLASS_OF_USE, FIRM_CLASS_1_FACTOR);
    // Excluding use 3 keeps occupation class A from paying this factor as well as the one for
    // class 3.
    if (use == '2' || (occupation == 'A' && use != '3'))
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (use == '3' || occupation == 'B') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
}

void apply_vehicle_loadings(RatingContext& rating) {
    const bool saloon = rating.body_type.starts_with("SAL");
    if (rating.self_employed == 'Y' && !is_social_use(rating) && !saloon)
        apply_factor(rating, BD_SELF_EMPLOYED_VEHICLE, SELF_EMPLOYED_FACTOR);

    // Everything below is for left-hand drive alone, so a loading for other cars belongs above
    // this line. Comprehensive cover bears a higher excess, and other cover a dearer premium.
    if (!is_left_hand_drive(rating)) return;
    if (is_comprehensive(rating)) {
        rating.excess += LEFT_HAND_DRIVE_EXCESS;
    } else {
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    }
}

void apply_young_drivers(RatingContext& rating, bool rated_on_youngest) {
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD,
                 optional_factor(rating.rating_age, YOUNG_DRIVER_FACTORS));
    if (!rating.young_driver) return;

    const auto young_drivers = std::ranges::count_if(additional_drivers(rating), aged_under(25));
    // Two drivers under 25 stop the rating even when it already rests on the youngest.
    stop_if(rating, young_drivers > 1, STATUS_REFER_ADDITIONAL_DRIVER);
    // If the youngest driver's age is the rating age, the table above has already charged for it.
    if (young_drivers == 0 || rated_on_youngest) return;
    // Exactly one additional driver under 25 is left here, so both age tests concern the same
    // person: 20 takes 1.25 and 22 takes 1.15.
    const bool under_21 = any_additional_driver(rating, aged_under(21));
    apply_factor(rating, BD_ADDITIONAL_DRIVERS,
                 under_21 ? ADDITIONAL_UNDER_21_FACTOR : ADDITIONAL_UNDER_25_FACTOR);
}

// Last month the letters that ask for experienced drivers barred it too.
bool group_letter_bars_driver_discount(const RatingContext& rating) {
    return IS_RATE_SET_B && group_has_any(rating, "QHSTJKWN");
}

bool car_bars_driver_discount(const RatingContext& rating) {
    // Being first, this exception also lifts the bar on left-hand drive. Letters W and N are not
    // in it, so last month they bar the discount even for the insured alone.
    if (is_insured_only(rating) && group_has_any(rating, "QHSTJK")) return false;
    return is_left_hand_drive(rating) || group_letter_bars_driver_discount(rating);
}

std::optional<double> driver_discount_factor(const RatingContext& rating) {
    if (car_bars_driver_discount(rating) || rating.main_licence_type != 'F') return std::nullopt;
    // Returns whatever the table gives, so an insured-only policy outside ages 25 to 70 does not
    // go on to the spouse's factor.
    if (is_insured_only(rating)) return optional_factor(rating.rating_age, INSURED_ONLY_FACTORS);
    if (is_insured_and_spouse(rating) && !rating.other_provisional && !has_driver_under_25(rating))
        return SPOUSE_FACTOR;
    return std::nullopt;
}

void apply_excess_discount(RatingContext& rating) {
    if (!is_comprehensive(rating) || rating.rating_age < 25) return;
    // The sum asked for is brought down to a step of the table before use: 250 counts as 200,
    // which adds 200 to the excess and takes the factor .825.
    const int excess = whole_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    rating.excess += excess;
    apply_factor(rating, BD_EXCESS_DISCOUNT, optional_factor(excess, VOLUNTARY_EXCESS_FACTORS));
}

bool is_preferred_risk(const RatingContext& rating) {
    return !has_occupation_discount(rating) && is_social_use(rating) &&
           rating.incidents_declared == 0 && rating.ncd_years > 0 && !has_driver_under_25(rating) &&
           rating.self_employed != 'Y';
}

// Passed as a function to the bonus step, and returns a percentage, with 0 for no bonus. A
// conviction of any age loses it, but a claim does so just when it is a fault claim within 35
// months.
double introductory_ncd_percent(const Risk& risk) {
    if (risk.main_driver_age < 30 || is_firms_vehicle(risk)) return 0;
    if (has_named_driver_under(risk, 30)) return 0;
    if (has_learner(risk) || risk.main_licence_years < 1) return 0;
    if (risk.convictions_count > 0 || any_claim(risk, within_months(35, is_fault))) return 0;
    return INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

bool may_protect_bonus(const RatingContext& rating) {
    return rating.rating_age >= 25 && rating.ncd_years >= 4 &&
           count_claims(rating, within_months(36)) <= 1;
}

}  // namespace

// The driver must be settled before check_acceptance, since its limits and most later steps read
// the rating age.
void rate_wren(RatingContext& rating, Variant variant) {
    use_last_months_group_row(rating, SETUP_ROW, LAST_MONTHS_GROUP_ROW);
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    // The youngest driver is tried only when a young driver is declared. The answer is kept so
    // that apply_young_drivers does not charge for the same person twice.
    const bool rated_on_youngest = rating.young_driver && rate_on_youngest_driver(rating);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_base_premium(rating, variant);
    add_high_value_charge(rating);
    apply_class_of_use(rating);
    if (rating.incidents_declared > 0) wren_conviction_loading(rating);
    apply_vehicle_loadings(rating);
    apply_young_drivers(rating, rated_on_youngest);
    apply_car_age(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_excess_discount(rating);
    // Added before the preferred-risk factor and the bonus, so both reduce it: a car worth 1000
    // adds 60, which a 60 per cent bonus brings down to 24.
    if (is_third_party_fire_and_theft(rating))
        add_pounds(rating, BD_TPFT, FIRE_THEFT_CHARGE.on(rating.vehicle_value));
    if (variant == Variant::STANDARD && is_preferred_risk(rating))
        apply_factor(rating, BD_SCHEME, PREFERRED_RISK_FACTOR);
    apply_no_claims_discount(rating);
    apply_rounding(rating, WHOLE_POUNDS);

    // Comes after the rounding, so the offer rests on the finished premium.
    if (may_protect_bonus(rating)) offer_protection(rating, WHOLE_POUNDS);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace wren
