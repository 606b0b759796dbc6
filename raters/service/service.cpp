/*
 * Quotes the standard scheme and the three ECONOMY DRIVE variants from one grid of base premiums.
 * rate_service settles the group terms and acceptance, ends there on a refusal, and otherwise
 * hands over to one of two pricing functions. Each sets a rounded base premium on the shared
 * RatingContext and then applies its factors step by step, so the order of the calls is part of
 * the tariff. The inexperience excess and the storing of the result are common to all variants.
 */
#include "raters/service/service.hpp"

#include "raters/service/rates.hpp"
#include "raters/service/underwriting.hpp"

namespace service {
namespace {

constexpr int SETUP_ROW = setup_row_of(30);

// All four schemes.

double grid_premium(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, COMPREHENSIVE_GRID, FIRE_THEFT_GRID, THIRD_PARTY_GRID);
    double premium = at_area(rating, at_group(rating, grid));
    premium *= by_cover(rating, COMPREHENSIVE_GRID_FACTOR, OTHER_COVER_GRID_FACTOR);
    // This rounding counts: third party group 1 in area A is 202 x 1.035 = 209.07, so 209, and
    // then 209 x 1.05 = 219.45, so 219. Without it, 219.52 would round to 220.
    premium = round_to_step(premium, WHOLE_POUNDS);
    premium *= by_cover(rating, 1.0, FIRE_THEFT_FACTOR, THIRD_PARTY_FACTOR);
    return round_to_step(premium, WHOLE_POUNDS);
}

void apply_car_age(RatingContext& rating) {
    apply_factor_unless_one(
        rating, BD_CAR_AGE,
        required_rate(rating, rating.car_age, SERVICE_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE));
}

std::optional<double> driver_discount_factor(const Risk& risk) {
    // Without a full licence for the main driver there is no discount, whoever else drives.
    if (risk.main_licence_type != 'F') return std::nullopt;
    if (is_insured_only(risk))
        return optional_factor(risk.main_driver_age, SERVICE_INSURED_ONLY_DISCOUNT);
    // A provisional second driver loses the couple's discount, and the younger of the two decides
    // its size.
    if (is_one_of(risk.driving_restriction, "2S") && !risk.other_provisional)
        return optional_factor(risk.youngest_driver_age, SERVICE_INSURED_SPOUSE_DISCOUNT);
    return std::nullopt;
}

void apply_no_garage_loading(RatingContext& rating) {
    // Anything other than 'Y' counts as not garaged, a blank included.
    if (!is_third_party_only(rating) && rating.garaged != 'Y' &&
        is_one_of(rating.area_char, "LMNO"))
        apply_factor_to_both(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);
}

void quote_protected_bonus(RatingContext& rating, double factor) {
    // Needs comprehensive cover, a main driver of 25 or more and 4 years of bonus; the next line
    // rules out recent claims.
    if (!is_comprehensive(rating) || rating.main_driver_age < 25 || rating.ncd_years < 4) return;
    if (any_claim(rating, within_months(23))) return;
    // The offer is worked out from the premium as it stands at this call, so factors applied later
    // must reach both premiums.
    offer_protected_bonus(rating, rating.premium * factor, percent_change(factor),
                          PROTECTED_BONUS_EXTRA_EXCESS);
}

// Fire and theft cover bears it too.
void add_inexperience_excess(RatingContext& rating) {
    if (is_third_party_only(rating)) return;
    add_excess_to_both(rating, young_driver_excess(YOUNG_DRIVER_EXCESSES, rating.main_driver_age,
                                                   main_driver_is_novice(rating)));
}

// The standard scheme.

// She is rated as 25 with a loading; from 23 on, every woman is rated so without one.
bool is_young_lady(const Risk& risk) {
    return risk.proposer_sex == 'F' && risk.main_driver_age < 23 && risk.ncd_years >= 2;
}

void set_standard_base_premium(RatingContext& rating) {
    int age = rating.main_driver_age;
    // Only this local age changes, which skips the factor for under 25s below. Later steps still
    // read the real main_driver_age. A woman of 22 with one year of bonus is not moved and is
    // rated at 22.
    if (is_young_lady(rating) || (rating.proposer_sex == 'F' && (age == 23 || age == 24))) age = 25;

    double premium = grid_premium(rating);
    premium *= required_rate(rating, age, SERVICE_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    if (age < 25)
        premium *= required_rate(rating, age, SERVICE_YOUNG_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

void apply_young_driver_loading(RatingContext& rating) {
    // The flag decides whether there is a loading; the two ages only decide its size.
    if (!rating.young_driver) return;
    for (const YoungDriverFactors& band : SERVICE_YOUNG_DRIVER_FACTORS) {
        if (!band.main_driver_ages.holds(rating.main_driver_age)) continue;
        const RateTable factors = by_cover(rating, band.comprehensive, band.other_cover);
        apply_factor(
            rating, BD_ADDITIONAL_DRIVERS,
            required_rate(rating, rating.youngest_driver_age, factors, NO_RATE_FOR_DRIVER_AGE));
    }
}

void price_standard(RatingContext& rating, std::optional<double> group_factor) {
    set_standard_base_premium(rating);
    apply_car_age(rating);
    // The loading that goes with being rated as 25. Women of 23 and 24 fail the test in
    // is_young_lady and do without it.
    if (is_young_lady(rating)) apply_factor(rating, BD_DRIVER_AGE, YOUNG_LADY_FACTOR);
    apply_factor(rating, BD_CLASS_OF_USE, find_rate(rating.class_of_use, CLASS_OF_USE_FACTORS));
    apply_factor(rating, BD_GROUP_VEHICLE_TERMS, group_factor);
    if (rating.incidents_declared > 0) service_claims_conviction_check(rating, Variant::STANDARD);
    apply_young_driver_loading(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, STANDARD_VOLUNTARY_EXCESS);
    apply_ncd(rating, rate_lookup(rating.ncd_years, SERVICE_NCD_PERCENT), NcdSign::NEGATIVE);
    apply_no_garage_loading(rating);
    // Comes last here, so the offer already contains the garage loading.
    quote_protected_bonus(rating, PROTECTED_BONUS_FACTOR);
}

// ECONOMY DRIVE.

const EconomyRates& economy_rates(Variant variant) {
    if (variant == Variant::DRIVE_25) return DRIVE_25_RATES;
    // Whatever is neither DRIVE_25 nor DRIVE_35 gets the DRIVE_55 rates, so a new variant needs
    // its own case. STANDARD does not come here, as rate_service sends it to price_standard.
    return variant == Variant::DRIVE_35 ? DRIVE_35_RATES : DRIVE_55_RATES;
}

void set_economy_base_premium(RatingContext& rating, const EconomyRates& rates) {
    double premium = grid_premium(rating);
    premium *=
        required_rate(rating, rating.main_driver_age, rates.age_factors, NO_RATE_FOR_DRIVER_AGE);
    // The no claims discount is part of the base premium, so price_economy_drive has no step for
    // it. For DRIVE_25 the three factors make 0.4 x 0.95 x 0.8 = 0.304.
    premium = premium * ECONOMY_NCD_FACTOR * ECONOMY_SOCIAL_USE_FACTOR * rates.scheme_factor;
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
    rating.ncd_percent = ECONOMY_NCD;
}

void price_economy_drive(RatingContext& rating, Variant variant,
                         std::optional<double> group_factor) {
    const EconomyRates& rates = economy_rates(variant);
    set_economy_base_premium(rating, rates);
    apply_car_age(rating);
    apply_factor(rating, BD_GROUP_VEHICLE_TERMS, group_factor);
    if (rating.incidents_declared > 0) service_claims_conviction_check(rating, variant);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, ECONOMY_VOLUNTARY_EXCESS);
    quote_protected_bonus(rating, rates.protected_bonus_factor);
    // Follows the offer, unlike in price_standard, and relies on apply_factor_to_both to load the
    // protected premium too.
    apply_no_garage_loading(rating);
}

}  // namespace

void rate_service(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    refuse_if(rating, rating.area_char == '0', STATUS_REFER_UNKNOWN_AREA);
    // Found before the acceptance checks but returned, not applied, because there is no base
    // premium to multiply yet.
    const std::optional<double> group_factor = set_group_terms(rating);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    if (variant == Variant::STANDARD) {
        price_standard(rating, group_factor);
    } else {
        price_economy_drive(rating, variant, group_factor);
    }
    // Must follow the pricing: a voluntary excess replaces what was set before it, and would take
    // this one away if it were added earlier.
    add_inexperience_excess(rating);
    store_scheme_result(rating);
}

}  // namespace service
