/*
 * Prices a risk for the main scheme by passing one rating context through a fixed chain of steps,
 * each reading what earlier ones left in it. Terms and acceptance come first, and a refusal ends
 * the run before anything is priced. The rating age must be final before the gross premium is
 * built, because it picks the grid column and the driving restriction. Discounts and loadings then
 * work on the running premium, from which a protected premium may branch off; later factors go to
 * both. Non-standard charges, totalled early, join the premium only near the end.
 */
#include "raters/itt/itt.hpp"

#include "raters/itt/common.hpp"
#include "raters/itt/grids.hpp"

namespace itt {
namespace {

constexpr int HIGHEST_GRID_GROUP = 20;
constexpr int FIRMS_RATING_AGE = 31;

void set_group_letter_terms(RatingContext& rating) {
    // This assigns the excess, with 0 for an unlisted letter, so it has to run before the
    // left-hand-drive amount is added: letter B with left-hand drive comes to 50 + 50 = 100.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    if (!is_sports_group(rating)) return;
    if (!is_insured_or_spouse_only(rating))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (rating.young_driver) rate_on_youngest_driver(rating);
}

void set_left_hand_drive_terms(RatingContext& rating) {
    // A car in group 20 stays there, so this step alone never moves one into group 21. It must
    // come before the acceptance check and the grid lookup, which both read the group number.
    if (rating.group_number < HIGHEST_GRID_GROUP) ++rating.group_number;
    if (!is_third_party_only(rating)) rating.excess += LEFT_HAND_DRIVE_EXCESS;
}

void set_terms(RatingContext& rating) {
    const int occupation = occupation_number(rating);
    const bool aged_25_or_26 = rating.main_driver_age == 25 || rating.main_driver_age == 26;

    if (group_is_lettered(rating)) set_group_letter_terms(rating);
    if (is_left_hand_drive(rating)) set_left_hand_drive_terms(rating);
    if (rating.disabled_driver || occupation == OWN_CAR_ONLY_OCCUPATION ||
        occupation == NO_BUSINESS_USE_OCCUPATION ||
        (first_occupation_class(rating).first() == 'W' && aged_25_or_26)) {
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    }
}

void check_acceptance(RatingContext& rating) {
    if (rating.disabled_driver) check_disabilities(rating, present_drivers(rating));
    refuse_if(rating,
              occupation_number(rating) == NO_BUSINESS_USE_OCCUPATION && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, area_has(rating, '*') && is_third_party_fire_and_theft(rating),
              STATUS_REFER_COVER_AREA);
    refuse_if(rating, rating.car_age > 25 && !is_third_party_only(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // Group 21 is let through because grid_factor can still price it from the group 20 row; higher
    // groups have no price.
    refuse_if(rating, rating.group_number > 21, STATUS_REFER_CAR_GROUP);
    refuse_if_over_value_limit(rating, 40'000, FIRE_THEFT_VALUE_LIMIT);
}

// It replaces every excess imposed so far.
void set_car_value_excess(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    // A car worth 28,000 gets 300 here even if its letter and left-hand drive had made 100. A
    // value outside the table keeps the earlier excess.
    rating.excess = find_rate(rating.vehicle_value, CAR_VALUE_EXCESSES).value_or(rating.excess);
}

bool is_young_driver_the_likely_user(const Risk& risk) {
    return risk.young_driver && (risk.family_cars > 1 || risk.main_licence_type == 'P' ||
                                 has_long_gap_in_insurance(risk) ||
                                 (risk.previous_insurance == 'N' && risk.ncd_years == 0));
}

void rate_on_household(RatingContext& rating) {
    const bool young_couple_with_one_car =
        rating.young_driver && is_insured_and_spouse(rating) && rating.family_cars == 1;
    // This exempts the couple from both tests below, so even a car worth over 20,000 is not moved
    // to the youngest driver here.
    if (young_couple_with_one_car) return;

    if (is_young_driver_the_likely_user(rating)) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        rate_on_youngest_driver(rating);
    }
    // Above this value the youngest driver is rated on whether or not there is a young driver,
    // unless the insured drives alone.
    if (rating.vehicle_value > 20'000 && !is_insured_only(rating)) rate_on_youngest_driver(rating);
}

void rate_as_firms_vehicle(RatingContext& rating) {
    if (!is_firms_vehicle(rating) || rating.rating_age < 25) return;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // This overrides the age chosen by the household rules. A firm's car whose main driver is 50,
    // with no young driver, is rated at 31, so comprehensive cover uses column 9 instead of 6.
    rate_at_age(rating, rating.young_driver ? rating.youngest_driver_age : FIRMS_RATING_AGE);
}

double grid_factor(RatingContext& rating) {
    const AreaGrid& groups =
        at_area(rating, by_cover(rating, COMPREHENSIVE_GRID, OTHER_COVER_GRID));
    const int band = whole_lookup(rating.rating_age, cover_rates(rating).age_bands);
    // The grid ends at group 20, so group 21 would be out of range. It takes the last row plus a
    // fixed amount: a factor of 5.0 becomes 5.3.
    if (rating.group_number > HIGHEST_GRID_GROUP) return groups.back()[band] + GROUP_21_ADDITION;
    return at_group(rating, groups)[band];
}

// Besides returning the factor, this sets the restriction or endorsement that goes with it. The
// insured-only and insured-and-spouse factors are tried first, so a young driver matters here only
// when neither applies.
double choose_driving_restriction_factor(RatingContext& rating) {
    const CoverRates& rates = cover_rates(rating);
    if (const auto factor = driver_discount_for_restriction(rating, rates.insured_only_factor,
                                                            rates.insured_and_spouse_factor))
        return *factor;
    if (rating.rating_age < 25 || rating.young_driver) {
        rating.restriction_code = RESTRICTION_DECLARE_UNDER_25;
        return rates.with_under_25s_factor;
    }
    rating.endorsement_code = ENDORSEMENT_UNDER_25_EXCLUDED;
    return rates.without_under_25s_factor;
}

void set_gross_premium(RatingContext& rating) {
    const CoverRates& rates = cover_rates(rating);
    rating.premium = rates.base_premium * grid_factor(rating);
    rating.premium *=
        required_rate(rating, rating.car_age, rates.car_age_factors, NO_RATE_FOR_CAR_AGE);
    // The fixed addition escapes the car-age factor but not the driving restriction. With base
    // 707.73, a grid factor of 1, a five-year-old car and the insured only, comprehensive cover
    // gives (707.73 x 1.10 + 99.377) x 0.94, about 825.21.
    rating.premium += rate_lookup(rating.area_number, rates.fixed_additions);
    rating.premium *= choose_driving_restriction_factor(rating);
}

// The breakdown begins with the net premium: it shows a base premium only where there is no bonus.
void apply_no_claims_discount(RatingContext& rating, bool has_add_ons) {
    const double percent = ncd_by_years_or_introductory(rating, cover_rates(rating).ncd_scale,
                                                        itt_intro_ncd_percent, has_add_ons);
    if (rating.rating_age != rating.main_driver_age) record_note(rating, BD_HIGHEST_RATED_DRIVER);
    apply_ncd(rating, percent, NcdSign::POSITIVE, WHOLE_POUNDS);
    // With no bonus the gross premium is rounded here and opens the breakdown.
    if (percent == 0) start_premium(rating, round_to_step(rating.premium, WHOLE_POUNDS));
}

void apply_class_of_use(RatingContext& rating) {
    const char use = rating.class_of_use;
    const bool class_3_occupation = is_one_of(first_occupation_class(rating).first(), "WZ");
    const bool firms_class_1 =
        is_firms_vehicle(rating) && use == '1' && !is_insured_and_spouse(rating);

    if (class_3_occupation) record_note(rating, BD_OCCUPATION);
    // Only one of the two factors can apply, and the dearer is tested first: a W occupation with
    // class 2 use pays 1.6, not 1.6 x 1.3.
    if (class_3_occupation || use == '3') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR, WHOLE_POUNDS);
    } else if (firms_class_1 || use == '2') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR, WHOLE_POUNDS);
    }
}

// The breakdown does not give the size of this discount.
void apply_lady_driver_discount(RatingContext& rating) {
    if (rating.proposer_sex != 'F' || !is_insured_only(rating)) return;
    if (lacks_year_of_full_licence(main_driver_of(rating))) return;

    const double factor =
        find_rate(rating.main_driver_age, cover_rates(rating).lady_driver_factors).value_or(1.0);
    // Ages listed at 1.0, and those not listed, leave here so that the breakdown shows no step
    // without effect.
    if (factor == 1.0) return;
    // The result is left unrounded; rate_itt rounds it in its next step, before the third-party
    // deduction.
    rating.premium *= factor;
    record_step(rating, BD_LADY_DRIVER);
}

void apply_third_party_deduction(RatingContext& rating) {
    if (!is_third_party_only(rating)) return;
    add_pounds(rating, BD_THIRD_PARTY_ONLY,
               -rate_lookup(rating.area_number, THIRD_PARTY_DEDUCTIONS));
}

bool may_protect_bonus(const RatingContext& rating) {
    // The limit of 57 lets in the top steps of the two scales, 62.5 and 57.5, and keeps out 50.
    return rating.ncd_percent >= 57 && !any_driver(rating, is_young_or_inexperienced) &&
           count_claims(rating, within_months(36, may_be_fault_fire_or_theft)) <= 1 &&
           count_convictions(rating, within_months(36)) <= 1 &&
           !any_conviction(rating, within_months(60, offence_begins(NO_PROTECTION_OFFENCES)));
}

// The protected premium is rounded only once, at the end.
void apply_rounded_factor(RatingContext& rating, BreakdownCode code, double factor) {
    apply_factor(rating, code, factor, WHOLE_POUNDS);
    rating.protected_premium *= factor;
}

void apply_factors_to_both_premiums(RatingContext& rating) {
    const auto has_loaded_occupation = [&](const DriverRecord& driver) {
        return occupation_class(rating, driver).first() == 'B';
    };
    const bool inexperienced = rating.main_licence_type == 'P' || rating.main_licence_years < 2;

    if (is_fitted(rating, Device::TRACKER))
        apply_factor_to_both(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
    if (first_occupation_class(rating).first() == 'J' ||
        occupation_number(rating) == DISCOUNTED_OCCUPATION)
        apply_rounded_factor(rating, BD_OCCUPATION, OCCUPATION_DISCOUNT_FACTOR);
    // The discount above looks at the first occupation class, this loading at every driver's, so
    // both can apply to one risk: 0.85 x 1.1 = 0.935 before rounding.
    if (any_driver(rating, has_loaded_occupation))
        apply_factor_to_both(rating, BD_OCCUPATION, OCCUPATION_LOAD_FACTOR);
    if (group_has(rating, 'Y'))
        apply_factor_to_both(rating, BD_GROUP_VEHICLE_TERMS, LETTER_Y_FACTOR);
    if (group_has(rating, 'X'))
        apply_factor_to_both(rating, BD_GROUP_VEHICLE_TERMS, LETTER_X_FACTOR);
    // The age is that of the driver rated on, while the licence is the main driver's.
    if (rating.rating_age >= 65 && inexperienced)
        apply_rounded_factor(rating, BD_LICENCE_TYPE, OLDER_NOVICE_FACTOR);
}

void add_non_standard_load(RatingContext& rating, double add_ons) {
    // Only the ordinary premium takes the load. No protected premium is worked out in rate_itt
    // when there are add-ons.
    rating.premium = round_to_step(rating.premium + add_ons, WHOLE_POUNDS);
    record_pounds(rating, BD_NON_STANDARD_LOAD, add_ons);
}

void add_extras(RatingContext& rating) {
    if (!is_comprehensive(rating) && rating.windscreen == 'Y') {
        add_pounds_to_both(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
        // The request to see the licence, set while working out the introductory bonus, takes
        // precedence over the windscreen wording.
        if (rating.endorsement_code != ENDORSEMENT_VIEW_LICENCE)
            rating.endorsement_code = ENDORSEMENT_WINDSCREEN_INCLUDED;
    }
    if (!is_third_party_only(rating))
        note_pounds(rating, BD_DELETE_FIRE_THEFT_XS, FIRE_THEFT_EXCESS_DELETION_PRICE);
}

void quote_protected_bonus(RatingContext& rating) {
    if (!offers_protected_bonus(rating)) return;
    offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS), 0);
}

}  // namespace

