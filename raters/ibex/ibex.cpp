/*
 * Rates a risk for the six IBEX schemes. rate_ibex checks acceptance, finds the base premium in
 * the grid for the cover, and passes the context to one of three pricing paths, all of which
 * change rating.premium in place. The standard path, shared with CATHEDRAL, multiplies in loadings
 * and discounts, then takes the no-claims bonus, then quotes protection. The order matters,
 * because later steps read the premium, excess and protected premium that earlier ones leave.
 * Minimum premiums come last, when nothing more can reduce the price.
 */
#include "raters/ibex/ibex.hpp"

#include "raters/ibex/common.hpp"

namespace ibex {
namespace {

// The six variants are set up from the one row of scheme 84.
constexpr int SETUP_ROW = setup_row_of(84);

double base_premium(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, COMPREHENSIVE_GRID, FIRE_THEFT_GRID, THIRD_PARTY_GRID);
    // The first increase is rounded before the second is applied. Comprehensive in area 1, group
    // 7, is 878 x 1.06 = 930.68, and it is the rounded figure that is raised by 1.05. Merging the
    // two factors could shift a premium by a pound.
    const double increased = at_group(rating, at_area(rating, grid)) *
                             by_cover(rating, COMPREHENSIVE_INCREASE, NON_COMPREHENSIVE_INCREASE);
    return round_to_step(round_to_step(increased, WHOLE_POUNDS) * GENERAL_INCREASE, WHOLE_POUNDS);
}

void apply_car_value_and_age(RatingContext& rating) {
    // Added ahead of the age factor, so an older car's value charge is reduced with the rest. A
    // car worth 16,000 is two units of 500 over the included 15,000, which makes 20 pounds.
    add_value_charge(rating, VALUE_CHARGE);
    if (rating.year_of_make_number >= 91) return;
    // Only one of the two factors applies: 87 takes 0.8, 88 to 90 take 0.85.
    apply_factor(rating, BD_CAR_AGE,
                 rating.year_of_make_number < 88 ? BEFORE_1988_FACTOR : BEFORE_1991_FACTOR);
}

void apply_young_main_driver(RatingContext& rating) {
    apply_factor(rating, BD_DRIVER_AGE,
                 required_rate(rating, rating.main_driver_age, YOUNG_MAIN_DRIVER_FACTORS,
                               NO_RATE_FOR_DRIVER_AGE));
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void apply_occupation_and_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    const bool in_business = rating.self_employed == 'Y' || is_firms_vehicle(rating);

    // Stands outside the chain below, so both can apply. A self-employed client of class A with
    // use 1 pays 1.2 x 1.3 = 1.56 times the premium.
    if (occupation == 'A' && use == '1') apply_factor(rating, BD_OCCUPATION, OCCUPATION_A_FACTOR);
    if (occupation == 'B' || use == '3') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    } else if (use == '2') {
        // A client who already asked for use 2 pays the same factor as in the next branch, but
        // without the endorsement, as the use was not altered.
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    } else if ((in_business && is_one_of(use, "SX1")) || (occupation == '2' && use == '1')) {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    }
}

// One driver under 30 is enough to lose the discount. For restrictions 1, 2 and S the main driver
// also needs licence type F, while A, 3, 4 and 5 take the flat factor without that test.
std::optional<double> driver_discount_factor(const Risk& risk) {
    if (risk.main_driver_age < 30 || risk.youngest_driver_age < 30) return std::nullopt;
    if (is_one_of(risk.driving_restriction, "A345")) return MORE_DRIVERS_FACTOR;
    if (is_one_of(risk.driving_restriction, "12S") && risk.main_licence_type == 'F')
        return optional_factor(risk.main_driver_age, ONE_OR_TWO_DRIVERS_FACTORS);
    return std::nullopt;
}

// Earns the discount on IBEX, but bars the risk from CATHEDRAL, so a change here moves both.
bool has_occupation_discount(const RatingContext& rating) {
    return first_occupation_class(rating).first() == 'J' ||
           (main_driver_is_retired(rating) && rating.main_driver_age > 54);
}

void apply_discounts(RatingContext& rating) {
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    if (!any_driver(rating, aged_under(25)) && !any_driver(rating, is_male))
        apply_factor(rating, BD_LADY_DRIVER, LADY_DRIVERS_FACTOR);
    if (has_occupation_discount(rating))
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_DISCOUNT_FACTOR);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
}

// Must be asked after the excess steps, since it wants an excess above 0.
bool may_protect_bonus(const RatingContext& rating) {
    return rating.excess > 0 && rating.ncd_years >= 4 && !has_driver_under_25(rating) &&
           !has_more_than_minor_offence(rating);
}

// The spouse's licence is read from drivers[1], and only when the policy is for insured and
// spouse. A main licence of exactly three years is enough.
bool earns_second_car_bonus(const Risk& risk) {
    const bool new_spouse_licence =
        is_insured_and_spouse(risk) && risk.drivers[1].licence_years < 3;
    return risk.second_car == 'Y' && risk.first_car_ncd >= 4 && is_insured_or_spouse_only(risk) &&
           risk.main_licence_years >= 3 && !new_spouse_licence && convictions(risk).size() <= 1;
}

double introductory_ncd_percent(RatingContext& rating) {
    const int recent_claims = count_claims(rating, within_months(36));
    if (any_driver(rating, aged_under(30)) || any_driver(rating, lacks_full_licence)) return 0;
    if (recent_claims > 0 && rating.claims_total > 5000) return 0;
    if (has_more_than_minor_offence(rating)) return 0;

    // Set only once the refusals above are passed, so a client who gets no introductory bonus for
    // those reasons is not asked for it.
    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    if (recent_claims == 0 && earns_second_car_bonus(rating)) return SECOND_CAR_NCD;
    return rate_lookup(recent_claims, INTRO_NCD_BY_CLAIMS);
}

