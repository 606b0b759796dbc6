/*
 * Prices the four SHEAD variants in one pass over a shared RatingContext. rate_shead checks
 * acceptance and leaves if the risk is refused, then sets excess and endorsement, takes a base
 * premium from a grid and changes it step by step. Before the voluntary excess and no claims
 * discount, a second premium for a protected bonus branches off, and it is offered or withdrawn at
 * the end. Most steps multiply the premium so far while others add pounds, so their order changes
 * the price. The endorsement code holds one value, and a later step replaces an earlier one's.
 */
#include "raters/shead/shead.hpp"

#include "raters/shead/rates.hpp"

namespace shead {
namespace {

// 89 is the STANDARD entry in SCHEMES, and the other variants are set up from the same row.
constexpr int SETUP_ROW = setup_row_of(89);

// The limits tighten as the group rises: from group 5 no driver may be under 25, and from group 8
// each driver must be 30 or over with a full licence and at least 2 years' driving. Letter X
// brings the under-25 limit to the lower groups too.
void check_car_group(RatingContext& rating) {
    const int group = rating.group_number;
    refuse_if(rating, group >= 5 && has_driver_under_25(rating), STATUS_REFER_AGE_CAR_GROUP);
    if (group >= 8) {
        for (const DriverRecord& driver : present_drivers(rating)) {
            refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
            refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
            refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
        }
    }
    if (group_has(rating, 'X')) {
        refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, is_comprehensive(rating) && rating.car_age > 10, STATUS_REFER_CAR_AGE);
    }
    // The grids have nine columns, so a group outside 1 to 9 must be refused before
    // set_base_premium looks it up.
    refuse_if(rating, group < 1 || group > 9, STATUS_REFER_CAR_GROUP);
}

// FLEXIPLAN and COMMUTERS set a least age for the main driver only, while RURAL refuses a driver
// under 25 in whatever place.
void check_scheme_limits(RatingContext& rating, Variant variant) {
    if (variant == Variant::FLEXIPLAN || variant == Variant::COMMUTERS)
        refuse_if(rating, rating.main_driver_age < 25, STATUS_REFER_DRIVER_AGE);
    if (variant == Variant::COMMUTERS) {
        refuse_if(rating, !is_social_use(rating), STATUS_REFER_CLASS_OF_USE);
        refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    }
    if (variant == Variant::RURAL) {
        refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
        refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, rating.area_number > 2, STATUS_REFER_RATING_AREA);
    }
}

bool is_too_young_for_occupation(const DriverRecord& driver) {
    return driver.age < 25 && starts_with_any(driver.occupation, OCCUPATIONS_REFERRED_UNDER_25);
}

// The limits overlap and the lowest that applies decides. A car worth 13,000 passes on
// comprehensive cover in area 3, is refused in area 4, and is refused in both on third party, fire
// and theft.
bool is_value_too_high(const RatingContext& rating) {
    const int value = rating.vehicle_value;
    return value > 20'000 || (value > 12'000 && rating.area_number > 3) ||
           (value > 2500 && is_third_party_fire_and_theft(rating));
}

