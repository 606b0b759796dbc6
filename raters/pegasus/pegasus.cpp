/*
 * Prices one risk by passing a single RatingContext through a fixed chain of steps, each changing
 * the premium, excess or policy terms in place. rate_pegasus drives the chain: set-up and
 * acceptance checks, then base premium, loadings, discounts, no-claims discount, minimum premium
 * and protected bonus. Order matters, because later steps read what earlier ones left behind: the
 * voluntary excess looks at the excess gathered so far, and a switch to the youngest driver
 * changes the age used afterwards. The Variant selects a scale factor, some discounts and the
 * stricter careful motorist checks.
 */
#include "raters/pegasus/pegasus.hpp"

#include "raters/pegasus/rates.hpp"
#include "raters/pegasus/underwriting.hpp"

namespace pegasus {
namespace {

// Every variant is set up from the row of scheme 52. Only the careful motorist variant then
// changes its occupation row, to that of scheme 82.
constexpr int SETUP_ROW = setup_row_of(52);
constexpr int CAREFUL_MOTORIST_OCCUPATION_ROW = own_row_of(82);

void set_base_premium(RatingContext& rating, Variant variant) {
    const CoverGrid& grid = by_cover(rating, PEGASUS_COMPREHENSIVE_GRID, PEGASUS_THIRD_PARTY_GRID);
    // Letters listed in LATER_AREA_ROWS take the row given there, and the rest are worked out from
    // the letter. Rate tables hold doubles, hence the cast to int before the row is used as an
    // index.
    const double row =
        find_rate(rating.area_char, LATER_AREA_ROWS).value_or(area_index_without_e(rating));
    const AreaRow& premiums = grid_entry(rating, grid, static_cast<int>(row), NO_RATE_FOR_AREA);
    // The variant's enum value is the index, so VARIANT_FACTORS must stay in enum order.
    // Comprehensive in area X, group 1, on STANDARD starts at 685 x 1.075 = 736.375.
    start_premium(rating,
                  at_group(rating, premiums) * VARIANT_FACTORS[static_cast<std::size_t>(variant)]);
}

void adjust_for_area_and_cover(RatingContext& rating) {
    if (rating.area_char == 'X') apply_factor(rating, BD_ISLAND_DISCOUNT, ISLAND_FACTOR);
    if (is_third_party_only(rating)) {
        // X also falls in the D to Z band here, so third party only on the islands carries both
        // factors: 0.9 x 0.8 = 0.72.
        apply_factor(rating, BD_THIRD_PARTY_ONLY,
                     rate_lookup(rating.area_char, THIRD_PARTY_FACTORS, 1.0));
    }
    // A comprehensive car worth 12,000 is 2,000 over the included value, or four units of 500,
    // which adds 40 pounds. Factors applied in later steps scale this charge too.
    if (is_comprehensive(rating)) add_value_charge(rating, COMPREHENSIVE_VALUE_CHARGE);
    if (is_third_party_fire_and_theft(rating)) add_value_charge(rating, FIRE_THEFT_VALUE_CHARGE);
}

std::optional<double> class_of_use_factor(const Risk& risk) {
    // Class 3 is tested first, so a firm's vehicle in class 3 takes 1.6 and not 1.3.
    if (risk.class_of_use == '3') return CLASS_3_FACTOR;
    if (risk.class_of_use == '2' || is_firms_vehicle(risk)) return CLASS_2_FACTOR;
    return std::nullopt;
}

void apply_young_driver_terms(RatingContext& rating) {
    // This comes before the table is read, because the bands below are matched on rating_age.
    if (rating.rating_age < 21 && !is_insured_only(rating)) rate_on_youngest_driver(rating);

    std::optional<double> factor;
    for (const AgeTerms& terms : YOUNG_DRIVER_TERMS) {
        if (terms.ages.holds(rating.rating_age) && is_one_of(rating.cover, terms.covers) &&
            terms.groups.holds(rating.group_number)) {
            // Age 19 on cover C in group 5 with no no-claims years first finds 1.5, then the later
            // C line replaces it with 1.65 and adds 250 to the excess. One no-claims year would
            // make the final factor 1.55.
            factor = rating.ncd_years > 0 ? terms.factor_with_ncd : terms.factor;
            rating.excess += terms.excess;
        }
    }
    apply_factor(rating, BD_DRIVER_AGE, factor);
}

void apply_occupation_loadings(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (occupation.holds('Y')) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
        rating.excess += LOADED_OCCUPATION_EXCESS;
        apply_factor(rating, BD_OCCUPATION, LOADED_OCCUPATION_FACTOR);
    }
    // This test is independent of the one above. A class holding both Y and C with a main driver
    // under 21 is loaded twice, 1.25 x 1.25 = 1.5625.
    if (occupation.holds('C') || (occupation.holds('V') && rating.main_driver_age < 31)) {
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
        if (rating.main_driver_age < 21)
            apply_factor(rating, BD_OCCUPATION, LOADED_OCCUPATION_FACTOR);
    }
}

void apply_additional_driver_loading(RatingContext& rating) {
    const bool high_group = rating.group_number > 8;
    const bool under_21 = rating.youngest_driver_age < 21;
    // Both conditions together give one higher factor and an excess; either one alone gives 1.25
    // and leaves the excess as it was.
    if (high_group && under_21) {
        rating.excess += HIGH_GROUP_UNDER_21_EXCESS;
        apply_factor(rating, BD_YOUNG_DRIVER_LOAD, HIGH_GROUP_UNDER_21_FACTOR);
    } else if (high_group || under_21) {
        apply_factor(rating, BD_YOUNG_DRIVER_LOAD, YOUNG_ADDITIONAL_DRIVER_FACTOR);
    }
}

void apply_loadings(RatingContext& rating) {
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    if (rating.self_employed == 'Y' || first_occupation_class(rating).holds('X'))
        apply_factor(rating, BD_OCCUPATION, SELF_EMPLOYED_FACTOR);
    apply_young_driver_terms(rating);
    apply_occupation_loadings(rating);
    if (rating.young_driver) apply_additional_driver_loading(rating);
    if (rating.main_driver_age > 59 && rating.main_licence_type == 'P')
        apply_factor(rating, BD_LICENCE_TYPE, OLDER_LEARNER_FACTOR);
    if (is_left_hand_drive(rating)) {
        rating.excess += LEFT_HAND_DRIVE_EXCESS;
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    }
    if (rating.incidents_declared > 0) pegasus_claims_convictions(rating);
}

bool is_driver_discount_barred(const RatingContext& rating) {
    // True when the main driver is a learner who drives alone or alongside another provisional
    // driver.
    const bool only_learners =
        rating.main_licence_type == 'P' && (rating.other_provisional || is_insured_only(rating));
    return any_conviction(rating, within_months(17, is_drink_driving)) ||
           rating.rating_age < (rating.group_number > 8 ? 25 : 21) ||
           (rating.young_driver && rating.youngest_driver_age < 21) ||
           first_occupation_class(rating).holds('Y') || only_learners || group_has(rating, 'C');
}

// A couple is rated on the younger of the two from here on, for the excess as well.
void apply_driver_discount(RatingContext& rating) {
    if (!is_insured_or_spouse_only(rating) || is_driver_discount_barred(rating)) return;

    const bool couple = is_insured_and_spouse(rating);
    if (couple) rate_on_youngest_driver(rating);
    // Partners of 28 and 26 take 0.85. At 35 and 29 they are not a young couple, so the table is
    // read at 29 and gives 0.9, where 35 would have given 0.75.
    const bool young_couple = couple && rating.main_driver_age < 31 &&
                              rating.youngest_driver_age >= 21 && rating.youngest_driver_age < 31;
    apply_factor(rating, BD_DRIVER_DISCOUNT,
                 young_couple ? YOUNG_COUPLE_FACTOR
                              : find_rate(rating.rating_age, INSURED_OR_SPOUSE_FACTORS));
}

void apply_occupation_discounts(RatingContext& rating, Variant variant) {
    const OccupationClass occupation = first_occupation_class(rating);
    // Class E earns the discount on both remaining variants, class F on STANDARD alone. A class
    // holding both letters takes 0.95 twice on STANDARD.
    if (variant != Variant::ECONOMY && variant != Variant::STANDARD) return;
    if (occupation.holds('E') && !main_driver_is_unemployed(rating))
        apply_factor(rating, BD_OCCUPATION, PREFERRED_OCCUPATION_FACTOR);
    if (occupation.holds('F') && variant == Variant::STANDARD)
        apply_factor(rating, BD_OCCUPATION, PREFERRED_OCCUPATION_FACTOR);
}

bool is_lady_with_only_her_parents(const Risk& risk) {
    const auto is_not_parent = [](const DriverRecord& driver) { return driver.relation != 'P'; };
    // The insured-only test is needed because a woman driving alone has no additional driver who
    // could fail the relation test.
    return risk.proposer_sex == 'F' && !is_insured_only(risk) && risk.main_driver_age < 44 &&
           !any_additional_driver(risk, is_not_parent);
}

// The plate of the following year keeps a car out of each band.
std::optional<double> older_car_factor(const Risk& risk) {
    // Year 90 with an H plate gets no factor. Year 85 with a C plate gets 0.9 instead of 0.85.
    if (risk.year_of_make_number > 90 || risk.registration_letter == 'H') return std::nullopt;
    if (risk.year_of_make_number > 85 || risk.registration_letter == 'C') return BEFORE_1991_FACTOR;
    return BEFORE_1986_FACTOR;
}

// CAREFUL MOTORIST's own excess and age limit keep it from the excess and lady discounts.
void apply_discounts(RatingContext& rating, Variant variant) {
    apply_driver_discount(rating);
    // The driver discount is barred at a rating age under 21, so for a lone driver this does not
    // stack with it.
    if (rating.proposer_sex == 'F' && is_insured_only(rating) && rating.main_driver_age < 21)
        apply_factor(rating, BD_DRIVER_DISCOUNT, LADY_DRIVER_FACTOR);
    // Must run after the loadings: an excess already imposed, such as 50 for left-hand drive,
    // rules out the voluntary one.
    if (rating.excess == 0) apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_occupation_discounts(rating, variant);
    if (is_lady_with_only_her_parents(rating))
        apply_factor(rating, BD_LADY_DRIVER, LADY_DRIVER_FACTOR);
    apply_factor(rating, BD_CAR_AGE, older_car_factor(rating));
}

double ncd_percent(const RatingContext& rating) {
    if (rating.ncd_years >= 5 && is_broker_group_office(rating)) return BROKER_GROUP_NCD;
    return rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
}

double minimum_premium(const RatingContext& rating) {
    const LetterRateTable minimums =
        by_cover(rating, COMPREHENSIVE_MINIMUMS, FIRE_THEFT_MINIMUMS, THIRD_PARTY_MINIMUMS);
    // An area without an entry gives 0, which means no floor.
    return find_rate(rating.area_char, minimums).value_or(0);
}

// The breakdown keeps the step even when the record then withdraws the offer.
void quote_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 4 || rating.main_driver_age < 25 ||
        lacks_year_of_full_licence(main_driver_of(rating)))
        return;

    // The least charge takes over below a premium of 100: 80 becomes 90, while 300 becomes 330.
    const double charge =
        std::max(rating.premium * PROTECTED_BONUS_LOAD, LEAST_PROTECTED_BONUS_CHARGE);
    offer_protected_bonus(rating, rating.premium + charge, PROTECTED_BONUS_LOAD * 100,
                          PROTECTED_BONUS_EXCESS);
    if (!is_comprehensive(rating)) rating.protected_excess = 0;
    // Speeding convictions alone do not cost the customer the offer, but a claim within the period
    // does.
    if (any_claim(rating, within_months(60)) ||
        any_conviction(rating, within_months(60, is_not_speeding)))
        withdraw_protected_bonus(rating);
}

}  // namespace

void rate_pegasus(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    if (variant == Variant::CAREFUL_MOTORIST)
        rating.occupation_row = CAREFUL_MOTORIST_OCCUPATION_ROW;  // for the class, not the flags
    rate_on_main_driver(rating);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_base_premium(rating, variant);
    adjust_for_area_and_cover(rating);
    apply_loadings(rating);
    apply_discounts(rating, variant);
    apply_ncd(rating, ncd_percent(rating), NcdSign::NEGATIVE);
    // The floor follows the no-claims discount so that the discount cannot undercut it, and
    // precedes the protected bonus, which is priced from the floored premium.
    rating.premium = std::max(rating.premium, minimum_premium(rating));

    quote_protected_bonus(rating);
    // Clearing the excess before apply_discounts would let a loaded third party risk qualify for
    // the voluntary excess. The young driver excess is added afterwards, so it is not wiped.
    if (is_third_party_only(rating)) rating.excess = 0;
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace pegasus
