/*
 * Prices a motor risk by starting from one base premium and passing it through a fixed chain of
 * percentages and factors. The rating context is the shared state: each step changes its premium
 * or excess, and later steps build on the result. Both variants take the same path, but differ in
 * their option and excess discounts, in low use and in the terms for a protected bonus. The
 * protected figures derive from the discounted premium, so they come after the no claims step.
 * Flat charges, minimum premiums and the main driver's excess follow, so that they reach both the
 * ordinary and the protected quote.
 */
#include "raters/lion/lion.hpp"

#include "raters/lion/rates.hpp"
#include "raters/lion/underwriting.hpp"

namespace lion {
namespace {

// Both variants are set up from the row of scheme 91. The row of 119 serves only the choice of
// last month's groups.
constexpr int SETUP_ROW = setup_row_of(91);
constexpr int LAST_MONTHS_GROUP_ROW = own_row_of(119);

// The higher groups earn no discount for their drivers or for an excess.
bool is_ordinary_group(const RatingContext& rating) {
    return rating.group_number < 17;
}

// The percentages compound. Cover T in area 5 and group 4 gives 532.7 * 0.474 * 1.285 * 1.1362,
// about 368.65 before rounding. Comprehensive cover has no entry in the table and so no step,
// while other covers are priced as at least group 4.
void price_cover_area_and_group(RatingContext& rating) {
    const int group = by_cover(rating, rating.group_number,
                               std::max(rating.group_number, LOWEST_OTHER_COVER_GROUP));

    start_premium(rating, BASE_PREMIUM);
    if (const auto percent = find_rate(rating.cover, COVER_PERCENTS))
        scale_by_percent(rating, BD_COVER, *percent);
    scale_by_percent(rating, BD_AREA, rate_lookup(rating.area_number, AREA_PERCENTS));
    scale_by_percent(rating, BD_GROUP_VEHICLE_TERMS, rate_lookup(group, GROUP_PERCENTS));
}

double drivers_percent(const RatingContext& rating) {
    const char restriction = rating.driving_restriction;
    // Tested first, so for a main driver under 21 neither a high group nor letter B nor
    // restriction S removes the loading. From 21, those three give neither discount nor loading.
    if (rating.main_driver_age < 21)
        return restriction == '1' ? INSURED_ONLY_PERCENT : YOUNG_DRIVERS_PERCENT;
    if (!is_ordinary_group(rating) || group_has(rating, 'B') || restriction == 'S') return 0;
    if (restriction == '1') return INSURED_ONLY_PERCENT;
    return rating.young_driver ? YOUNG_DRIVERS_PERCENT : OTHER_DRIVERS_PERCENT;
}

void price_drivers(RatingContext& rating) {
    const double for_age = rate_lookup(rating.main_driver_age, AGE_PERCENTS);
    if (for_age != 0) scale_by_percent(rating, BD_DRIVER_AGE, for_age);
    const double for_drivers = drivers_percent(rating);
    // A zero is skipped, which keeps an empty step out of the breakdown.
    if (for_drivers != 0) scale_by_percent(rating, BD_DRIVER_DISCOUNT, for_drivers);
}

// A voluntary excess below 100 takes the lower terms, and 100 or more the higher. In area 3 an
// excess of 60 gives 0.87 * 0.915, a factor of 0.79605, with 50 added to the excess. Rounding
// waits until both factors are in.
void apply_option_discount(RatingContext& rating) {
    const OptionExcess& terms = rating.voluntary_excess < OPTION_HIGHER_EXCESS.excess
                                    ? OPTION_LOWER_EXCESS
                                    : OPTION_HIGHER_EXCESS;
    rating.premium *= rating.area_number == 0 ? OPTION_AREA_0_FACTOR : OPTION_FACTOR;
    rating.premium *= terms.factor;
    rating.excess += terms.excess;
    round_premium(rating, FIVE_PENCE);
    record_step(rating, BD_SCHEME);
}

void apply_car_age(RatingContext& rating) {
    const std::optional<double> percent = find_rate(rating.car_age, CAR_AGE_PERCENTS);
    if (is_comprehensive(rating) && percent) scale_by_percent(rating, BD_CAR_AGE, *percent);
}

// The premium is scaled by (100 - percent) / 100, where the kit's tables take a discount off it.
void apply_excess_discount(RatingContext& rating) {
    const ExcessBand* band = voluntary_excess_band(rating, VOLUNTARY_EXCESS);
    // A main driver under 25 gets neither the discount nor the band's excess. The early returns
    // come before the excess is touched, so the two go together.
    if (band == nullptr || rating.main_driver_age < 25) return;
    if (!is_ordinary_group(rating) || group_has_any(rating, LETTERS_WITHOUT_EXCESS_DISCOUNT))
        return;
    rating.excess += band->excess;
    // Bands hold positive percentages, while scale_by_percent takes a discount as negative: 8.5
    // becomes a factor of 0.915.
    scale_by_percent(rating, band->code, -band->percent);
}

// Housewives and the retired earn the discount only if they do not commute.
bool is_low_use(const RatingContext& rating) {
    if (!is_insured_or_spouse_only(rating)) return false;
    if (main_driver_is_housewife(rating) || main_driver_is_retired(rating))
        return rating.class_of_use == 'X';
    return first_occupation_class(rating).first() == 'X' && is_social_use(rating);
}

// The first match wins. Occupation B with use 3 passes the first test and takes 1.6, and a firm's
// vehicle is looked at only after the use and occupation. Low use comes last and is for STANDARD
// alone. An empty result means that no factor applies.
std::optional<double> class_of_use_factor(const RatingContext& rating, Variant variant) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;

