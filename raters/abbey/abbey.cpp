/*
 * Rates both ABBEY variants by one sequence of steps on a shared RatingContext. rate_abbey picks
 * the rating age, runs the acceptance checks and ends there on a refusal. Otherwise it takes a
 * base premium from the grid for the cover, then applies loadings, discounts, the garage
 * surcharge, the minimum and rounding. The order counts, as each step works on the premium left by
 * the one before, and the rating age is reviewed before the factors that depend on it. From the
 * no-claims discount on, a protected premium may run alongside.
 */
#include "raters/abbey/abbey.hpp"

#include "raters/abbey/acceptance.hpp"

namespace abbey {
namespace {

// Both variants use this row, ECONOMY included.
constexpr int SETUP_ROW = setup_row_of(61);

// Runs before check_acceptance, whose age terms already read rating_age.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (has_named_driver_under(rating, 30)) rate_on_youngest_driver(rating);
}

// For a heavier risk the youngest driver is rated on even from 30 up.
void review_rating_age(RatingContext& rating, double incident_percent) {
    // Any one of three cases is enough: a loading for incidents when others drive too, a car group
    // of 8 or more, or a young driver in a family with several cars.
    if ((incident_percent > 0 && !is_insured_only(rating)) || rating.group_number > 7 ||
        (rating.family_cars > 1 && rating.young_driver))
        rate_on_youngest_driver(rating);
    if (rating.rating_age == 0) rate_on_main_driver(rating);
}

// Areas A to C follow area 9. Any other code lies outside the grids.
int area_index(const RatingContext& rating) {
    constexpr int NUMBERED_AREAS = 9;
    // Indexes count from 0, so a letter with area_number 2 gives 9 + 2 - 1 = 10, and area 9 gives
    // 8. Area 10 gives AREA_COUNT, one past the last row.
    if (is_capital(rating.area_char)) return NUMBERED_AREAS + rating.area_number - 1;
    return rating.area_number <= NUMBERED_AREAS ? rating.area_number - 1 : AREA_COUNT;
}

void set_base_premium(RatingContext& rating, Variant variant) {
    const CoverGrid& grid = by_cover(rating, ABBEY_COMP_GRID, ABBEY_TPFT_GRID, ABBEY_TPO_GRID);
    const double premium =
        at_group(rating, grid_entry(rating, grid, area_index(rating), NO_RATE_FOR_AREA));
    // ECONOMY goes up to whole pounds here, before any loading. A grid premium of 479 gives
    // 445.47, then 445.96 with the allowance, so 446; one of 500 gives 465 and then 466, as the
    // allowance lifts even a whole figure.
    start_premium(rating, variant == Variant::ECONOMY
                              ? std::ceil(premium * ECONOMY_FACTOR + ROUNDING_ALLOWANCE)
                              : premium);
}

void apply_car_loadings(RatingContext& rating) {
    if (group_has(rating, 'X')) apply_factor(rating, BD_GROUP_VEHICLE_TERMS, LETTER_X_FACTOR);
    // The charge depends on the car's value: 2,300 adds 25 pounds and 2,700 adds 50. It comes
    // after the letter X factor, so that factor does not multiply it, though the later ones do.
    const double charge = rate_lookup(rating.vehicle_value, FIRE_THEFT_VALUE_CHARGES);
    if (is_third_party_fire_and_theft(rating) && charge > 0)
        add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, charge);
}

std::optional<double> class_of_use_factor(const Risk& risk) {
    // Tested first, so a firm's vehicle in class 3 takes the higher factor, 1.6 and not 1.3.
    if (risk.class_of_use == '3') return CLASS_3_FACTOR;
    if (risk.class_of_use == '2' || is_firms_vehicle(risk)) return CLASS_2_FACTOR;
    return std::nullopt;
}

