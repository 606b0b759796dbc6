/*
 * Prices the TORCH variants and GOLDSTAR PLUS, which takes younger drivers and has its own grid,
 * discounts and excesses. The acceptance checks run first and also set endorsements and the group
 * excess, and a refused risk goes no further. The premium then comes from a grid by age, area and
 * car group, and is changed step by step. For comprehensive cover a second, protected premium is
 * split off before the excess discount and NCD, and later steps that apply to both keep the two in
 * line.
 */
#include "raters/torch/torch.hpp"

#include "raters/torch/rates.hpp"

namespace torch {
namespace {

// One set-up row serves all the variants.
constexpr int SETUP_ROW = setup_row_of(102);

// Windscreen and non-fault claims count against the risk only when another kind of claim follows.
bool fails_on_claims(const Risk& risk) {
    int non_fault = 0;
    int windscreen = 0;
    // The counts cover only the claims earlier in the list, so order matters. Three windscreen
    // claims followed by a small fault claim fail, but the same fault claim followed by the three
    // does not, given two years of NCD.
    for (const Claim& claim : claims_within(risk, 36)) {
        if (!may_be_fault_fire_or_theft(claim)) {
            ++non_fault;
        } else if (is_windscreen(claim)) {
            ++windscreen;
        } else if (risk.ncd_years < 2 || claim.claim_value > LARGEST_CLAIM || windscreen > 2 ||
                   non_fault > 2) {
            return true;
        }
    }
    return false;
}

// Whether the driving record is refused.
bool torch_claims_test(const Risk& risk) {
    // True means refused, the opposite of what a passed test would suggest.
    return fails_on_claims(risk) || !has_nearly_clean_licence(risk);
}

void check_car_group(RatingContext& rating) {
    const int group = rating.group_number;
    // Groups below 9 have no entry and so no excess, which later leaves them open to the voluntary
    // excess discount.
    if (is_comprehensive(rating)) rating.excess = rate_lookup(group, GROUP_EXCESSES);
    refuse_if(rating, group > 12, STATUS_REFER_CAR_GROUP);
    if (group < 9) return;

    // TORCH gives these two reasons the other way round.
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Groups 9 and 10 need one year of licence from every driver, groups 11 and 12 need two.
        refuse_if(rating, driver.licence_years < (group >= 11 ? 2 : 1), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_YEARS);
    }
}

void check_learners(RatingContext& rating) {
    // A learner as main driver and a learner among the others are tested separately, so both sets
    // of rules can apply to one risk.
    if (rating.main_licence_type == 'P') {
        refuse_if(rating, rating.group_number > 8, STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
        refuse_if(rating, rating.main_driver_age > 49 || rating.youngest_driver_age > 49,
                  STATUS_REFER_DRIVER_AGE);
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    }
    if (rating.other_provisional) {
        refuse_if(rating, rating.youngest_driver_age > 49 || rating.group_number > 8,
                  STATUS_REFER_NUMBER_OF_DRIVERS);
    }
}

void check_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);

    refuse_if(rating, occupation.holds('C'), STATUS_REFER_VEHICLE_VALUE);
    // The occupation calls for a heavier class of use than the one asked for. The endorsement
    // notes it, and apply_use_and_occupation charges that class.
    if ((occupation.first() == 'A' && rating.class_of_use != '2') ||
        (occupation.first() == 'B' && rating.class_of_use != '3')) {
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    }
    // This occupation is accepted only with four or more years of NCD.
    refuse_if(rating, occupation.holds('E') && rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, occupation.holds('T') && !is_third_party_only(rating),
              STATUS_REFER_COVER_TYPE);
}