void apply_no_claims_discount(RatingContext& rating, Variant variant) {
    const bool introductory = variant == Variant::STANDARD && rating.ncd_years == 0;
    const double percent = introductory ? introductory_ncd_percent(rating)
                                        : rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    // Leaves ncd_percent alone and records no step when there is no bonus.
    if (percent == 0) return;

    // The bonus is recognised by its percentage, so SECOND_CAR_NCD must stay different from the
    // rates in INTRO_NCD_BY_CLAIMS.
    const bool second_car = introductory && percent == SECOND_CAR_NCD;
    rating.ncd_percent = -percent;
    apply_discount(rating, second_car ? BD_SECOND_CAR_INTRO : BD_NO_CLAIMS_BONUS, percent);
}

// Anything but the first two gives the rates of CATHEDRAL 3, so ask is_cathedral before calling.
const CathedralRates& cathedral_rates(Variant variant) {
    if (variant == Variant::CATHEDRAL_1) return CATHEDRAL_1_RATES;
    return variant == Variant::CATHEDRAL_2 ? CATHEDRAL_2_RATES : CATHEDRAL_3_RATES;
}

void apply_cathedral_discount(RatingContext& rating, const CathedralRates& rates) {
    stop_if(rating, has_occupation_discount(rating), STATUS_OCCUPATION_DISCOUNT);
    stop_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);

    const double minimum = rate_lookup(
        rating.area_number,
        by_cover(rating, rates.comprehensive_minimums, rates.non_comprehensive_minimums));
    // CATHEDRAL 1, comprehensive, in area 2: 210 x 0.925 = 194.25 is raised to 200 and shown as
    // the minimum, while 300 becomes 277.50 and is shown as the scheme discount.
    rating.premium = std::max(rating.premium * rates.factor, minimum);
    if (offers_protected_bonus(rating))
        rating.protected_premium = std::max(rating.protected_premium * rates.factor, minimum);
    record_step(rating, rating.premium == minimum ? BD_MINIMUM : BD_SCHEME,
                percent_change(rates.factor));
}

void quote_protected_bonus(RatingContext& rating) {
    const double least =
        by_cover(rating, COMPREHENSIVE_LEAST_PROTECTION, NON_COMPREHENSIVE_LEAST_PROTECTION);
    offer_protected_bonus(
        rating, plus_percent_at_least(rating.protected_premium, PROTECTION_PERCENT, least),
        PROTECTION_PERCENT);
}

// Counts additional drivers only, as a main driver under 25 is refused. It comes after the bonus
// and the CATHEDRAL factor, so neither reduces it.
void add_young_driver_charge(RatingContext& rating) {
    const auto young = std::ranges::count_if(additional_drivers(rating), aged_under(25));
    add_pounds(rating, BD_YOUNG_DRIVER_LOAD, YOUNG_DRIVER_CHARGE * static_cast<double>(young));
}

// IBEX itself and the CATHEDRAL schemes. Gives the drink-driving minimum premium, or 0.
double price_standard(RatingContext& rating, Variant variant) {
    record_step(rating, BD_BASE_PREMIUM);
    if (is_comprehensive(rating)) apply_car_value_and_age(rating);
    if (rating.main_driver_age < 30) apply_young_main_driver(rating);
    // Kept aside until apply_minimums, because the discounts below could take the premium under it
    // again.
    const double drink_driving_minimum =
        rating.incidents_declared > 0 ? ibex_claims_convictions(rating) : 0;
    apply_occupation_and_use(rating);
    apply_discounts(rating);

    // Taken from the premium before the bonus, whatever the client's own bonus is: a gross 1,000
    // gives 400, and 440 once 10 per cent is added for protection.
    if (may_protect_bonus(rating))
        rating.protected_premium = rating.premium * PROTECTED_SHARE_OF_GROSS;
    apply_no_claims_discount(rating, variant);
    if (is_cathedral(variant)) apply_cathedral_discount(rating, cathedral_rates(variant));
    if (offers_protected_bonus(rating)) quote_protected_bonus(rating);
    if (rating.young_driver) add_young_driver_charge(rating);
    return drink_driving_minimum;
}

// The ordinary minimum is shown also when the premium comes to exactly that.
void apply_minimums(RatingContext& rating, double drink_driving_minimum) {
    const double minimum = by_cover(rating, COMPREHENSIVE_MINIMUM, NON_COMPREHENSIVE_MINIMUM);
    rating.premium = std::max(rating.premium, minimum);
    // Comes second, so the higher of the two minimums wins. If it lifts the premium above the
    // ordinary one, the test below fails and the ordinary minimum is not shown.
    apply_minimum(rating, drink_driving_minimum);
    if (rating.premium == minimum) record_step(rating, BD_MINIMUM);
}

}  // namespace

void rate_ibex(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    rating.premium = base_premium(rating);
    double drink_driving_minimum = 0;
    if (variant == Variant::BECKETT) {
        price_beckett(rating);
    } else if (variant == Variant::NON_SMOKERS) {
        price_non_smokers(rating);
    } else {
        drink_driving_minimum = price_standard(rating, variant);
    }
    apply_minimums(rating, drink_driving_minimum);
    // Added after pricing, so this excess neither earns a discount nor opens the way to bonus
    // protection.
    if (is_comprehensive(rating) && main_driver_is_novice(rating))
        add_excess_to_both(rating, NOVICE_EXCESS);
    store_scheme_result(rating);
}

}  // namespace ibex