    if (use == '2' || (occupation == 'B' && is_one_of(use, "SX1"))) return CLASS_2_FACTOR;
    if (use == '3' || occupation == 'A') return CLASS_3_FACTOR;
    if (is_firms_vehicle(rating)) return CLASS_2_FACTOR;
    if (variant == Variant::STANDARD && is_low_use(rating)) return LOW_USE_FACTOR;
    return std::nullopt;
}

double earned_ncd_percent(const Risk& risk) {
    // Three years of bonus with any claim in the last 12 months earns 40 percent if the main
    // driver is under 46. This is decided before a reinstated bonus is considered.
    const bool steps_back = risk.ncd_years == 3 && risk.main_driver_age < MATURE_AGE &&
                            any_claim(risk, within_months(12));
    if (steps_back) return STEPPED_BACK_NCD;
    return has_reinstated_bonus(risk) ? MAXIMUM_NCD
                                      : rate_lookup(risk.ncd_years, STANDARD_NCD_SCALE);
}

// A company car has a step of its own only when it earns the maximum.
void apply_no_claims_discount(RatingContext& rating) {
    const bool introductory = rating.ncd_years == 0;
    const double percent =
        introductory ? lion_intro_ncd_percent(rating) : earned_ncd_percent(rating);
    if (percent == 0) return;

    // The comparison is exact, so an introductory bonus must come from MAXIMUM_NCD itself to be
    // shown as the company car step.
    const bool company_car = introductory && percent == MAXIMUM_NCD;
    // Stored as a negative percentage, while apply_discount takes the positive one.
    rating.ncd_percent = -percent;
    apply_discount(rating, company_car ? BD_COMPANY_CAR_INTRO : BD_NO_CLAIMS_BONUS, percent,
                   FIVE_PENCE);
}

// A reinstated bonus is sold only with its guarantee, so both premiums are the same.
void guarantee_reinstated_bonus(RatingContext& rating) {
    // The factor must go into the ordinary premium before it is copied: 200 becomes 220 for both.
    // Only the excess differs, by 35 pounds.
    apply_factor(rating, BD_GUARANTEED_BONUS, PROTECTED_BONUS_FACTOR, FIVE_PENCE);
    rating.protected_premium = rating.premium;
    rating.protected_excess = rating.excess + PROTECTED_EXTRA_EXCESS;
    rating.endorsement_code = ENDORSEMENT_PROOF_OF_MAX_NCD;
}

void protect_bonus_free(RatingContext& rating) {
    rating.protected_premium = rating.premium;
    rating.protected_excess = rating.excess;
}

// The protection is free, and cheaper still with an excess if the client has none.
void offer_mature_protection(RatingContext& rating) {
    protect_bonus_free(rating);
    if (!allows_any_driver(rating)) {
        // The field holds a single code, so a continuous insurance endorsement already there is
        // replaced by one that covers both.
        rating.endorsement_code = rating.endorsement_code == ENDORSEMENT_CONTINUOUS_INSURANCE
                                      ? ENDORSEMENT_CONTINUOUS_AND_GUARANTEED
                                      : ENDORSEMENT_GUARANTEED_BONUS_OFFERED;
    }
    if (!is_comprehensive(rating) || rating.voluntary_excess != 0) return;
    if (!is_ordinary_group(rating) || group_has_any(rating, "CD")) return;

    // With an extra excess of 50, a premium of 200 gives a protected premium of 183. The ordinary
    // premium stays as it was.
    rating.protected_premium =
        round_to_step(rating.premium * OPTIONAL_PROTECTED_EXCESS_FACTOR, FIVE_PENCE);
    rating.protected_excess += OPTIONAL_PROTECTED_EXCESS;
    add_breakdown_step(rating, BD_OPTIONAL_PROT_XS_DISCOUNT,
                       percent_change(OPTIONAL_PROTECTED_EXCESS_FACTOR), rating.protected_premium);
}

// With nobody under 25 and somebody below 46, protection costs 10 percent and 35 pounds more
// excess, as for a main driver of 50 with a named driver of 40. If all are at least 46 it is free,
// though OPTION also requires that no young driver is flagged. A main driver under 46 with a
// driver under 25 gets no quote.
void quote_protected_bonus(RatingContext& rating, Variant variant) {
    const bool mature = rating.main_driver_age >= MATURE_AGE;
    const bool all_mature = mature && !has_named_driver_under(rating, MATURE_AGE);

    if (!all_mature && !has_driver_under_25(rating)) {
        offer_protected_bonus(rating,
                              round_to_step(rating.premium * PROTECTED_BONUS_FACTOR, FIVE_PENCE),
                              percent_change(PROTECTED_BONUS_FACTOR), PROTECTED_EXTRA_EXCESS);
    } else if (mature && variant == Variant::STANDARD) {
        offer_mature_protection(rating);
    } else if (mature && !rating.young_driver) {
        protect_bonus_free(rating);
    }
    // Depends only on the main driver's age and the variant, whichever branch ran above.
    if (mature && variant == Variant::OPTION)
        rating.endorsement_code = ENDORSEMENT_GUARANTEED_BONUS_OFFERED;
}

bool is_in_liverpool(const Risk& risk) {
    // The space is part of the code, which stands for the one-letter area and not for areas such
    // as LE or LS.
    return is_in_postcode_area(risk, "L "_codes);
}

// Added after the no claims discount, so the bonus does not reduce these sums.
void add_flat_charges(RatingContext& rating) {
    if (rating.area_number == 5 && !is_third_party_only(rating) && is_in_liverpool(rating))
        add_pounds_to_both(rating, BD_FIRE_THEFT_LOAD, LIVERPOOL_THEFT_CHARGE);
    if (rating.windscreen == 'Y' && !is_comprehensive(rating))
        add_pounds_to_both(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
}

void apply_minimum_premiums(RatingContext& rating) {
    apply_minimum(rating, MINIMUM_PREMIUM);
    // Without this test the maximum would put 55 pounds into the protected premium of a risk that
    // has no such quote.
    if (offers_protected_bonus(rating))
        rating.protected_premium = std::max(rating.protected_premium, MINIMUM_PREMIUM);
}

// Gives one excess and never a sum. A novice over 24 pays 100 even in a listed occupation. A
// younger driver in such an occupation pays 250, so at 22 the occupation outranks the 150 for age.
double main_driver_excess(const Risk& risk) {
    if (risk.main_driver_age > 24 && main_driver_is_novice(risk)) return NOVICE_EXCESS;
    if (starts_with_any(risk.main_occupation, EXCESS_OCCUPATIONS)) return OCCUPATION_EXCESS;
    return rate_lookup(risk.main_driver_age, YOUNG_DRIVER_EXCESSES);
}

}  // namespace

void rate_lion(RatingContext& rating, Variant variant) {
    // Comes before set_up_scheme and names the same setup row, so keep the two calls in this
    // order.
    use_last_months_group_row(rating, SETUP_ROW, LAST_MONTHS_GROUP_ROW);
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    price_cover_area_and_group(rating);
    price_drivers(rating);
    if (variant == Variant::OPTION) {
        apply_option_discount(rating);
    } else {
        apply_rounding(rating, FIVE_PENCE);
    }
    apply_car_age(rating);
    if (variant == Variant::STANDARD) apply_excess_discount(rating);
    if (is_third_party_fire_and_theft(rating) && rating.vehicle_value > INCLUDED_FIRE_THEFT_VALUE)
        apply_factor(rating, BD_CAR_VALUE_ADJUSTMENT, FIRE_THEFT_VALUE_FACTOR);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating, variant));
    if (group_has(rating, 'X')) apply_factor(rating, BD_GROUP_VEHICLE_TERMS, LETTER_X_FACTOR);
    apply_no_claims_discount(rating);

    const bool reinstated = has_reinstated_bonus(rating);
    if (reinstated) guarantee_reinstated_bonus(rating);
    if (rating.ncd_years >= 4) quote_protected_bonus(rating, variant);
    add_flat_charges(rating);
    apply_minimum_premiums(rating);
    // Runs after the protected quote is complete, so the protected excess gets the same addition.
    if (is_comprehensive(rating)) add_excess_to_both(rating, main_driver_excess(rating));
    if (reinstated) record_note(rating, BD_EXCLUDE_UNDER_25);
    store_scheme_result(rating);
}

}  // namespace lion