void rate_itt(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    if (is_one_of(rating.area_char, "XYZ")) rating.area_number = 1;  // the islands
    // This must precede set_terms, which may move the rating to the youngest driver of a
    // sports-group car.
    rate_on_main_driver(rating);
    set_terms(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // This may change the driver rated on, so it has to run before the household and
    // firm's-vehicle rules and before the gross premium.
    const double add_ons = itt_add_on_premiums(rating);
    set_car_value_excess(rating);
    rate_on_household(rating);
    rate_as_firms_vehicle(rating);
    set_gross_premium(rating);
    apply_no_claims_discount(rating, add_ons > 0);
    apply_factor(rating, BD_ISLAND_DISCOUNT, find_rate(rating.area_char, ISLAND_FACTORS),
                 WHOLE_POUNDS);
    apply_class_of_use(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_lady_driver_discount(rating);
    apply_rounding(rating, WHOLE_POUNDS);
    apply_third_party_deduction(rating);

    // The protected premium starts from the premium as it stands here, so 400 gives 440. It must
    // be set before the shared factors below, or they would miss it.
    if (add_ons == 0 && may_protect_bonus(rating))
        rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    apply_factors_to_both_premiums(rating);
    if (add_ons > 0) add_non_standard_load(rating, add_ons);
    add_extras(rating);
    quote_protected_bonus(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace itt
