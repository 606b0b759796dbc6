// PREMIUM SAVER: comprehensive cover for up to three experienced drivers of 35 to 74.
#include "raters/cornhill/common.hpp"
#include "raters/cornhill/cornhill.hpp"

namespace cornhill {
namespace {

// The set-up row is shared with the standard scheme, but this second row is the scheme's own.
constexpr int OCCUPATION_ROW = own_row_of(5);

// Stricter than the standard scheme for class B, which is barred from X and S as well as class 1.
bool is_use_barred_for_occupation(const RatingContext& rating) {
    switch (first_occupation_class(rating).first()) {
        case 'S': return is_business_use(rating);
        case 'B': return is_one_of(rating.class_of_use, "XS1");
        case 'A': return is_social_use(rating);
        default: return false;
    }
}

// Every driver present must pass, not just the main one. Ages 35 and 74 are both accepted, and so
// are exactly three years of residence.
void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 35 || driver.age > 74, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 3);
    }
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

bool is_recent(const IncidentRecord& incident) {
    // The present test keeps unused records out of the counts. An incident of exactly 60 months
    // still counts.
    return incident.present && incident.months_ago <= 60;
}

// Drink-driving and dangerous driving are referred however old, if they head the list.
bool has_unacceptable_conviction(const Risk& risk) {
    const auto& records = risk.conviction_records;
    if (starts_with_any(records.front().offence_code, "DR,DD"_codes)) return true;
    // A single recent conviction must be for speeding. Two or more are left to
    // has_several_recent_incidents. The count comes first so that find_if is sure to find a record
    // to dereference.
    return std::ranges::count_if(records, is_recent) == 1 &&
           !is_speeding(*std::ranges::find_if(records, is_recent));
}

// Claims and convictions are counted apart, so one recent claim with one recent conviction passes.
bool has_several_recent_incidents(const Risk& risk) {
    return std::ranges::count_if(risk.claim_records, is_recent) > 1 ||
           std::ranges::count_if(risk.conviction_records, is_recent) > 1;
}

void check_acceptance(RatingContext& rating) {
    refuse_if(rating, is_use_barred_for_occupation(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, group_is_lettered(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.group_code.starts_with('R'), STATUS_REFER_CAR_GROUP);
    // Also ensures that the no-claims scale has a rate for the risk, as it starts at one year.
    refuse_if(rating, rating.ncd_years < 3, STATUS_REFER_NCD_LEVEL);
    check_drivers(rating);
    refuse_if(rating, has_unacceptable_conviction(rating), STATUS_REFER_CONVICTIONS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    // Group 15 is refused here, though the standard scheme accepts it.
    refuse_if(rating, rating.group_number >= 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, has_several_recent_incidents(rating), STATUS_REFER_DRIVER_EXPERIENCE);
    // The standard scheme's value charge starts above this same figure, so no car accepted here
    // would reach it.
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, is_one_of(rating.driving_restriction, "45A") || has_fourth_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
}

double restriction_factor(const Risk& risk) {
    if (is_insured_only(risk)) return SAVER_INSURED_ONLY_FACTOR;
    // Three drivers is the fallback for any other restriction; check_acceptance has already
    // refused 4, 5, A and a fourth driver.
    return is_one_of(risk.driving_restriction, "S2") ? SAVER_TWO_DRIVERS_FACTOR
                                                     : SAVER_THREE_DRIVERS_FACTOR;
}

// The discounts for the drivers and their age are inside it, and not shown.
void set_base_premium(RatingContext& rating) {
    const double standard = at_group(rating, at_band(rating, CORNHILL_GRID_COMPREHENSIVE));
    const double age_factor =
        optional_factor(rating.main_driver_age, SAVER_MATURE_DRIVER_FACTORS).value_or(1.0);
    // Rounded once, after all the factors. An insured-only driver of 55 in the first band and
    // group 1, at current rates, has 471 x 0.67 x 0.9 = 284.01 before rounding.
    start_premium(rating,
                  round_to_step(standard * restriction_factor(rating) * age_factor, WHOLE_POUNDS));
}

void quote_protected_bonus(RatingContext& rating) {
    // Protection needs five years here, against one in the standard scheme.
    if (rating.ncd_years < 5) return;
    offer_protected_bonus_at_factor(rating, PROTECTED_BONUS_FACTOR);
}

}  // namespace

void rate_cornhill_premium_saver(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW, OCCUPATION_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // A fixed excess, set whatever the car or the drivers' ages.
    rating.excess = SAVER_EXCESS;
    set_base_premium(rating);
    apply_car_age(rating, PREMIUM_SAVER_CAR_AGE);
    apply_ncd(rating, rate_lookup(rating.ncd_years, CORNHILL_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    quote_protected_bonus(rating);
    rating.endorsement_code = ENDORSEMENT_MAX_4_NAMED_DRIVERS;
    store_scheme_result(rating);
}

}  // namespace cornhill
