/*
 * Carries out the rating steps that the schemes have in common, from refusing a car to storing the
 * finished quote. RatingContext is the shared state: the checks mark refusals in it, grid_premium
 * reads the rating age from it, and the apply and add functions change its running premium. A base
 * premium must therefore be started before those are called, and finish_quote comes last because
 * it stores the result.
 */
#include "raters/drake/common.hpp"

namespace drake {

void check_theft_prone_car(RatingContext& rating) {
    refuse_if(rating,
              group_has(rating, 'X') && !is_third_party_only(rating) &&
                  has_neither_immobiliser_nor_alarm(rating),
              STATUS_NO_IMMOBILISER);
}

void check_vehicle_value(RatingContext& rating) {
    refuse_if_over_value_limit(rating, 20'000, 2000);
}

// Call this before grid_premium, which reads the rating age that rating on the youngest driver can
// change.
void check_firms_vehicle(RatingContext& rating) {
    refuse_if(rating, is_one_of(rating.class_of_use, "XS1"), STATUS_REFER_OCCUPATION_USE);
    rate_on_youngest_when_others_may_drive(rating);
}

double grid_premium(RatingContext& rating, const CoverRates& rates) {
    const double premium =
        at_group(rating, at_age_band(rating, rates.grid, rating.rating_age, DRAKE_AGE_BANDS));
    // With DRAKE's comprehensive rates, age 17, group 1, area A and a four-year-old car give 2395
    // x 0.90 x 0.9 = 1939.95. An unlisted area counts as 1.0, but a car age with no row is
    // reported as NO_RATE_FOR_CAR_AGE.
    return premium * rate_lookup(rating.area_char, rates.area_factors, 1.0) *
           required_rate(rating, rating.car_age, rates.car_age_factors, NO_RATE_FOR_CAR_AGE);
}

int claim_points(RatingContext& rating, const DriverRecord& driver, int most_thefts) {
    int thefts = 0;
    int faults = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        if (!belongs_to(claim, driver)) continue;
        if (is_theft(claim)) ++thefts;
        if (is_fault(claim)) ++faults;
    }
    // Thefts have a limit but earn no points. Stopping above two faults keeps the lookup within
    // its table, which gives 2 points for one and 4 for two.
    stop_if(rating, thefts > most_thefts || faults > 2, STATUS_REFER_CLAIMS);
    return whole_lookup(faults, DRAKE_FAULT_CLAIM_POINTS);
}

void apply_class_of_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    // The dearer case is tested first and the factors are not combined: class 2 with occupation B
    // takes 1.5 alone.
    if (rating.class_of_use == '3' || occupation == 'B') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    } else if (rating.class_of_use == '2' || occupation == 'C') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    }
}

bool is_lady_with_small_car(const RatingContext& rating) {
    return rating.firms_vehicle == 'N' && rating.proposer_sex == 'F' && rating.group_number < 9;
}

void apply_steering_and_sex(RatingContext& rating) {
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);

    if (is_lady_with_small_car(rating) && (is_comprehensive(rating) || is_insured_only(rating))) {
        rating.endorsement_code = ENDORSEMENT_OTHER_DRIVERS_EXCESS;
        apply_factor(rating, BD_LADY_DRIVER,
                     optional_factor(rating.rating_age, DRAKE_LADY_FACTORS));
    }
}

namespace {

// Last month whatever the car's group.
bool group_takes_tracker_discount(const RatingContext& rating) {
    return IS_RATE_SET_B || group_lacks_letter(rating, 'X');
}

}  // namespace

void apply_discounts(RatingContext& rating, const VoluntaryExcess& voluntary_excess) {
    if (rating.rating_age >= 23) apply_voluntary_excess(rating, voluntary_excess);
    if (is_fitted(rating, Device::TRACKER) && group_takes_tracker_discount(rating))
        apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
    apply_ncd(rating, rate_lookup(rating.ncd_years, DRAKE_NCD_SCALE), NcdSign::NEGATIVE);
}

void add_value_loading(RatingContext& rating) {
    const int extra_value = rating.vehicle_value - INCLUDED_VALUE;
    // A car worth 17,000 is 1,000 over and adds 10 pounds.
    if (extra_value > 0) add_pounds_to_both(rating, BD_CAR_VALUE, extra_value * EXTRA_VALUE_SHARE);
}

void finish_quote(RatingContext& rating) {
    if (!is_comprehensive(rating) && rating.windscreen == 'Y')
        add_pounds(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    // Fills in an endorsement where no earlier step has set one, so it has to follow them.
    endorse_unless_endorsed(rating, ENDORSEMENT_Q_PLATES_TP_ONLY);
    store_scheme_result(rating);
}

}  // namespace drake
