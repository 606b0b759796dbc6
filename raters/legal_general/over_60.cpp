// OVER 60: a net premium with the full bonus inside it, protected at no extra charge.
#include "raters/legal_general/common.hpp"
#include "raters/legal_general/legal_general.hpp"

namespace legal_general {
namespace {

// A dated claim within 60 months refers the risk whatever its size or fault. Convictions are then
// judged one at a time, so the count in recent covers the convictions of all drivers together.
void check_driving_record(RatingContext& rating) {
    refuse_if(rating, std::ranges::any_of(dated_claims(rating), within_months(60)),
              STATUS_REFER_CLAIMS);
    int recent = 0;
    for (const Conviction& conviction : dated_convictions(rating)) {
        // This test comes before the 60-month cut, so a conviction linked to an accident refers
        // the risk however old it is.
        refuse_if(rating, conviction.accident == 'Y', STATUS_REFER_DRIVER_EXPERIENCE);
        // A conviction exactly 60 months old still counts; one of 61 months is passed over.
        if (conviction.months_ago > 60) continue;
        refuse_if(rating, !is_speeding(conviction), STATUS_REFER_CONVICTIONS);
        ++recent;
    }
    // One recent speeding conviction is accepted and a second refers.
    refuse_if(rating, recent > 1, STATUS_REFER_CONVICTIONS);
}

// This month only: a car kept outside in a theft area is referred unless it is comprehensive.
bool refers_ungaraged_car(const RatingContext& rating) {
    return !IS_RATE_SET_B && !is_comprehensive(rating) && is_ungaraged_in_theft_area(rating);
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    refuse_if(rating, group_has_any(rating, "BCDEF"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    check_driving_record(rating);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    // Both limits are inclusive: group 16 and ages 60 to 75 pass, while group 17, age 59 or age 76
    // refers.
    refuse_if(rating, rating.group_number > 16 || age < 60 || age > 75, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, is_van(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, refers_ungaraged_car(rating), STATUS_REFER_NO_GARAGE);
}

// Last month from a grid of its own.
double base_premium(RatingContext& rating) {
    constexpr int OVER_60_COLUMN = 0;
    // This month's price is the first column of the shared age premiums. Last month's is found in
    // three steps: cover picks the grid, area narrows it and the car group selects the premium.
    if (!IS_RATE_SET_B) return premiums_by_age(rating)[OVER_60_COLUMN];
    return at_group(rating, at_area(rating, by_cover(rating, OVER_60_COMPREHENSIVE_GRID_B,
                                                     OVER_60_OTHER_COVER_GRID_B)));
}

// This month only.
void apply_driver_discount(RatingContext& rating) {
    if (IS_RATE_SET_B) return;
    apply_factor(rating, BD_DRIVER_DISCOUNT,
                 driver_discount_for_restriction(rating, OVER_60_INSURED_ONLY_FACTOR,
                                                 OVER_60_SPOUSE_FACTOR));
}

// This month only.
void apply_car_age_factor(RatingContext& rating) {
    if (IS_RATE_SET_B) return;
    apply_factor(rating, BD_CAR_AGE, optional_factor(rating.car_age, OVER_60_CAR_AGE_FACTORS));
}

// Last month the premium was rounded to whole pounds; this month it keeps its pence.
void round_last_months_premium(RatingContext& rating) {
    if (IS_RATE_SET_B) apply_rounding(rating, WHOLE_POUNDS);
}

void set_excess(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    // A provisional licence held by another driver raises the excess as much as a novice main
    // driver does. For cover other than comprehensive the function has already returned, leaving
    // rating.excess as it was.
    const bool novice = main_driver_is_novice(rating) || rating.other_provisional;
    rating.excess = novice ? OVER_60_NOVICE_EXCESS : OVER_60_EXCESS;
}

}  // namespace

// Acceptance is settled before any pricing, and a refused risk returns without a premium or a call
// to store_scheme_result. The retired factor applies in both months, whereas the driver and car
// age factors act this month only and the rounding last month only.
void rate_legal_general_over_60(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    start_premium(rating, base_premium(rating));
    if (main_driver_is_retired(rating)) apply_factor(rating, BD_OCCUPATION, OVER_60_RETIRED_FACTOR);
    apply_driver_discount(rating);
    apply_car_age_factor(rating);
    round_last_months_premium(rating);
    // This copy must follow every factor and the rounding, or the protected premium would differ
    // from the ordinary one.
    rating.protected_premium = rating.premium;
    set_excess(rating);
    store_scheme_result(rating);
}

}  // namespace legal_general
