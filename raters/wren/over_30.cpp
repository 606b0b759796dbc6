// Net comprehensive premiums for experienced drivers, alone or with their spouse.
#include "raters/wren/common.hpp"
#include "raters/wren/wren.hpp"

namespace wren {
namespace {

// Sets at most one status: claims come before disqualification, and that before other convictions.
// Up to two speeding convictions are accepted, but a single one of another kind is referred.
void wren_over_30_claims_conviction_refer(RatingContext& rating) {
    if (any_claim(rating, within_months(48, is_fault_fire_or_theft))) {
        rating.status = STATUS_REFER_CLAIMS;
    } else if (rating.convictions_count > 0 && rating.disqualified) {
        rating.status = STATUS_DECLINE_DISQUALIFICATION;
    } else if (any_conviction(rating, is_not_speeding) ||
               count_convictions(rating, is_speeding) > 2) {
        rating.status = STATUS_REFER_CONVICTIONS;
    }
}

void check_acceptance(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();

    // Every driver has to pass, not just the main one: aged 30 to 70 inclusive, and tested against
    // a licence requirement of 3.
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 30 || driver.age > 70, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 3);
    }
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_referred_area(rating), STATUS_REFER_RATING_AREA);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    // C is accepted with an endorsement, whereas B is declined.
    if (occupation == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    refuse_if(rating, occupation == 'B', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    // Compares characters, so D is the last letter accepted. R would fail here too, but 0 sorts
    // below the letters and needs the earlier test.
    refuse_if(rating, rating.area_char > 'D', STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.group_number > 10, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.vehicle_value > 15'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_unacceptable_body(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.self_employed == 'Y' && rating.body_type.starts_with("EST"),
              STATUS_SELF_EMPLOYED_USE);
    if (rating.incidents_declared > 0) wren_over_30_claims_conviction_refer(rating);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

// The results program lists each of these under a name of its own, which it tells by the code.
struct NetRate {
    const NetGrid& grid;
    RestrictionCode code;
};

NetRate choose_rate(const Risk& risk) {
    // Needs both conditions: a main driver of 55 with a named spouse of 48 is priced from an
    // over-30 grid.
    const bool over_50 = risk.main_driver_age >= 50 && !has_named_driver_under(risk, 50);
    const bool rac_member = risk.advanced_driver == 'R';
    // The combined case has to be tested first, or a member over 50 would be caught by the next
    // line and given the over-30 grid.
    if (over_50 && rac_member) return {RAC_OVER_50_GRID, RESTRICTION_THIRD_SPECIAL_RATE};
    if (rac_member) return {RAC_OVER_30_GRID, RESTRICTION_SECOND_SPECIAL_RATE};
    if (over_50) return {OVER_50_GRID, RESTRICTION_SPECIAL_RATE};
    return {OVER_30_GRID, RESTRICTION_NONE};
}

// Last month the group's letters set an excess too.
double group_excess(const RatingContext& rating) {
    // With the other rate set the letters add nothing, and the excess is OVER_30_EXCESS alone.
    return IS_RATE_SET_B ? group_letter_excess(rating) : 0;
}

}  // namespace

// Everything is checked before a grid is read. The group narrows the chosen grid first and the
// area then picks the premium from it.
void rate_wren_over_30(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const NetRate rate = choose_rate(rating);
    // Must come from the same choice as the grid, because the code is what tells the results
    // program which rate was used.
    rating.restriction_code = rate.code;
    rating.excess = OVER_30_EXCESS + group_excess(rating);
    // A fixed figure, stored as a negative. No step here takes it off the premium, as the grid
    // amounts are already net.
    rating.ncd_percent = -OVER_30_NCD;

    const double premium = at_area(rating, at_group(rating, rate.grid));
    record_note(rating, BD_NET_PREMIUM_POLICY);
    start_premium(rating, premium);
    apply_car_age(rating);
    // Follows the car-age factor, so the protected price includes it.
    offer_protection(rating, UNROUNDED);
    store_scheme_result(rating);
}

}  // namespace wren