void check_acceptance(RatingContext& rating, Variant variant) {
    const OccupationClass occupation = first_occupation_class(rating);
    const bool under_25 = rating.main_driver_age < 25;

    check_car_group(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, under_25 && allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    check_scheme_limits(rating, variant);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.area_char >= 'I' && rating.area_char <= 'V', STATUS_REFER_RATING_AREA);
    refuse_if(rating, occupation.first() == 'S' && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    // Z is looked for anywhere in the occupation class, whereas the test above reads only its
    // first letter.
    refuse_if(rating, occupation.holds('Z') && under_25, STATUS_REFER_ADDITIONAL_DRIVER);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 70, STATUS_REFER_DRIVER_AGE);
        // Slot 0 is left out, so this test is for the drivers after the first.
        refuse_if(rating, rating.second_car == 'Y' && driver.slot > 0 && driver.age < 25,
                  STATUS_REFER_ADDITIONAL_DRIVER);
    }
    refuse_if(rating, any_driver(rating, is_too_young_for_occupation), STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

void set_terms(RatingContext& rating) {
    if (is_one_of(first_occupation_class(rating).first(), "AB"))
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;

    rating.excess = main_driver_is_novice(rating)
                        ? NOVICE_EXCESS
                        : rate_lookup(rating.main_driver_age, YOUNG_DRIVER_EXCESSES);
    if (rating.area_number > 3) rating.excess += HIGH_AREA_EXCESS;
    if (rating.vehicle_value > 15'000) rating.excess += HIGH_VALUE_EXCESS;
}

// Decides both the scheme discount and the size of the introductory bonus. The discount is given
// on STANDARD only, but the bonus is open to each variant, so a change here reaches them all.
bool has_housewife_terms(const Risk& risk) {
    return main_driver_is_housewife(risk) && risk.proposer_sex == 'F' && risk.second_car == 'Y' &&
           !is_business_use(risk) && is_insured_or_spouse_only(risk) && !risk.young_driver;
}

int area_row(const RatingContext& rating) {
    return static_cast<int>(rate_lookup(rating.area_char, AREA_ROWS, UNLISTED_AREA_ROW));
}

void set_base_premium(RatingContext& rating, Variant variant) {
    const CoverGrid& grid =
        variant == Variant::FLEXIPLAN
            ? by_cover(rating, SHEAD_FLEXIPLAN_COMPREHENSIVE_GRID, SHEAD_FLEXIPLAN_THIRD_PARTY_GRID)
            : by_cover(rating, SHEAD_COMPREHENSIVE_GRID, SHEAD_THIRD_PARTY_GRID);
    start_premium(rating, at_group(rating, grid[area_row(rating)]));
    // Area X shares the row of area A and is told apart only by this factor: group 3 comprehensive
    // on the standard grid starts at 1,090 and becomes 981.
    if (rating.area_char == 'X') apply_factor(rating, BD_ISLAND_DISCOUNT, ISLAND_FACTOR);

    if (variant == Variant::COMMUTERS) {
        apply_factor(rating, BD_SCHEME, COMMUTERS_FACTOR, WHOLE_POUNDS);
        rating.endorsement_code = ENDORSEMENT_COMMUTERS_SCHEME;
    }
    if (variant == Variant::RURAL) {
        // On the standard grid, area A and group 3 give 1,090 for comprehensive cover, and 0.8 of
        // that is 872.
        apply_factor(rating, BD_SCHEME, RURAL_FACTOR, WHOLE_POUNDS);
        rating.endorsement_code = ENDORSEMENT_GUARANTEED_BY_QUENLAY;
    }
}

void price_own_damage(RatingContext& rating) {
    if (is_third_party_fire_and_theft(rating))
        add_pounds(rating, BD_FIRE_THEFT_LOAD, SHEAD_FIRE_THEFT_LOAD[area_row(rating)]);
    if (!is_comprehensive(rating)) return;

    if (rating.vehicle_value > INCLUDED_VALUE) {
        // Dividing by 100.0 keeps part hundreds: a value of 14,550 gives 25.5 hundreds and adds 51
        // pounds.
        const double hundreds = (rating.vehicle_value - INCLUDED_VALUE) / 100.0;
        add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, hundreds * POUNDS_PER_HUNDRED_OF_VALUE);
    }
    // Comes after the value surcharge, so an older car's reduction is taken off the surcharge as
    // well.
    apply_factor(rating, BD_CAR_AGE, optional_factor(rating.car_age, CAR_AGE_FACTORS));
}

void apply_occupation_discount(RatingContext& rating) {
    // Tested before the occupation class, so the two discounts are never both given.
    if (has_housewife_terms(rating)) {
        rating.restriction_code = RESTRICTION_LOW_RISK_OCCUPATION_RATE;
        apply_factor(rating, BD_SCHEME,
                     rating.class_of_use == 'X' ? HOUSEWIFE_NO_COMMUTING_FACTOR : HOUSEWIFE_FACTOR);
    } else if (first_occupation_class(rating).first() == 'J') {
        apply_factor(rating, BD_SCHEME, OCCUPATION_FACTOR);
    }
}

std::optional<double> class_of_use_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    // Social use is tested first, so occupation A or B brings no loading without business use of
    // the car.
    if (is_social_use(rating)) return std::nullopt;
    // The higher factor is tested first: class 2 use with occupation B is charged 1.6, not 1.3.
    if (rating.class_of_use == '3' || occupation == 'B') return CLASS_3_FACTOR;
    if (rating.class_of_use == '2' || occupation == 'A') return CLASS_2_FACTOR;
    return std::nullopt;
}

