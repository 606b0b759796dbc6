// SELECT, whose premiums already allow for the no-claims discount.
#include "raters/mt/common.hpp"
#include "raters/mt/mt.hpp"

namespace mt {
namespace {

// Speeding is the only offence accepted, and no claim is.
void mt_select_claims_convictions(RatingContext& rating) {
    // Two convictions can pass and a third refers the risk, whether or not any incident is
    // declared.
    refuse_if(rating, rating.convictions_count > 2, STATUS_REFER_CONVICTIONS);
    if (rating.incidents_declared > 0) {
        // One dated conviction for another offence is enough to refer, even when the count above
        // is within its limit.
        refuse_if(rating, std::ranges::any_of(dated_convictions(rating), is_not_speeding),
                  STATUS_REFER_CONVICTIONS);
        mt_conviction_classes(rating);
    }
    refuse_if(rating, rating.claims_count > 0, STATUS_REFER_DRIVER_EXPERIENCE);
}

void check_acceptance(RatingContext& rating, Terms terms) {
    const int age = rating.main_driver_age;
    // Class of use 1 is open on special terms alone: '1' is absent from "23", so it passes there
    // and is referred on any other terms.
    const std::string_view barred_uses = terms == Terms::SPECIAL ? "23" : "123";

    // Driving wider than insured or spouse is referred in the Scottish areas and accepted
    // elsewhere.
    refuse_if(rating,
              !is_insured_or_spouse_only(rating) && is_in_postcode_area(rating, SCOTTISH_AREAS),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    // Together with the upper limit further down, this accepts values from 500 to 15,000, both
    // ends included.
    refuse_if(rating, rating.vehicle_value < 500, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, age < 30 || age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_insured_only(rating) && rating.youngest_driver_age > 70,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.young_driver, STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_licence_years < 3, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.vehicle_value > 15'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.group_number > 7, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_one_of(rating.class_of_use, barred_uses), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, is_ungaraged_in_theft_area(rating), STATUS_REFER_NO_GARAGE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    mt_select_claims_convictions(rating);
}

double net_premium(RatingContext& rating, Terms terms) {
    // The band is an index into both grids, so SELECT_AGE_BANDS has to change together with them.
    // Acceptance has already held the age to 30 to 70.
    const int band = whole_lookup(rating.main_driver_age, SELECT_AGE_BANDS);
    // Special terms have one price per band and group, whatever the area. The other grid is
    // indexed by group, then band, then area.
    if (terms == Terms::SPECIAL) return at_group(rating, SELECT_SPECIAL_TERMS_GRID[band]);
    return at_area(rating, at_group(rating, SELECT_GRID)[band]);
}

}  // namespace

void rate_mt_select(RatingContext& rating) {
    // Acceptance and price both depend on the terms, so these are settled first.
    const Terms terms = set_up_on_office_terms(rating);
    check_acceptance(rating, terms);
    if (is_refused(rating)) return;

    rating.excess = SELECT_EXCESS;
    rating.premium = net_premium(rating, terms);
    record_step(rating, BD_NET_PREMIUM_POLICY);
    apply_car_age_discounts(rating, terms);
    // Follows the car age discounts because it is priced from the premium as it stands after them.
    offer_protected_bonus(rating, rating.premium * PROTECTED_BONUS_FACTOR,
                          percent_change(PROTECTED_BONUS_FACTOR));
    store_scheme_result(rating);
}

}  // namespace mt