// 0 when there is none.
double young_driver_factor(const RatingContext& rating) {
    for (const YoungDriverFactors& factors : YOUNG_DRIVER_FACTORS) {
        if (!factors.ages.holds(rating.rating_age)) continue;
        // The first band that holds the age decides, even if its table has no rate for the group.
        // At 18 in group 9 on comprehensive cover the factor is 2.00; at 27 only groups 1 to 7 on
        // comprehensive cover have one, 1.15.
        return rate_lookup(rating.group_number,
                           by_cover(rating, factors.comprehensive, factors.other_covers));
    }
    return 0;
}

// Beside any other loading the young-driver factor joins less 1, and a total under 1 is taken for
// a share on top of the premium.
double combined_factor(const Risk& risk, double incident_percent, double young_factor) {
    const bool left_hand_drive = is_left_hand_drive(risk);
    const bool disability = has_disabled_driver(risk);
    const bool only_disability = disability && incident_percent == 0 && !left_hand_drive;

    // Incidents enter as a whole factor but the two shares as bare fractions, which is why the sum
    // can end below 1. With no loading at all it is 0 and the result is 1, which leaves the
    // premium as it is.
    double factor = incident_percent > 0 ? 1 + incident_percent / 100 : 0;
    if (left_hand_drive) factor += LEFT_HAND_DRIVE_SHARE;
    if (disability) factor += DISABILITY_SHARE;
    // A loading of 50 percent with a young factor of 2.0 gives 1.5 + 2.0 - 1 = 2.5. Disability
    // alone is still a bare share, so nothing is taken off: 0.25 + 1.4 = 1.65.
    if (young_factor > 0)
        factor = factor == 0 || only_disability ? factor + young_factor : factor + young_factor - 1;
    return factor < 1 ? factor + 1 : factor;
}

void apply_combined_loadings(RatingContext& rating, double incident_percent) {
    double young_factor = young_driver_factor(rating);
    if (incident_percent > 0) record_note(rating, BD_CLAIMS_CONVICTIONS, incident_percent);
    if (is_left_hand_drive(rating)) {
        // Added even when no young driver is rated, so left-hand drive by itself comes to 0.25 +
        // 1.25 - 1 = 0.5, which combined_factor turns into 1.5.
        young_factor += LEFT_HAND_DRIVE_YOUNG_SHARE;
        if (is_comprehensive(rating)) rating.excess += LEFT_HAND_DRIVE_EXCESS;
        record_note(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_SHARE * 100);
    }
    if (young_factor != 0) record_note(rating, BD_YOUNG_DRIVER_LOAD, percent_change(young_factor));
    apply_factor(rating, BD_TOTAL, combined_factor(rating, incident_percent, young_factor));
}

// The endorsement is a single field, so a later assignment replaces an earlier one: occupation C
// or Y overrides the goods carriage wording, and either overrides what check_acceptance set.
void apply_occupation_terms(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (occupation != 'B' && rating.class_of_use == '1')
        rating.endorsement_code = ENDORSEMENT_GOODS_CARRIAGE_EXTRA;
    if (occupation == 'B' && is_one_of(rating.class_of_use, "SX1"))
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_B_FACTOR);
    if (occupation == 'X' || (occupation == 'Z' && rating.rating_age < 30))
        apply_factor(rating, BD_OCCUPATION, HIGH_RISK_OCCUPATION_FACTOR);
    if (is_one_of(occupation, "CY")) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

std::optional<double> driver_discount_factor(const RatingContext& rating) {
    if (rating.young_driver || !is_insured_or_spouse_only(rating) || rating.group_number >= 12 ||
        rating.main_licence_type != 'F' || rating.other_provisional)
        return std::nullopt;
    return optional_factor(rating.rating_age, DRIVER_DISCOUNT_FACTORS);
}

std::optional<double> occupation_discount_factor(const RatingContext& rating, Variant variant) {
    if (variant != Variant::STANDARD) return std::nullopt;
    return find_rate(first_occupation_class(rating).first(), OCCUPATION_DISCOUNT_FACTORS);
}