// Once there is a young driver, every additional driver is charged for.
void apply_young_driver_loadings(RatingContext& rating) {
    // The table ends at 24, so an older main driver finds no rate and the step is left out.
    if (const auto loading = find_rate(rating.main_driver_age, MAIN_DRIVER_LOADINGS))
        scale_by_percent(rating, BD_DRIVER_AGE, *loading);
    if (!is_insured_only(rating) && rating.young_driver) {
        // The percentages are totalled before scaling: additional drivers of 19 and 40 add 50 and
        // 25, a single step of 75 percent.
        scale_by_percent(rating, BD_YOUNG_DRIVER_LOAD,
                         additional_drivers_total(rating, ADDITIONAL_DRIVER_LOADINGS));
    }
}

// These loadings multiply together. A left-hand-drive van with letter X pays 1.3 x 1.25 x 1.5, or
// 2.4375 times the premium.
void apply_vehicle_loadings(RatingContext& rating) {
    if (is_van(rating) || rating.vehicle_code.starts_with('9'))
        apply_factor(rating, BD_GROUP_VEHICLE_TERMS, VAN_FACTOR);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    if (group_has(rating, 'X')) apply_factor(rating, BD_GROUP_VEHICLE_TERMS, LETTER_X_FACTOR);
}

void check_claims(RatingContext& rating) {
    int counted = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        if (!may_be_fault_fire_or_theft(claim)) continue;
        // A theft claim of 1,500 stops the scheme while a fire claim of 1,500 does not. A claim
        // exactly at its limit passes and is counted, and one counted claim is allowed.
        const int largest = is_theft(claim) ? LARGEST_THEFT_CLAIM : LARGEST_CLAIM;
        stop_if(rating, claim.claim_value > largest, STATUS_REFER_CLAIMS_COST);
        ++counted;
    }
    stop_if(rating, counted > 1, STATUS_REFER_CLAIMS);
}

// Careless driving is accepted, at a loading, only while it is recent.
void shead_claims_convictions(RatingContext& rating) {
    check_claims(rating);

    int recent = 0;
    double loading = 0;
    for (const Conviction& conviction : convictions(rating)) {
        // An offence exactly 36 months old is no longer recent, so it leaves the count and must be
        // on the minor list.
        const bool is_recent = conviction.months_ago < 36;
        if (is_recent) ++recent;
        if (is_recent && conviction.offence_code.starts_with("CD")) {
            loading += CARELESS_DRIVING_LOADING;
        } else {
            stop_if(rating, !starts_with_any(conviction.offence_code, MINOR_OFFENCES),
                    STATUS_REFER_CONVICTIONS);
        }
    }
    // Careless driving counts towards these three along with the minor offences.
    stop_if(rating, recent > 3, STATUS_REFER_CONVICTIONS);
    // Minor offences alone leave premium and excess as they were. Two recent careless driving
    // convictions give a 50 percent loading and one excess of 100.
    if (loading == 0) return;

    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    rating.excess += CARELESS_DRIVING_EXCESS;
    apply_loading(rating, BD_CLAIMS_CONVICTIONS, loading);
}

RateTable driver_discount_factors(const Risk& risk) {
    const char restriction = risk.driving_restriction;
    if (restriction == '1' && risk.proposer_sex == 'F') return WOMAN_ONLY_FACTORS;
    if (restriction == '1' && risk.proposer_sex == 'M') return MAN_ONLY_FACTORS;
    if (is_one_of(restriction, "2S")) return TWO_DRIVERS_FACTORS;
    // An empty table gives no discount, so a young driver gets one only under the restrictions
    // tested above.
    return risk.young_driver ? RateTable{} : NO_YOUNG_DRIVER_FACTORS;
}

void apply_driver_discount(RatingContext& rating) {
    const bool open_driving = allows_any_driver(rating);
    // Open driving earns the discount only in groups 1 to 4.
    if (open_driving && rating.group_number > 4) return;
    if (rating.main_licence_type != 'F' || rating.other_provisional) return;

    // Sets the rating age that the table is read with, so it must come before the lookup. With a
    // young driver the youngest takes over, which puts a two-driver policy in the 17 to 24 band
    // with no discount.
    rate_on_main_driver(rating);
    if (rating.young_driver) rate_on_youngest_driver(rating);
    apply_factor(rating, open_driving ? BD_EXCLUDE_UNDER_25 : BD_DRIVER_DISCOUNT,
                 optional_factor(rating.rating_age, driver_discount_factors(rating)));
}