void check_goldstar(RatingContext& rating) {
    const int age = rating.main_driver_age;

    refuse_if(rating, rating.area_char > 'H', STATUS_REFER_RATING_AREA);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, age < 21 || age > 24, STATUS_REFER_DRIVER_AGE);
    // Below 23 the limit is 8, because the grid for 21 and 22 has no premium for groups 9 and 10.
    refuse_if(rating, rating.group_number > (age < 23 ? 8 : 10), STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.young_driver, STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.vehicle_value > 12'000, STATUS_REFER_VEHICLE_VALUE);
    // Replaces an endorsement set by the earlier checks, as there is room for one code only.
    rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

void check_acceptance(RatingContext& rating, bool goldstar) {
    const int age = rating.main_driver_age;

    check_car_group(rating);
    refuse_if(rating, torch_claims_test(rating), STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    // The lower limit goes by the main driver's age alone.
    refuse_if(rating, rating.vehicle_value > (age < 25 ? 6000 : 15'000),
              STATUS_REFER_VEHICLE_VALUE);
    // Keeps main drivers within 25 to 65, the ages that TORCH_AGE_BANDS covers. GOLDSTAR has its
    // own age rule.
    refuse_if(rating, !goldstar && (has_driver_under_25(rating) || age > 65),
              STATUS_REFER_DRIVER_AGE);
    check_learners(rating);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_sports_car(rating) || is_van(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (rating.garaged != 'Y' && rating.area_char >= 'F')
        rating.endorsement_code = ENDORSEMENT_NO_FROST_OR_ACCESSORIES;
    check_occupation(rating);
    // Runs last so that its endorsement is the one that stays.
    if (goldstar) check_goldstar(rating);
}

// Areas E and F share a column.
int torch_area_column(const RatingContext& rating) {
    // With A numbered 1, E is 5 - 1 = 4 and F is 6 - 2 = 4, while H is 8 - 2 = 6, the last of the
    // seven columns.
    return rating.area_number - (rating.area_char >= 'F' ? 2 : 1);
}

// The grid's type is left open because the two grids differ in the number of age bands and car
// groups. The lookup goes by age band, then area, then group.
double grid_premium(RatingContext& rating, const auto& grid, RateTable age_bands) {
    const auto& areas = at_age_band(rating, grid, rating.main_driver_age, age_bands);
    return at_group(rating, grid_entry(rating, areas, torch_area_column(rating), NO_RATE_FOR_AREA));
}

double base_premium(RatingContext& rating, Variant variant) {
    // Returns before the factors below, none of which applies to this variant.
    if (variant == Variant::GOLDSTAR_PLUS)
        return grid_premium(rating, TORCH_GOLDSTAR_GRID, GOLDSTAR_AGE_BANDS);

    const double premium = grid_premium(rating, TORCH_PREMIUM_GRID, TORCH_AGE_BANDS);
    // Comes before the variants, so an economy scheme without comprehensive cover takes 0.6 alone.
    // From 617 pounds that is 370.20, against 586.15 for ECONOMY with comprehensive cover.
    if (!is_comprehensive(rating)) return premium * NON_COMPREHENSIVE_FACTOR;
    if (variant == Variant::ECONOMY) return premium * ECONOMY_FACTOR;
    if (variant == Variant::ECONOMY_PLUS) return premium * ECONOMY_PLUS_FACTOR;
    return premium;
}

void apply_use_and_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    // The two charges are tested independently. Use class 2 with an occupation of class B takes
    // both, 1.5 times 1.75.
    if (rating.class_of_use == '2' || occupation.first() == 'A')
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (rating.class_of_use == '3' || occupation.first() == 'B')
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    if (occupation.holds('X')) apply_factor(rating, BD_OCCUPATION, OCCUPATION_FACTOR);
}

double value_loading(const Risk& risk, double share) {
    // A car worth 400 pounds would add 8 at 2 percent, so the least loading of 10 is used.
    return std::max(risk.vehicle_value * share, LEAST_VALUE_LOADING);
}

// Unlike add_pounds, this shows the premium on the marker too.
void add_fire_theft_loading(RatingContext& rating) {
    const double loading = value_loading(rating, FIRE_THEFT_SHARE);
    rating.premium += loading;
    record_step(rating, BD_POUND_COMING);
    record_step(rating, BD_FIRE_THEFT_LOAD, loading);
}

void apply_driver_discounts(RatingContext& rating, bool goldstar) {
    const char restriction = rating.driving_restriction;
    if (goldstar) {
        // The two GOLDSTAR discounts can be combined: a woman who is the only driver pays 0.9
        // times 0.85, or 0.765.
        if (restriction == '1')
            apply_factor(rating, BD_DRIVER_DISCOUNT, GOLDSTAR_INSURED_ONLY_FACTOR);
        if (rating.proposer_sex == 'F') apply_factor(rating, BD_LADY_DRIVER, GOLDSTAR_LADY_FACTOR);
    } else if (is_insured_or_spouse_only(rating)) {
        apply_factor(rating, BD_DRIVER_DISCOUNT,
                     restriction == '1' ? INSURED_ONLY_FACTOR : INSURED_AND_SPOUSE_FACTOR);
    }
}

bool may_protect_bonus(const Risk& risk) {
    // The spouse is taken to be the second driver, and this record is read only once
    // is_insured_and_spouse has confirmed there is one.
    const DriverRecord& spouse = risk.drivers[1];

    if (!is_comprehensive(risk) || risk.ncd_years < 4 || is_one_of(risk.class_of_use, "23"))
        return false;
    if (has_driver_under_25(risk) || !is_insured_or_spouse_only(risk)) return false;
    if (risk.main_licence_type != 'F' || risk.main_licence_years < 3) return false;
    if (risk.other_provisional) return false;
    if (is_insured_and_spouse(risk) && spouse.licence_years < 3) return false;
    // Speeding alone does not bar protection. Another conviction within 36 months does.
    return !any_conviction(risk, within_months(36, is_not_speeding));
}

// The bonus is worked out on the premium as it stood before the excess discount and the NCD, and
// offered only to the risks that may protect it.
void quote_protected_bonus(RatingContext& rating) {
    if (!offers_protected_bonus(rating)) return;
    if (!may_protect_bonus(rating)) return withdraw_protected_bonus(rating);
    // From 600 pounds the net is 240 and the charge 36, together 276. From 300 the net is 120, and
    // 15 percent would be only 18, so the charge is 20 and the total 140.
    const double net = rating.protected_premium * PROTECTED_SHARE;
    const double charge = std::max(net * PROTECTION_CHARGE_SHARE, LEAST_PROTECTION_CHARGE);
    offer_protected_bonus(rating, net + charge, 0);
    rating.protected_excess = PROTECTED_EXCESS;
}

}  // namespace

void rate_torch(RatingContext& rating, Variant variant) {
    const bool goldstar = variant == Variant::GOLDSTAR_PLUS;
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, goldstar);
    if (is_refused(rating)) return;

    // Rounded before any loading, so that the steps start from whole pounds.
    start_premium(rating, round_to_step(base_premium(rating, variant), WHOLE_POUNDS));
    apply_use_and_occupation(rating);
    if (is_third_party_fire_and_theft(rating)) add_fire_theft_loading(rating);
    // The driver discounts need a full licence for the main driver.
    if (rating.main_licence_type == 'F') apply_driver_discounts(rating, goldstar);

    // Taken before the next two discounts, so the protected price is not reduced by them.
    if (is_comprehensive(rating)) rating.protected_premium = rating.premium;
    // Only for a risk with no group excess. It must come before the GOLDSTAR excess is added
    // below, or no GOLDSTAR risk in groups 1 to 8 could have this discount.
    if (rating.excess == 0) apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    if (is_comprehensive(rating) && rating.year_of_make_number < 90)
        apply_factor_to_both(rating, BD_CAR_AGE, BEFORE_1990_FACTOR);
    apply_ncd(rating, rate_lookup(rating.ncd_years, TORCH_NCD_SCALE), NcdSign::NEGATIVE);
    // Added after the NCD, which therefore does not reduce it. It goes on both premiums and must
    // come before the protected bonus is quoted from one of them.
    if (rating.garaged != 'Y' && rating.area_number > 4)
        add_pounds_to_both(rating, BD_NO_GARAGE, value_loading(rating, NO_GARAGE_SHARE));
    quote_protected_bonus(rating);

    if (goldstar) {
        // Comes on top of the group excess set in check_car_group.
        rating.excess += rate_lookup(rating.group_number, GOLDSTAR_GROUP_EXCESSES);
    } else {
        add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    }
    // Set at the end, so it replaces an endorsement from the checks when any driver is allowed.
    if (allows_any_driver(rating)) rating.endorsement_code = ENDORSEMENT_UNDER_25_EXCLUDED;
    store_scheme_result(rating);
}

}  // namespace torch
