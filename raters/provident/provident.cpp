/*
 * Prices a risk for three versions of one scheme from a single function, with Variant choosing the
 * scheme factor, the voluntary excess table and a few terms. A refusal in the acceptance checks
 * ends the rating before any premium is set. After that the steps work on one RatingContext: the
 * grid premium takes the age, driving and car factors, a protected premium is split off before the
 * no-claims discount, and later steps carry both. The order matters, since rounding between steps
 * makes the result depend on it.
 */
#include "raters/provident/provident.hpp"

#include "raters/provident/common.hpp"

namespace provident {
namespace {

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        check_occupation(rating, driver);
        if (driver.slot == 0) continue;
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.age < 25 && driver.use_frequency == 'F',
                  STATUS_REFER_ADDITIONAL_DRIVER);
    }
}

void check_young_driver(RatingContext& rating) {
    const bool under_21 = rating.youngest_driver_age < 21;
    refuse_if(rating, under_21, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, under_21 && is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.group_number >= 10, STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, !is_insured_and_spouse(rating) && rating.ncd_years == 0,
              STATUS_REFER_NCD_LEVEL);
}

void check_acceptance(RatingContext& rating, Variant variant) {
    const int age = rating.main_driver_age;

    check_disabled_drivers(rating);
    refuse_if(rating, age < 21 || age > 69, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_insured_only(rating) && rating.youngest_driver_age > 69,
              STATUS_REFER_DRIVER_AGE);
    check_first_occupation(rating);
    check_drivers(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    if (rating.young_driver) check_young_driver(rating);
    check_main_licence(rating);
    refuse_if(
        rating,
        rating.main_occupation.starts_with(PROVIDENT_OCCUPATION_REFERRED_UNDER_25) && age < 25,
        STATUS_REFER_OCCUPATION_AGE);
    check_car_age_and_group(rating);
    check_car_value(rating);
    refuse_if(rating, is_sports_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // A van is taken only while driving is kept to the insured or spouse.
    refuse_if(rating, is_van(rating) && !is_insured_or_spouse_only(rating),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, variant == Variant::SQUARE_DEAL && allows_any_driver(rating),
              STATUS_ANY_DRIVER_NOT_ALLOWED);
}

void set_base_premium(RatingContext& rating, Variant variant) {
    start_premium(rating, grid_premium(rating, COMPREHENSIVE_GRID, TPFT_GRID, THIRD_PARTY_GRID));
    if (variant == Variant::STANDARD) return;
    // A grid premium of 400 on comprehensive becomes 360 for SQUARE DEAL (.90) and 370 for TOP
    // CHOICE (.925). A cover letter missing from the table leaves it unchanged.
    const LetterRateTable factors =
        variant == Variant::SQUARE_DEAL ? SQUARE_DEAL_COVER_FACTORS : TOP_CHOICE_COVER_FACTORS;
    apply_factor(rating, BD_SCHEME, rate_lookup(rating.cover, factors, 1.0));
}

// A young driver who is likely to be the real user of the car is rated on.
void choose_rating_age(RatingContext& rating) {
    // One of the three signs is enough. If none holds, the young driver's age is not rated on and
    // the charge comes through apply_loadings instead.
    const bool likely_user =
        rating.main_licence_type == 'P' || rating.ncd_years == 0 || rating.family_cars > 1;
    if (rating.young_driver && likely_user) rate_on_youngest_driver(rating);
    // Applies with or without a young driver: a driver of 40 is priced as 25, one of 23 as 23.
    if (is_firms_vehicle(rating)) rate_no_older_than(rating, 25);
}

std::optional<double> driving_restriction_factor(const Risk& risk) {
    // The firm's vehicle is tested first, so it pays 1.25 even when only insured and spouse drive.
    // Insured-only driving falls through to no factor at all.
    if (is_firms_vehicle(risk) || !is_insured_or_spouse_only(risk)) return WIDER_DRIVING_FACTOR;
    if (is_insured_and_spouse(risk)) return SPOUSE_FACTOR;
    return std::nullopt;
}

std::optional<double> ncd_factor(const Risk& risk, double claims_loading) {
    // The introductory discount needs no earned years, no claims loading and a record that passes
    // the rule. It equals one year's discount, 0.7; without it, 0 years finds no entry in
    // NCD_FACTORS.
    if (risk.ncd_years == 0 && claims_loading == 0 && provident_driver_rule(risk))
        return INTRO_NCD_FACTOR;
    return optional_factor(risk.ncd_years, NCD_FACTORS);
}

const VoluntaryExcess& voluntary_excess(Variant variant) {
    switch (variant) {
        case Variant::SQUARE_DEAL: return SQUARE_DEAL_VOLUNTARY_EXCESS;
        case Variant::TOP_CHOICE: return TOP_CHOICE_VOLUNTARY_EXCESS;
        case Variant::STANDARD: break;
    }
    return VOLUNTARY_EXCESS;
}

void apply_excess_terms(RatingContext& rating, Variant variant) {
    if (variant == Variant::SQUARE_DEAL && is_third_party_fire_and_theft(rating))
        rating.excess = SQUARE_DEAL_TPFT_EXCESS;
    take_voluntary_excess(rating, voluntary_excess(variant));
}

void apply_lady_driver_discount(RatingContext& rating) {
    if (rating.proposer_sex != 'F' || !is_insured_only(rating)) return;
    // Looked up by the age rated on: .85 at 21 to 33, .925 at 34 to 58, and 1.0 for the other ages
    // in the table.
    const double factor =
        required_rate(rating, rating.rating_age, LADY_DRIVER_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    apply_factor_unless_one(rating, BD_LADY_DRIVER, factor, WHOLE_POUNDS);
    // The two premiums round differently: 333.33 x .85 = 283.33 leaves the premium at 283 and the
    // protected premium at 283.33.
    rating.protected_premium = round_to_step(rating.protected_premium * factor, PENNY);
}

// A firm's vehicle is charged as class 2 at the least.
void apply_class_of_use(RatingContext& rating) {
    if (!is_one_of(rating.class_of_use, "23") && !is_firms_vehicle(rating)) return;
    // Class 3 is asked for first, so a firm's vehicle in that class still pays 1.5 and not 1.25.
    const double factor = rating.class_of_use == '3' ? CLASS_3_FACTOR : CLASS_2_FACTOR;
    apply_factor_to_both(rating, BD_CLASS_OF_USE, factor);
    apply_rounding(rating, PENNY);
    round_protected_premium(rating, PENNY);
}

}  // namespace

void rate_provident(RatingContext& rating, Variant variant) {
    set_up_with_group_terms(rating);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_base_premium(rating, variant);
    // May follow the grid, which goes by cover, group and area, but must precede the age factor
    // below.
    choose_rating_age(rating);
    apply_factor_unless_one(rating, BD_DRIVER_AGE, driver_age_factor(rating), PENNY);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driving_restriction_factor(rating), PENNY);
    apply_factor_unless_one(rating, BD_CAR_AGE, car_age_factor(rating).value_or(1.0), PENNY);
    // Found here because the introductory discount depends on it, but charged only after the
    // discounts, by apply_loadings.
    const double claims_loading = provident_claims_convictions(rating);

    start_protected_premium(rating);
    apply_ncd_factor(rating, ncd_factor(rating, claims_loading));
    apply_excess_terms(rating, variant);
    if (variant != Variant::TOP_CHOICE) apply_lady_driver_discount(rating);
    apply_class_of_use(rating);
    apply_loadings(rating, claims_loading);
    add_car_value_charge(rating, POUNDS_PER_VALUE_UNIT);
    if (variant == Variant::SQUARE_DEAL && !is_comprehensive(rating) && rating.windscreen == 'Y')
        add_pounds_to_both(rating, BD_WINDSCREEN, SQUARE_DEAL_WINDSCREEN_CHARGE);

    if (has_loaded_young_driver(rating))
        rating.endorsement_code = ENDORSEMENT_OCCASIONAL_YOUNG_DRIVER;
    finish_quotation(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
}

}  // namespace provident