// It goes its own way from before the voluntary excess, and is offered or withdrawn at the end.
void set_protected_premium(RatingContext& rating) {
    // Works on the premium before apply_voluntary_excess changes it; run later, the voluntary
    // discount would be taken twice.
    const double discount =
        voluntary_excess_discount(rating, PROTECTED_VOLUNTARY_EXCESS, rating.premium);
    // If 400 pounds are left after the voluntary discount, the protected premium is 400 x 0.35 x
    // 1.125, or 157.50.
    rating.protected_premium =
        (rating.premium - discount) * PROTECTED_NCD_FACTOR * PROTECTED_BONUS_FACTOR;
}

double introductory_ncd_percent(RatingContext& rating) {
    // One driver without a year of full licence, or one claim of whatever kind in 36 months, loses
    // the introductory bonus.
    if (any_driver(rating, lacks_year_of_full_licence) || any_claim(rating, within_months(36)))
        return 0;
    // These terms return first, so their 45 or 55 percent is given without going through
    // grant_on_sight_of_licence.
    if (has_housewife_terms(rating))
        return rating.class_of_use == 'X' ? HOUSEWIFE_NO_COMMUTING_INTRO_NCD : HOUSEWIFE_INTRO_NCD;

    return grant_on_sight_of_licence(rating,
                                     rating.main_driver_age < 21 ? INTRO_NCD_UNDER_21 : INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, SHEAD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

void apply_minimum_premium(RatingContext& rating) {
    if (rating.premium >= MINIMUM_PREMIUM) return;
    rating.premium = MINIMUM_PREMIUM;
    // The step is recorded with 0 pounds, so it shows that the minimum applied but not how much
    // was added.
    record_pounds(rating, BD_MINIMUM, 0);
}

bool may_protect_bonus(const Risk& risk) {
    // The 4 years are needed because PROTECTED_NCD_FACTOR assumes the full 65 percent discount.
    return risk.main_driver_age >= 25 && !main_driver_is_novice(risk) && risk.ncd_years >= 4 &&
           is_comprehensive(risk) && !is_one_of(risk.class_of_use, "23") &&
           has_nearly_clean_licence(risk);
}

void quote_protected_bonus(RatingContext& rating, Variant variant) {
    if (!may_protect_bonus(rating)) return withdraw_protected_bonus(rating);
    // RURAL ignores protected_premium: the bonus is protected at the ordinary premium, already
    // raised to the minimum, for 75 pounds more excess.
    if (variant == Variant::RURAL)
        return offer_protected_bonus(rating, rating.premium, 0, RURAL_PROTECTED_EXTRA_EXCESS);
    // The extra 50 is asked only when there is no excess yet, so that a protected bonus comes with
    // one.
    offer_protected_bonus(rating, rating.protected_premium, 0,
                          rating.excess == 0 ? LEAST_PROTECTED_EXCESS.excess : 0);
}

}  // namespace

void rate_shead(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, variant);
    // The steps below rely on what acceptance has ruled out, such as a car group that the grids
    // lack.
    if (is_refused(rating)) return;
    set_terms(rating);

    set_base_premium(rating, variant);
    price_own_damage(rating);
    // COMMUTERS and RURAL have already used the BD_SCHEME step for their own discount.
    if (variant == Variant::STANDARD) apply_occupation_discount(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    apply_young_driver_loadings(rating);
    apply_vehicle_loadings(rating);
    if (rating.incidents_declared > 0) shead_claims_convictions(rating);
    apply_driver_discount(rating);

    // Must follow the last loading and the driver discount, so that both premiums carry them.
    set_protected_premium(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_no_claims_discount(rating);
    // By now there are two premiums, so the tracker discount has to be applied to both.
    if (is_comprehensive(rating) && is_fitted(rating, Device::TRACKER))
        apply_factor_to_both(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
    // Comes after the last discount, since a later one could take the premium below 80 again.
    apply_minimum_premium(rating);
    quote_protected_bonus(rating, variant);
    store_scheme_result(rating);
}

}  // namespace shead
