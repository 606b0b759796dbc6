/*
 * Rates a retired driver by refusing unsuitable risks first and then reading a premium by cover,
 * area and car group. Any value load goes on before the security and car age factors, so they
 * scale it too. A comprehensive risk in area 1 and group 5 starts at 132, and with both a security
 * discount and a nine-year-old car it comes to 132 x .9 x .85 = 100.98 before any rounding. The
 * terms are set last because they copy the finished premium as the protected one.
 */
#include "raters/motoring_gold/motoring_gold.hpp"

#include "raters/motoring_gold/rates.hpp"

namespace motoring_gold {
namespace {

// NORWICH UNION's areas, groups and occupations.
constexpr int SETUP_ROW = setup_row_of(55);

// The first driver may have no claim in three years, and the others one between them.
bool has_unacceptable_claims(const Risk& risk) {
    int of_other_drivers = 0;
    for (const Claim& claim : claims(risk)) {
        // This test comes before the driver is looked at, so one such claim under 24 months old
        // refuses the risk whoever made it. From 24 to 36 months, both included, the allowance
        // below applies.
        if (claim.months_ago < 24 && is_fault_fire_or_theft(claim)) return true;
        if (claim.months_ago > 36 || !may_be_fault(claim)) continue;
        if (claim.driver_slot == 0) return true;
        ++of_other_drivers;
    }
    return of_other_drivers > 1;
}

// Whether they refer the risk. The letter B allows one minor conviction and nothing else.
bool motoring_gold_convictions(const RatingContext& rating) {
    const bool strict = group_has(rating, 'B');
    int minor = 0;
    int points = 0;
    for (const Conviction& conviction : coded_convictions(rating)) {
        const std::string code = base_offence(conviction);
        const int months = std::max(conviction.months_ago, 0);  // it may be dated ahead
        // A listed offence refers the risk at any age, before points are counted.
        if (code_in_list(code, MOTORING_GOLD_REFER_OFFENCES)) return true;
        if (code_in_list(code, MOTORING_GOLD_MINOR_OFFENCES)) {
            // The count for the letter B reaches back 60 months, although the points table ends at
            // 24.
            if (months <= 60) ++minor;
            // Minor offences 6 and 20 months ago score 10 + 5 = 15, which is just allowed, since
            // the total must exceed MOST_POINTS to refer. Offences 6 and 10 months ago score 20
            // and refer.
            points += whole_lookup(months, MINOR_OFFENCE_POINTS);
        } else if (code_in_list(code, MOTORING_GOLD_MAJOR_OFFENCES)) {
            if (strict) return true;
            points += whole_lookup(months, MAJOR_OFFENCE_POINTS);
        }
    }
    return (strict && minor > 1) || rating.disqualified || points > MOST_POINTS;
}

// Two may be named beside the first driver, or three if one is their spouse.
void check_additional_drivers(RatingContext& rating) {
    const int most_named = any_additional_driver(rating, is_spouse) ? 3 : 2;
    refuse_if(rating, any_additional_driver(rating, aged_under(30)), STATUS_REFER_DRIVER_AGE);
    // Drivers under 30 are left out of this count, as the line above already refuses them.
    refuse_if(rating, std::ranges::count_if(additional_drivers(rating), aged_over(29)) > most_named,
              STATUS_REFER_NUMBER_OF_DRIVERS);
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const bool insured_only = is_insured_only(rating);

    refuse_if(rating, !main_driver_is_retired(rating), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, age < 55 || age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !insured_only && rating.youngest_driver_age > 75,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, has_unacceptable_claims(rating), STATUS_REFER_CLAIMS);
    refuse_if(rating, rating.convictions_count > 0 && motoring_gold_convictions(rating),
              STATUS_REFER_CONVICTIONS);
    // The grids are already net of a full bonus, so a driver with fewer than four years must not
    // reach them.
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_one_of(rating.class_of_use, "S123"), STATUS_REFER_CLASS_OF_USE);
    // The grids have 20 group columns, so a higher group would have no premium to read.
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    if (!insured_only) check_additional_drivers(rating);
}

void set_base_premium(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, MOTORING_GOLD_COMPREHENSIVE_GRID,
                                     MOTORING_GOLD_TPFT_GRID, MOTORING_GOLD_THIRD_PARTY_GRID);
    start_premium(rating, at_group(rating, at_area(rating, grid)));
}

void add_value_load(RatingContext& rating) {
    if (is_comprehensive(rating)) {
        const double pounds = at_group(rating, at_area(rating, MOTORING_GOLD_VALUE_LOAD_GRID));
        // The values are the included amount, the unit and the pounds per unit. At 60,000 in area
        // 1 and group 5, that is 4 units of 13 pounds, or 52.
        add_value_charge(rating, {COMPREHENSIVE_VALUE_INCLUDED, COMPREHENSIVE_VALUE_UNIT, pounds});
    } else if (is_third_party_fire_and_theft(rating)) {
        const double pounds = rate_lookup(rating.area_number, TPFT_VALUE_LOADS);
        add_value_charge(rating, {TPFT_VALUE_INCLUDED, TPFT_VALUE_UNIT, pounds});
    }
}

void apply_security_discount(RatingContext& rating) {
    const auto fitted = [&](Device device) { return is_fitted(rating, device); };
    // One fitted device is enough, and several still earn a single discount. The car group must
    // also carry the letter S.
    if (!is_third_party_only(rating) && group_has(rating, 'S') &&
        std::ranges::any_of(DISCOUNTED_DEVICES, fitted)) {
        apply_factor(rating, BD_APPROVED_SECURITY_DISCOUNT, SECURITY_FACTOR);
    }
}

void set_terms(RatingContext& rating) {
    rating.ncd_percent = INCLUDED_NCD;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (is_comprehensive(rating)) rating.excess = COMPREHENSIVE_EXCESS;
    // This replaces the comprehensive excess, so a novice has 150 and not 200, and it applies
    // under other covers too.
    if (main_driver_is_novice(rating)) rating.excess = NOVICE_EXCESS;
    // Both copies must follow the last change to the premium and the excess, or the protected
    // figures would differ from the ordinary ones.
    rating.protected_premium = rating.premium;
    rating.protected_excess = rating.excess;
}

}  // namespace

void rate_motoring_gold(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    add_value_load(rating);
    apply_security_discount(rating);
    if (is_comprehensive(rating))
        apply_factor(rating, BD_CAR_AGE, optional_factor(rating.car_age, CAR_AGE_FACTORS));
    set_terms(rating);
    store_scheme_result(rating);
}

}  // namespace motoring_gold