double introductory_ncd_percent(const Risk& risk) {
    // One incident, one driver under 23 or one without a full licence is enough to lose it.
    const bool earned = risk.incidents_declared == 0 && !any_driver(risk, aged_under(23)) &&
                        !any_driver(risk, lacks_full_licence);
    return earned ? INTRO_NCD : 0;
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
    // Taken from the premium after its discount, so 200 gives about 220. The steps that follow
    // change both premiums to keep them in line.
    if (PROTECTS_BONUS && rating.main_driver_age >= 25 && rating.ncd_years >= 4)
        rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
}

void apply_mature_driver_discount(RatingContext& rating) {
    const std::optional<double> factor = optional_factor(rating.rating_age, MATURE_DRIVER_FACTORS);
    if (factor && !rating.young_driver) apply_factor_to_both(rating, BD_MATURE_DRIVER, *factor);
}

void add_no_garage_surcharge(RatingContext& rating) {
    // A flat sum that comes after the discounts, so they do not reduce it.
    if (rating.garaged == 'Y' || is_third_party_only(rating)) return;
    if (is_in_postcode_area(rating, ABBEY_SURCHARGE_AREAS) ||
        starts_with_any(rating.postcode, SURCHARGE_DISTRICTS))
        add_pounds_to_both(rating, BD_GARAGE, SURCHARGE);
}

// Last month ECONOMY referred every record that loads the premium.
bool refers_incident_loading(Variant variant, double incident_percent) {
    return IS_RATE_SET_B && variant == Variant::ECONOMY && incident_percent > 0;
}

// The protected premium has no minimum and is not rounded.
void finish_premiums(RatingContext& rating) {
    apply_minimum(rating, by_cover(rating, COMPREHENSIVE_MINIMUM, OTHER_COVER_MINIMUM));
    // Both minimums are whole pounds, so a premium equal to either needs no rounding. Any other
    // gets the allowance first: 300.20 goes into the rounding as 300.69.
    if (rating.premium != COMPREHENSIVE_MINIMUM && rating.premium != OTHER_COVER_MINIMUM) {
        rating.premium += ROUNDING_ALLOWANCE;
        apply_rounding(rating, WHOLE_POUNDS);
    }
    offer_protected_bonus_if_priced(rating, PROTECTED_EXTRA_EXCESS);
}

}  // namespace

void rate_abbey(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    choose_rating_age(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // Besides giving the percentage this can raise the excess, so it comes after check_acceptance,
    // which sets the excess for high groups outright.
    const double incident_percent =
        rating.incidents_declared > 0 ? abbey_conviction_loading(rating) : 0;
    stop_if(rating, refers_incident_loading(variant, incident_percent),
            STATUS_REFER_DRIVER_EXPERIENCE);
    if (has_disabled_driver(rating)) record_note(rating, BD_DISABILITY, DISABILITY_SHARE * 100);

    set_base_premium(rating, variant);
    apply_car_loadings(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    // The last point at which the age can change before the young-driver factor, the occupation
    // terms and the age discounts read it.
    review_rating_age(rating, incident_percent);
    apply_combined_loadings(rating, incident_percent);
    apply_occupation_terms(rating);
    apply_factor(rating, BD_CAR_AGE, optional_factor(rating.car_age, CAR_AGE_FACTORS));
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, by_cover(rating, COMPREHENSIVE_VOLUNTARY_EXCESS,
                                            FIRE_THEFT_VOLUNTARY_EXCESS, NO_VOLUNTARY_EXCESS));

    const std::optional<double> occupation_discount = occupation_discount_factor(rating, variant);
    apply_factor(rating, BD_OCCUPATION, occupation_discount);
    apply_no_claims_discount(rating);
    // The two discounts exclude each other. ECONOMY never has an occupation discount, so there the
    // mature driver one is always tried.
    if (!occupation_discount) apply_mature_driver_discount(rating);
    add_no_garage_surcharge(rating);
    finish_premiums(rating);

    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    // Comes after the other endorsements, so it replaces whichever of them was set.
    if (rating.young_driver && rating.other_provisional)
        rating.endorsement_code = ENDORSEMENT_LEARNERS_ACCOMPANIED;
    store_scheme_result(rating);
}

}  // namespace abbey
