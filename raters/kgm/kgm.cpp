/*
 * Rates a risk for the three variants of the scheme in one pass, each step changing the same
 * RatingContext. The driver to rate on is chosen first, as acceptance and several tables depend on
 * that age, and a refused risk leaves before it has a premium. The base premium then takes its
 * charges, loadings and discounts in a fixed order. From part of the way a second, protected
 * premium runs beside the main one, and steps ending in "to_both" keep the two in line.
 */
#include "raters/kgm/kgm.hpp"

#include "raters/kgm/acceptance.hpp"
#include "raters/kgm/rates.hpp"

namespace kgm {
namespace {

// All three variants are set up from this row; they differ only through the Variant argument.
constexpr int SETUP_ROW = setup_row_of(50);

// A main driver under 30 gives way to anybody younger, an older one only to a frequent user.
void choose_rating_age(RatingContext& rating) {
    // Must come first, as the test of rating_age below is meant for the main driver's age.
    rate_on_main_driver(rating);
    if (is_insured_only(rating)) return;
    if (rating.rating_age < 30) {
        rate_on_youngest_driver(rating);
        return;
    }
    rate_on_youngest_additional_driver(
        rating, [](const DriverRecord& driver) { return driver.use_frequency == 'F'; });
}

// Other cover is rounded twice, before and after its factor. Third party in area A, group 7,
// STANDARD: 280 * 1.0 stays 280, then 280 * 1.075 gives 301.
void set_base_premium(RatingContext& rating, Variant variant) {
    const CoverGrid& grid = by_cover(rating, KGM_COMPREHENSIVE_GRID, KGM_THIRD_PARTY_GRID);
    const AreaRow& row = grid_entry(rating, grid, area_index_without_e(rating), NO_RATE_FOR_AREA);
    // The variant's number is the index, so VARIANT_FACTORS needs an entry for each enumerator, in
    // the same order.
    const double premium = round_to_step(
        at_group(rating, row) * VARIANT_FACTORS[static_cast<std::size_t>(variant)], WHOLE_POUNDS);
    start_premium(
        rating,
        by_cover(rating, premium, round_to_step(premium * NON_COMPREHENSIVE_FACTOR, WHOLE_POUNDS)));
}

void add_car_value_charge(RatingContext& rating) {
    if (is_comprehensive(rating)) add_value_charge(rating, COMPREHENSIVE_VALUE_CHARGE);
    if (is_third_party_fire_and_theft(rating)) {
        // A car worth 4250 has 43 started hundreds, which cost 172 pounds in areas A to C and 215
        // from D.
        const double rate =
            rating.area_char > 'C' ? FIRE_THEFT_RATE_FROM_AREA_D : FIRE_THEFT_RATE_TO_AREA_C;
        add_pounds(rating, BD_FIRE_THEFT_LOAD, started_units(rating.vehicle_value, 100) * rate);
    }
}

// The class of use that the occupation calls for, where that is dearer than class 1.
std::optional<double> occupation_use_factor(const RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    // Classes 10 and 11 are compared as whole numbers, since holds looks for a single character.
    const int number = to_int(occupation.text);

    if (is_business_use(rating) && number == 10) return CLASS_3_FACTOR;
    if (is_business_use(rating) && occupation.holds('7')) return CLASS_2_FACTOR;
    if (rating.class_of_use != '2' && (occupation.holds('F') || number == 11))
        return CLASS_2_FACTOR;
    return std::nullopt;
}

// Says whether the use was loaded.
bool apply_class_of_use(RatingContext& rating, Variant variant) {
    // Later assignments win: the social factor replaces the occupation's, and a declared class 2
    // or 3 replaces both. The endorsement stays even when its factor is replaced.
    std::optional<double> factor = occupation_use_factor(rating);
    if (factor) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    if (is_social_use(rating) && variant == Variant::STANDARD &&
        !rating.main_occupation.starts_with(OCCUPATION_WITHOUT_SOCIAL_USE_FACTOR))
        factor = SOCIAL_USE_FACTOR;
    if (rating.class_of_use == '2') factor = CLASS_2_FACTOR;
    if (rating.class_of_use == '3') factor = CLASS_3_FACTOR;

    apply_factor(rating, BD_CLASS_OF_USE, factor);
    // An empty optional compares as less than any number, so no factor gives false, as does the
    // social 0.9.
    return factor > 1.0;
}

void apply_age_and_occupation_loading(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    const RateTable loadings =
        by_cover(rating, COMPREHENSIVE_AGE_LOADINGS, OTHER_COVER_AGE_LOADINGS);

    // The percentages are summed and applied once: comprehensive at rating age 24 with occupation
    // class 5 is 40 + 25 = 65 percent, not 1.4 * 1.25.
    RunningTotal percent(rating);
    percent.add_unless_zero(BD_DRIVER_AGE, rate_lookup(rating.rating_age, loadings));
    if (occupation.holds('5') || (occupation.holds('8') && rating.main_driver_age < 21))
        percent.add(BD_OCCUPATION, OCCUPATION_LOADING);
    if (percent.value() != 0) apply_loading(rating, BD_NET_ADJUSTMENT, percent.value());
}

std::optional<double> driver_discount_factor(const RatingContext& rating) {
    if (group_has(rating, 'B') || rating.main_licence_type != 'F') return std::nullopt;

    if (is_insured_only(rating) && rating.main_licence_years >= 1 &&
        !first_occupation_class(rating).holds('5'))
        return find_rate(rating.rating_age, INSURED_ONLY_FACTORS);

    // Both entries are referred to before the test for a couple, so drivers must have two slots
    // even for a single driver.
    const DriverRecord& insured = rating.drivers[0];
    const DriverRecord& spouse = rating.drivers[1];
    if (is_insured_and_spouse(rating) && !rating.other_provisional && insured.licence_years > 0 &&
        spouse.licence_years > 0)
        return find_rate(std::min(rating.rating_age, spouse.age), SPOUSE_FACTORS);
    // No discount, which differs from a factor of 1: the caller then skips the step.
    return std::nullopt;
}

bool has_up_to_three_ladies_only(const Risk& risk) {
    return !has_fourth_driver(risk) && !any_driver(risk, is_male);
}

// Says whether it was given.
bool apply_classic_car_discount(RatingContext& rating) {
    const std::optional<double> factor = find_rate(rating.car_age, CLASSIC_CAR_FACTORS);
    // A ladies-only policy is passed over here and so stays open to the lady rate, which a classic
    // car discount would exclude.
    if (!factor || has_up_to_three_ladies_only(rating) || rating.main_driver_age <= 18)
        return false;
    rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    apply_factor_to_both(rating, BD_CAR_AGE, *factor);
    return true;
}

bool earns_sedentary_rate(const RatingContext& rating) {
    return is_one_of(first_occupation_class(rating).first(), "A4") && rating.main_driver_age > 18 &&
           !(rating.young_driver && rating.youngest_driver_age < 19);
}

double introductory_ncd_percent(RatingContext& rating) {
    // Set ahead of the tests below, so a main driver under 25 gets this endorsement even when the
    // answer is 0.
    if (rating.main_driver_age < 25) rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    if (rating.claims_count > 0 || rating.previous_insurance == 'Y' || has_learner(rating))
        return 0;
    if (!has_nearly_clean_licence(rating)) return 0;
    if (any_driver(rating, aged_under(30)) || any_driver(rating, licensed_under(2))) return 0;

    // One driver under 40 is enough for the lower rate: ages 45 and 38 earn 10 percent, 45 and 41
    // earn 30.
    return grant_on_sight_of_licence(
        rating, any_driver(rating, aged_under(40)) ? INTRO_NCD_UNDER_40 : INTRO_NCD);
}

double ncd_percent(RatingContext& rating, Variant variant) {
    if (variant == Variant::ECONOMY) return 0;
    if (variant == Variant::SCHEME) return rate_lookup(rating.ncd_years, SCHEME_NCD_SCALE);
    return ncd_by_years_or_introductory(rating, POLICIES_NCD_SCALE, introductory_ncd_percent);
}

// The sedentary and lady rates exclude each other, and any other special terms exclude both.
void apply_bonus_or_special_rate(RatingContext& rating, Variant variant, bool special_terms) {
    if (!special_terms && earns_sedentary_rate(rating)) {
        rating.restriction_code = RESTRICTION_LOW_RISK_OCCUPATION_RATE;
        apply_factor_to_both(rating, BD_OCCUPATION,
                             rate_lookup(rating.ncd_years, SEDENTARY_FACTORS));
        // Returns before the no-claims discount, because the sedentary factors already fall with
        // the NCD years, from .9 at none to .45 at four.
        return;
    }

    const double percent = ncd_percent(rating, variant);
    apply_ncd(rating, percent, NcdSign::NEGATIVE);
    // The protected premium is reduced separately by the same percentage; where no protection is
    // possible it has not been set from the premium by rate_kgm.
    rating.protected_premium = less_percent(rating.protected_premium, percent);

    // A discount without any NCD years can only be the introductory one, and that rules out the
    // lady rate.
    const bool introductory = rating.ncd_years == 0 && percent > 0;
    if (!special_terms && !introductory && rating.proposer_sex == 'F' &&
        has_up_to_three_ladies_only(rating)) {
        rating.restriction_code = RESTRICTION_LADY_DRIVER_RATE;
        apply_factor_to_both(rating, BD_LADY_DRIVER, LADY_DRIVER_FACTOR);
    }
}

bool may_protect_bonus(const Risk& risk) {
    return is_comprehensive(risk) && risk.ncd_years >= 4 && !is_one_of(risk.class_of_use, "23") &&
           risk.main_driver_age >= 30 && !has_named_driver_under(risk, 30);
}

// Its excess takes the place of any other.
void quote_protected_bonus(RatingContext& rating) {
    if (!offers_protected_bonus(rating)) return;
    offer_protected_bonus(rating, rating.protected_premium * PROTECTED_BONUS_FACTOR,
                          percent_change(PROTECTED_BONUS_FACTOR));
    rating.protected_excess = PROTECTED_BONUS_EXCESS;
}

void apply_final_loadings(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();

    // Not applied to both premiums: may_protect_bonus has already turned away policies with a
    // named driver under 30.
    if (rating.young_driver && rating.youngest_driver_age < 21) {
        apply_factor(rating, BD_YOUNG_DRIVER_LOAD,
                     by_cover(rating, COMPREHENSIVE_UNDER_21_FACTOR, OTHER_COVER_UNDER_21_FACTOR));
    }
    if (is_left_hand_drive(rating)) {
        rating.excess += LEFT_HAND_DRIVE_EXCESS;
        apply_factor_to_both(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    }
    if (occupation == '6' || (occupation == '8' && rating.main_driver_age < 25))
        apply_factor_to_both(rating, BD_OCCUPATION, LOADED_OCCUPATION_FACTOR);
}

}  // namespace

void rate_kgm(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    choose_rating_age(rating);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_base_premium(rating, variant);
    add_car_value_charge(rating);
    const bool use_loaded = apply_class_of_use(rating, variant);
    apply_age_and_occupation_loading(rating);

    // The protected premium parts here, and so earns nothing for a voluntary excess.
    if (may_protect_bonus(rating)) rating.protected_premium = rating.premium;
    // Only where acceptance set no excess. The left-hand drive excess is added later and does not
    // prevent a voluntary one.
    if (rating.excess == 0) apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    if (const std::optional<double> factor = driver_discount_factor(rating))
        apply_factor_to_both(rating, BD_DRIVER_DISCOUNT, *factor);
    // The variant is tested first because the call itself applies the discount; the other variants
    // must not reach it.
    const bool classic_car = variant == Variant::STANDARD && apply_classic_car_discount(rating);
    const bool special_terms = variant == Variant::SCHEME || use_loaded || classic_car;
    apply_bonus_or_special_rate(rating, variant, special_terms);
    quote_protected_bonus(rating);
    apply_final_loadings(rating);
    apply_rounding_to_both(rating, WHOLE_POUNDS);

    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace kgm
