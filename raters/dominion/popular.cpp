/*
 * Prices a scheme by points, with one addition and one lookup in place of a chain of factors.
 * After the acceptance checks, the area number and group number are added and the sum picks a
 * whole premium from a fixed row. The no-claims percentage, excess and endorsement are the same
 * for all accepted risks. A refused risk returns before anything is priced.
 */
#include "raters/dominion/common.hpp"
#include "raters/dominion/dominion.hpp"

namespace dominion {
namespace {

constexpr int SETUP_ROW = setup_row_of(75);

void check_additional_driver(RatingContext& rating, const DriverRecord& driver) {
    // Additional drivers may be as young as 35, though the main driver must be 50; the upper limit
    // of 74 is the same.
    refuse_if(rating, driver.age < 35 || driver.age > 74, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;
    // The count is tested before front() is read, here and below, because front() on an empty list
    // is undefined.
    const bool fault_claim = rating.claims_count == 1 && is_fault(rating.claim_records.front());
    const bool other_than_speeding =
        rating.convictions_count > 0 &&
        !offence_of(rating.conviction_records.front()).starts_with("SP");

    refuse_if(rating, rating.group_number == 0, STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, allows_any_driver(rating) || has_fourth_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, age < 50 || age > 74, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.main_licence_years < 4, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.claims_count > 1 || fault_claim, STATUS_REFER_CLAIMS);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    for (const DriverRecord& driver : additional_drivers(rating))
        check_additional_driver(rating, driver);
    // One claim that is not a fault claim, or a conviction, can get past the lines above; the
    // rules shared with the other scheme then decide.
    if (rating.incidents_declared > 0) dominion_conviction_classes(rating);
    refuse_if(rating, other_than_speeding && rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
}

void set_premium_by_points(RatingContext& rating) {
    record_note(rating, BD_BASE_POINTS, rating.area_number);
    record_note(rating, BD_GROUP_VEHICLE_TERMS, rating.group_number);
    // Area 3 and group 4 make 7, which is raised to 10 and reads the first premium, 92. Area 6 and
    // group 12 make 18 and read the ninth, 118.
    const int points = std::max(rating.area_number + rating.group_number, POPULAR_LEAST_POINTS);
    rating.premium = grid_entry(rating, DOMINION_POPULAR_POINTS_PREMIUMS,
                                points - POPULAR_LEAST_POINTS, NO_RATE_FOR_POINTS);
    record_step(rating, BD_TOTAL, points);
}

}  // namespace

void rate_dominion_popular(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_premium_by_points(rating);
    // Recorded for the result and not taken off, as the premiums in the grid are already net of
    // it.
    rating.ncd_percent = POPULAR_NCD;
    rating.excess = POPULAR_EXCESS;
    rating.endorsement_code = ENDORSEMENT_PROOF_OF_PREVIOUS_INSURANCE;
    store_scheme_result(rating);
}

}  // namespace dominion
