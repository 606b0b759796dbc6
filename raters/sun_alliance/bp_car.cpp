#include "raters/sun_alliance/common.hpp"
#include "raters/sun_alliance/sun_alliance.hpp"

namespace sun_alliance {
namespace {

// Last month PRIMARY had no terms of its own: it was B.P. CAR 3 without the loading.
bool has_primary_terms(BpCar variant) {
    return variant == BpCar::PRIMARY && !IS_RATE_SET_B;
}

void check_number_of_drivers(RatingContext& rating, BpCar variant) {
    const bool open_driving_barred =
        rating.main_driver_age < 25 || variant == BpCar::ONE || !is_comprehensive(rating);
    refuse_if(rating, allows_any_driver(rating) && open_driving_barred,
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, has_primary_terms(variant) && is_one_of(rating.driving_restriction, "5A"),
              STATUS_REFER_NUMBER_OF_DRIVERS);
}

bool has_only_learners(const Risk& risk) {
    return risk.main_licence_type == 'P' &&
           (is_insured_only(risk) || (is_insured_and_spouse(risk) && risk.other_provisional));
}

void check_acceptance(RatingContext& rating, BpCar variant) {
    check_number_of_drivers(rating, variant);
    check_young_additional_driver(rating);
    check_value_and_car_age(rating);
    check_fire_theft_car_age(rating);
    check_ownership(rating);
    check_old_cars_and_vans(rating);
    check_young_main_driver(rating);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, has_only_learners(rating), STATUS_REFER_LICENCE_TYPE);
    check_each_driver(rating);
    check_young_off_comprehensive(rating);
    refuse_if(rating, !is_comprehensive(rating) && variant != BpCar::ONE, STATUS_REFER_COVER_TYPE);
}

// Last month comprehensive cover was loaded by the driver's age and the car's group.
bool loads_open_driving_by_age(const Risk& risk) {
    return IS_RATE_SET_B && is_comprehensive(risk);
}

double open_driving_load(const RatingContext& rating) {
    if (loads_open_driving_by_age(rating)) {
        const bool young_in_fast_car = rating.rating_age < 25 && rating.group_number >= 11;
        return young_in_fast_car ? OPEN_DRIVING_LOAD_UNDER_25 : light_open_driving_load(rating);
    }
    return rate_lookup(rating.group_number, BP_CAR_OPEN_DRIVING_LOADS);
}

double driving_restriction_percent(RatingContext& rating) {
    const char restriction = rating.driving_restriction;
    if (is_one_of(restriction, "A5") || is_older_with_young(rating)) {
        return open_driving_load(rating);
    }
    if (is_insured_or_spouse_only(rating)) return -insured_or_spouse_discount(rating);
    if (restriction == '2') return -percent_for_age(rating, BP_CAR_TWO_DRIVER_DISCOUNTS);
    return -percent_for_age(rating, by_cover(rating, BP_CAR_THREE_FOUR_DRIVER_DISCOUNTS,
                                             BP_CAR_THREE_FOUR_DRIVER_DISCOUNTS_OTHER_COVER));
}

std::optional<double> class_of_use_factor(const Risk& risk) {
    if (is_charged_for_business(risk)) return BUSINESS_USE_FACTOR;
    if (!is_social_use(risk) || (TAKES_FIRMS_VEHICLES && risk.firms_vehicle != 'N')) {
        return std::nullopt;
    }
    return by_cover(risk, BP_CAR_SOCIAL_USE_FACTOR, BP_CAR_SOCIAL_USE_FACTOR_OTHER_COVER);
}

// PRIMARY has one fixed excess, a lower minimum and no protected bonus.
void finish_primary(RatingContext& rating, const SchemeRates& scheme, bool has_demerits) {
    apply_scheme_rates(rating, scheme, BP_CAR_PRIMARY_EXCESS_DISCOUNTS);
    apply_no_claims_discount(rating, has_demerits, BP_CAR_PRIMARY_MINIMUM);
}

void finish_standard(RatingContext& rating, const SchemeRates& scheme, bool has_demerits) {
    apply_scheme_rates(rating, scheme, BP_CAR_VOLUNTARY_EXCESS_DISCOUNTS);
    const double gross_premium = rating.premium;
    apply_no_claims_discount(rating, has_demerits, minimum_premium(rating));
    quote_protected_bonus(rating, gross_premium, UNROUNDED);
}

}  // namespace

void rate_bp_car(RatingContext& rating, BpCar variant) {
    set_up_with_group_terms(rating);
    if (is_comprehensive(rating)) rating.excess = compulsory_excess(rating);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_base_premium(rating, BP_CAR_BASE_GRIDS);
    apply_driver_age(rating);
    apply_driving_restriction(rating, driving_restriction_percent(rating));
    apply_car_age_and_value(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    apply_young_driver_load(rating);
    apply_occupations(rating);
    if (is_retired_early(rating) && is_social_use(rating)) {
        apply_factor(rating, BD_RETIRED_DISCOUNT, BP_CAR_RETIRED_FACTOR);
    }
    apply_disabilities(rating, BP_CAR_LOADED_DISABILITIES);
    apply_residency(rating);
    const bool has_demerits = bp_car_conviction_loadings(rating);

    const SchemeRates& scheme = BP_CAR_SCHEME_RATES[static_cast<int>(variant)];
    if (has_primary_terms(variant)) {
        finish_primary(rating, scheme, has_demerits);
    } else {
        finish_standard(rating, scheme, has_demerits);
    }
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age,
                            lacks_year_of_full_licence);
    store_scheme_result(rating);
}

}  // namespace sun_alliance
