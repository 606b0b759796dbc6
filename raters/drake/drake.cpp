/*
 * Chooses the driver whose loaded premium is highest and builds the quote on that one. rate_drake
 * prepares the RatingContext, runs the acceptance checks together and goes no further if the risk
 * is refused. Each driver then gets a DriverPrice from the grid, the occupation and the demerit
 * points, and a bad enough record can stop the rating there. The winner's premium and loading go
 * back into the context, where factors, discounts, added pounds and rounding follow in a fixed
 * order.
 */
#include "raters/drake/drake.hpp"

#include "raters/drake/common.hpp"

namespace drake {
namespace {

// The loading is kept apart because the premium is rounded, and takes the class of use factor,
// before the loading goes on. loaded() serves the comparison between drivers. The slot counts from
// 0.
struct DriverPrice {
    int slot = 0;
    double premium = 0;
    double loading = 0;  // percent, for demerit points

    double loaded() const { return plus_percent(premium, loading); }
};

void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (rating.main_driver_age < 25 || is_one_of(occupation, "SX"))
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    refuse_if(rating, occupation == 'T' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    // Comes last so that it replaces the endorsement set above, as for a driver of 24 with
    // occupation Q.
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

void check_acceptance(RatingContext& rating) {
    const int group = rating.group_number;

    check_theft_prone_car(rating);
    refuse_if(rating,
              group > 18 && rating.garaged != 'Y' && has_neither_immobiliser_nor_alarm(rating),
              STATUS_NO_IMMOBILISER);
    // The grids have 20 columns, so a car of a higher group must be refused before pricing.
    refuse_if(rating, group > 20, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.car_age > 30, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.main_driver_age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_insured_only(rating) && rating.youngest_driver_age > 70,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    check_vehicle_value(rating);
    check_occupation(rating);
    if (is_firms_vehicle(rating)) check_firms_vehicle(rating);
}

int conviction_points(RatingContext& rating, const DriverRecord& driver) {
    int points = 0;
    int drink_offences = 0;
    for (const Conviction& conviction : convictions_within(rating, 36)) {
        if (!belongs_to(conviction, driver)) continue;
        decline_if_banned_over(rating, conviction, 36);
        points +=
            find_offence_points(conviction, DRAKE_OFFENCE_POINTS).value_or(OTHER_OFFENCE_POINTS);
        if (is_drink_driving(conviction)) ++drink_offences;
    }
    // Two DR offences make 14 points, under the limit of 15, so drink offences are counted as
    // well.
    stop_if(rating, points >= 15 || drink_offences > 1, STATUS_REFER_DRIVER_EXPERIENCE);
    return points;
}

// In percent.
double drake_conviction_loadings(RatingContext& rating, const DriverRecord& driver) {
    int points = 0;
    if (has_non_uk_licence(driver)) points += NON_UK_LICENCE_POINTS;
    if (is_provisional(driver)) points += LEARNER_POINTS;
    if (driver.residency_years < 1) points += NEW_RESIDENT_POINTS;
    points += claim_points(rating, driver, /*most_thefts=*/2);
    points += conviction_points(rating, driver);
    // Two points or fewer load nothing. A learner with one fault claim has 3 + 2 = 5 points, a
    // loading of 15 percent. Totals can pass 15, where the table ends, and are then reported as
    // NO_RATE_FOR_POINTS.
    return points > 2 ? required_rate(rating, points, DRAKE_POINTS_LOADINGS, NO_RATE_FOR_POINTS)
                      : 0;
}

DriverPrice price_driver(RatingContext& rating, const DriverRecord& driver) {
    // The grid is read at rating.rating_age and not at the age in the driver's record, so the
    // caller must set it first.
    double premium =
        grid_premium(rating, by_cover(rating, DRAKE_COMPREHENSIVE_RATES, DRAKE_OTHER_RATES));
    if (is_third_party_only(rating)) premium *= THIRD_PARTY_FACTOR;
    premium *= rate_lookup(occupation_class(rating, driver).first(), OCCUPATION_FACTORS, 1.0);
    return {driver.slot, premium, drake_conviction_loadings(rating, driver)};
}

// The first slot is priced at the rating age and the others at their own. The last driver's age
// stays as the rating age, whoever is the dearest.
DriverPrice highest_rated_driver(RatingContext& rating) {
    DriverPrice highest;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.slot > 0) rate_on_driver(rating, driver);
        const DriverPrice price = price_driver(rating, driver);
        // On a tie the earlier slot stays.
        if (price.loaded() > highest.loaded()) highest = price;
    }
    return highest;
}

void set_base_premium(RatingContext& rating, const DriverPrice& rated) {
    record_note(rating, BD_HIGHEST_RATED_DRIVER);
    record_note(rating, BD_DRIVER_NUMBER, rated.slot + 1);
    // This rounding comes before the factors, which can bring pence back, so rate_drake rounds
    // again near the end.
    start_premium(rating, round_to_step(rated.premium, WHOLE_POUNDS));
}

void apply_demerit_loading(RatingContext& rating, double loading) {
    if (loading == 0) return;
    rating.premium = plus_percent(rating.premium, loading);
    record_note(rating, BD_DEMERIT_POINT_LOAD, loading);
}

void apply_restricted_driving_discount(RatingContext& rating) {
    if (is_one_of(rating.driving_restriction, DISCOUNTED_RESTRICTIONS) && rating.rating_age > 22 &&
        rating.youngest_driver_age > 22) {
        apply_factor(rating, BD_DRIVER_DISCOUNT, RESTRICTED_DRIVING_FACTOR);
    }
}

}  // namespace

void rate_drake(RatingContext& rating) {
    // set_up_scheme is told to use DRAKE_ROW, so the area has to be copied there beforehand.
    rating.area_codes[DRAKE_ROW] = rating.area_codes[STANDARD_ROW];
    set_up_scheme(rating, DRAKE_ROW);
    rate_on_main_driver(rating);
    rating.excess = rate_lookup(rating.group_number, DRAKE_GROUP_EXCESS);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const DriverPrice rated = highest_rated_driver(rating);
    set_base_premium(rating, rated);
    apply_class_of_use(rating);
    apply_demerit_loading(rating, rated.loading);
    apply_steering_and_sex(rating);
    // For this scheme the note asks the broker to check that the proposer is a woman.
    note_if(rating, is_lady_with_small_car(rating), STATUS_NOTE_CLAIMS);
    apply_restricted_driving_discount(rating);
    apply_discounts(rating, DRAKE_VOLUNTARY_EXCESS);
    // Added after the discounts, so the bonus does not reduce it, and before the rounding, as 1
    // percent of the extra value can leave pence.
    add_value_loading(rating);
    apply_rounding(rating, WHOLE_POUNDS);
    finish_quote(rating);
}

}  // namespace drake
