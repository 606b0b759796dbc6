// AVON SELECT: main drivers of 40 or over. Its rates include the full bonus and its protection.
#include "raters/avon/avon.hpp"
#include "raters/avon/common.hpp"

namespace avon {
namespace {

// Stricter on claims than has_several_recent_claims: a single claim within 24 months is enough,
// unless it was for a windscreen. One from 30 months ago passes.
void avon_select_incident_rules(RatingContext& rating) {
    refuse_if(rating, has_referred_conviction(rating), STATUS_REFER_CONVICTIONS);
    refuse_if(rating, any_claim(rating, within_months(24, is_not_windscreen)), STATUS_REFER_CLAIMS);
}

void check_acceptance(RatingContext& rating) {
    // The scheme's driver age tables start at 40, so this limit and theirs have to move together.
    refuse_if(rating, rating.main_driver_age < 40, STATUS_REFER_DRIVER_AGE);
    check_sister_drivers(rating, additional_drivers(rating), {.age = 30, .licence_years = 3});
    refuse_if(rating, group_has_any(rating, "BC"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    check_parent_quoted(rating, STANDARD_SCHEME);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    // The rates already contain the full bonus, so the proposer must have the years for it.
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, first_occupation_class(rating).holds_any("A3"), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, has_fourth_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_value_too_high_for_cover(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, lacks_garage_for_theft_cover(rating), STATUS_REFER_NO_GARAGE);
    if (rating.incidents_declared > 0) avon_select_incident_rules(rating);
}

// The discount for the scheme's own excess has no step.
void set_base_premium(RatingContext& rating) {
    const auto& grid =
        by_cover(rating, AVON_SELECT_COMPREHENSIVE_GRID, AVON_SELECT_FIRE_THEFT_GRID);
    const double factor =
        by_cover(rating, AVON_SELECT_COMPREHENSIVE_FACTOR, AVON_SELECT_FIRE_THEFT_FACTOR);
    double premium = round_to_step(grid_premium(rating, grid) * factor, WHOLE_POUNDS);
    if (is_comprehensive(rating)) {
        rating.excess = AVON_SELECT_EXCESS.excess;
        // Comprehensive, area 1A, group 1: 87 times 1.65 times 1.16 is 166.52, rounded to 167. The
        // 14 percent for the excess is 23.38, which leaves 143.62 and a starting premium of 144.
        // The cap of 40 takes over for premiums above about 285.
        premium -= excess_discount_by_share(premium, AVON_SELECT_EXCESS);
    }
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

}  // namespace

void rate_avon_select(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_driver_age(rating, AVON_SELECT_AGE_FACTORS_COMPREHENSIVE, AVON_SELECT_AGE_FACTORS_OTHER);
    apply_car_age_and_value(rating);
    apply_no_garage_loading(rating);
    if (is_insured_only(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, AVON_SELECT_INSURED_ONLY_FACTOR);
    apply_island_discount(rating);
    apply_rounding(rating, WHOLE_POUNDS);
    // Records the bonus without taking it off. The premium already contains it, and a call to
    // apply_ncd would discount it twice.
    rating.ncd_percent = FULL_NCD;
    // Protection costs nothing extra here, so the protected premium is the premium itself, with no
    // added excess. This has to follow the rounding for the two to agree.
    offer_protected_bonus(rating, rating.premium, 0);
    store_scheme_result(rating);
}

}  // namespace avon
