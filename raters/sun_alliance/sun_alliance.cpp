/*
 * Prices the three SUN ALLIANCE variants by running the shared pricing steps with this insurer's
 * own tables. Acceptance is checked in full first, and a refused risk leaves before a premium is
 * started. After that each step works on the premium left by the one before, down to the no claims
 * discount, the protected bonus offer and the storing of the result. The variant matters in the
 * acceptance rules, the open driving load and the scheme rates.
 */
#include "raters/sun_alliance/sun_alliance.hpp"

#include "raters/sun_alliance/common.hpp"

namespace sun_alliance {
namespace {

void check_open_driving(RatingContext& rating, Variant variant) {
    // The main driver may be the youngest, so both ages are compared.
    const int youngest = std::min(rating.main_driver_age, rating.youngest_driver_age);
    refuse_if(rating, rating.main_driver_age < 25, STATUS_ANY_DRIVER_NOT_ALLOWED);
    // A main driver of 40 with a youngest driver of 33 is refused here for STANDARD, but not for
    // STANDARD_PLUS, which has no age rule of its own.
    refuse_if(rating, variant == Variant::STANDARD && youngest < 35,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, variant == Variant::ECONOMY && rating.young_driver,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
}

void check_acceptance(RatingContext& rating, Variant variant) {
    const bool economy = variant == Variant::ECONOMY;

    if (allows_any_driver(rating)) check_open_driving(rating, variant);
    check_young_additional_driver(rating);
    refuse_if(rating, economy && is_comprehensive(rating) && is_for_named_drivers(rating, 5),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    check_value_and_car_age(rating);
    check_ownership(rating);
    check_fire_theft_car_age(rating);
    check_old_cars_and_vans(rating);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    check_young_main_driver(rating);
    check_each_driver(rating);
    check_young_off_comprehensive(rating);
    // Only ECONOMY covers less than comprehensive, so the other variants never reach the tables
    // for other cover.
    refuse_if(rating, !is_comprehensive(rating) && !economy, STATUS_REFER_COVER_TYPE);
}

double open_driving_load(const RatingContext& rating, Variant variant) {
    // An older driver with a young one pays these loads in every variant, so this comes before the
    // variants are told apart.
    if (variant == Variant::STANDARD_PLUS || is_older_with_young(rating)) {
        return rate_lookup(rating.group_number, BP_CAR_OPEN_DRIVING_LOADS);
    }
    if (variant == Variant::ECONOMY) return light_open_driving_load(rating);
    return percent_for_age(rating, SUN_ALLIANCE_STANDARD_OPEN_DRIVING_LOADS);
}

// A car whose terms call for named drivers is priced for them, even when any driver was asked for.
double driving_restriction_percent(RatingContext& rating, Variant variant) {
    const bool open_driving =
        allows_any_driver(rating) && rating.restriction_code != RESTRICTION_NAMED_DRIVERS_ONLY;
    // A load is returned as it is, and the discounts below are negated, because
    // apply_driving_restriction tells the two apart by sign.
    if (open_driving || is_older_with_young(rating)) return open_driving_load(rating, variant);
    if (is_insured_or_spouse_only(rating)) return -insured_or_spouse_discount(rating);
    return -percent_for_age(rating, by_cover(rating, SUN_ALLIANCE_NAMED_DRIVER_DISCOUNTS,
                                             SUN_ALLIANCE_NAMED_DRIVER_DISCOUNTS_OTHER_COVER));
}

std::optional<double> class_of_use_factor(const Risk& risk) {
    // Business use is settled first. A class in neither table, such as 1 on a private car, leaves
    // the result empty and the premium unchanged.
    if (is_charged_for_business(risk)) return BUSINESS_USE_FACTOR;
    return find_rate(risk.class_of_use, by_cover(risk, SUN_ALLIANCE_SOCIAL_USE_FACTORS,
                                                 SUN_ALLIANCE_SOCIAL_USE_FACTORS_OTHER_COVER));
}

}  // namespace

void rate_sun_alliance(RatingContext& rating, Variant variant) {
    set_up_with_group_terms(rating);
    if (!is_third_party_only(rating)) rating.excess = compulsory_excess(rating);
    check_acceptance(rating, variant);
    // Nothing below may run for a refused risk, since the grids and tables need not have a rate
    // for it.
    if (is_refused(rating)) return;

    set_base_premium(rating, SUN_ALLIANCE_BASE_GRIDS);
    apply_driver_age(rating);
    // Reads the rating age, which apply_driver_age has just chosen.
    apply_driving_restriction(rating, driving_restriction_percent(rating, variant));
    apply_car_age_and_value(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    apply_young_driver_load(rating);
    apply_occupations(rating);
    if (is_retired_early(rating) && rating.class_of_use == 'X') {
        apply_factor(rating, BD_RETIRED_DISCOUNT, SUN_ALLIANCE_RETIRED_FACTOR);
    }
    apply_disabilities(rating, SUN_ALLIANCE_LOADED_DISABILITIES);
    apply_residency(rating);
    // Kept for the no claims step, where demerits cost the customer the introductory bonus.
    const bool has_demerits = bp_car_conviction_loadings(rating);

    // The variant's number is the index, so the rows must follow the order of the enum: ECONOMY is
    // 0, STANDARD 1 and STANDARD_PLUS 2.
    apply_scheme_rates(rating, SUN_ALLIANCE_SCHEME_RATES[static_cast<int>(variant)],
                       SUN_ALLIANCE_VOLUNTARY_EXCESS_DISCOUNTS);
    // Taken after the scheme rates and before the no claims discount, as the protected price is a
    // share of this figure.
    const double gross_premium = rating.premium;
    apply_no_claims_discount(rating, has_demerits, minimum_premium(rating));
    quote_protected_bonus(rating, gross_premium, WHOLE_POUNDS);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age,
                            lacks_year_of_full_licence);
    store_scheme_result(rating);
}

}  // namespace sun_alliance
