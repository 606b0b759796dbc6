/*
 * Rates a motor risk from a grid of premiums by cover, area and car group, then adjusts that
 * figure through one shared RatingContext. Terms tied to lettered groups and the general
 * acceptance checks come first, and a refusal ends the work before pricing. The premium then
 * passes through value, use, driver, excess and car steps to the no-claims discount and the
 * minimum. The protected quotation is taken at that point, ahead of the last terms, which touch
 * only the ordinary one.
 */
#include "raters/wellington/wellington.hpp"

#include "raters/wellington/grids.hpp"
#include "raters/wellington/rates.hpp"

namespace wellington {
namespace {

constexpr int SETUP_ROW = setup_row_of(114);

// Each driver present must be at least 25, with a year's licence and a full one. Its refusals are
// not tested here but together with those of check_acceptance.
void apply_group_letter_terms(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 25, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    // Also costs the risk its driver discount, since apply_driver_discount returns at once under
    // this restriction.
    if (group_has(rating, 'C')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (!is_third_party_only(rating)) {
        // Replaces the excess instead of adding to it; a group without one of the listed letters
        // gets 0.
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    }
}

// Compares the listed offences with all convictions, so any surplus is an offence of another kind.
// One SP passes, an SP with a PL makes two and stops, and an SP with a DR is one of two and stops
// as well. Claims count whether or not they were the driver's fault.
void wellington_check_incidents(RatingContext& rating) {
    const int minor = count_convictions(rating, offence_begins(WELLINGTON_CONVICTION_PREFIXES));
    const bool any_other = minor < std::ssize(convictions(rating));

    stop_if(rating, count_claims(rating, within_months(36)) > 1, STATUS_REFER_CLAIMS);
    stop_if(rating, minor > 1 || any_other, STATUS_REFER_CONVICTIONS);
}

void check_acceptance(RatingContext& rating) {
    refuse_if(rating, rating.vehicle_value > 50'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.main_driver_age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_firms_vehicle_below_class_2(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    if (rating.incidents_declared > 0) wellington_check_incidents(rating);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.family_cars > 1 && rating.young_driver, STATUS_REFER_CARS_DRIVERS_AGE);
    // Group 8 is the highest open to a risk with a driver under 25; for others the limit is 20.
    refuse_if(rating, has_driver_under_25(rating) && rating.group_number > 8,
              STATUS_REFER_AGE_CAR_GROUP);
}

void set_base_premium(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, WELLINGTON_COMPREHENSIVE_GRID, WELLINGTON_TPFT_GRID,
                                     WELLINGTON_THIRD_PARTY_GRID);
    const auto& area_row = grid_entry(rating, grid, area_index_without_e(rating), NO_RATE_FOR_AREA);
    const double increase = by_cover(rating, COMPREHENSIVE_INCREASE, OTHER_COVER_INCREASE);
    // Rounded before the general increase as well as after it, so merging the two increases into
    // one factor could change the result by a pound.
    const double premium = round_to_step(at_group(rating, area_row) * increase, WHOLE_POUNDS);
    start_premium(rating, round_to_step(premium * GENERAL_INCREASE, WHOLE_POUNDS));
}

void charge_for_car_value(RatingContext& rating) {
    const ValueRate rate = by_cover(rating, COMPREHENSIVE_VALUE_RATE, FIRE_THEFT_VALUE_RATE);
    // Third party only cover has to be excluded by name, because by_cover gives it the fire and
    // theft rate.
    if (is_third_party_only(rating) || rating.vehicle_value <= rate.included) return;
    add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT,
               (rating.vehicle_value - rate.included) * rate.share);
}

// Gives at most one of two discounts. A single driver under 25, or without a year of full licence,
// loses both.
void apply_driver_discount(RatingContext& rating) {
    if (rating.restriction_code == RESTRICTION_NAMED_DRIVERS_ONLY || group_has(rating, 'B')) return;
    if (any_driver(rating, aged_under(25)) || any_driver(rating, lacks_year_of_full_licence))
        return;

    if (is_insured_or_spouse_only(rating)) {
        apply_factor(rating, BD_DRIVER_DISCOUNT, INSURED_OR_SPOUSE_FACTOR);
    } else {
        apply_factor(rating, BD_EXCL_DRIVERS_UNDER_25, NO_DRIVER_UNDER_25_FACTOR);
    }
}

void apply_car_discounts(RatingContext& rating) {
    // Cars up to 3 years old have a factor of 1.0 and so take no step here.
    apply_factor_unless_one(
        rating, BD_CAR_AGE,
        required_rate(rating, rating.car_age, WELLINGTON_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE));
    if (is_fitted(rating, Device::TRACKER)) apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
}

void raise_to_minimum(RatingContext& rating) {
    // Must be tested before the premium is raised, after which it could no longer be below the
    // minimum.
    if (rating.premium < MINIMUM_PREMIUM) record_note(rating, BD_POUND_COMING);
    apply_minimum(rating, MINIMUM_PREMIUM);
}

void quote_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 4) return;
    offer_protected_bonus_at_factor(rating, PROTECTED_BONUS_FACTOR);
}

// The protected quotation takes neither of these.
void apply_late_terms(RatingContext& rating) {
    if (is_left_hand_drive(rating)) {
        const double factor =
            by_cover(rating, LEFT_HAND_DRIVE_COMPREHENSIVE_FACTOR, LEFT_HAND_DRIVE_OTHER_FACTOR);
        rating.premium *= factor;
        record_note(rating, BD_LEFT_HAND_DRIVE, percent_change(factor));
    }
    if (is_comprehensive(rating)) {
        // Looks at the main driver alone; other young drivers add nothing here.
        rating.excess += young_driver_excess(YOUNG_DRIVER_EXCESSES, rating.main_driver_age,
                                             lacks_year_of_full_licence(main_driver_of(rating)));
    }
}

}  // namespace

void rate_wellington(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    if (group_is_lettered(rating)) apply_group_letter_terms(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;
    // Set before pricing because apply_driver_discount reads it.
    if (rating.main_driver_age < 25) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;

    set_base_premium(rating);
    charge_for_car_value(rating);
    if (rating.class_of_use == '2') apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (rating.class_of_use == '3') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    apply_factor(rating, BD_DRIVER_AGE,
                 optional_factor(rating.main_driver_age, WELLINGTON_AGE_FACTORS));
    apply_driver_discount(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_car_discounts(rating);
    apply_ncd(rating, rate_lookup(rating.ncd_years, WELLINGTON_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    // Placed after the no-claims discount, so that the discount cannot take the premium below the
    // minimum.
    raise_to_minimum(rating);

    quote_protected_bonus(rating);
    apply_late_terms(rating);
    rating.endorsement_code = ENDORSEMENT_PROPERTY_INSURANCE;
    record_note(rating, BD_PROPERTY_INSURANCE_NOTE);
    store_scheme_result(rating);
}

}  // namespace wellington
