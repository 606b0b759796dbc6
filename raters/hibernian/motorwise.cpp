// For main drivers of 40 to 70 with at least three years' bonus.
#include "raters/hibernian/common.hpp"
#include "raters/hibernian/hibernian.hpp"

namespace hibernian {
namespace {

// It has areas of its own, but HIBERNIAN's car groups and occupations.
constexpr int MOTORWISE_SETUP_ROW = setup_row_of(78);

// A lettered car passes only with B or N and without C, D, E or F. Thus B alone passes, while M
// alone and B with C are refused.
bool needs_vehicle_terms(const RatingContext& rating) {
    return group_is_lettered(rating) &&
           (group_has_any(rating, "CDEF") || !group_has_any(rating, "BN"));
}

void check_acceptance(RatingContext& rating) {
    refuse_if(rating, needs_vehicle_terms(rating), STATUS_VEHICLE_TERMS);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // The wider range of 30 to 70 is for whoever drives; the main driver must also meet the
        // narrower 40 to 70 below.
        refuse_if(rating, driver.age < 30 || driver.age > 70, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    // Classes 2 and 3 are referred further down for everybody, so only class 1 needs barring for
    // occupation S.
    check_occupation(rating, rating.class_of_use == '1');
    refuse_if(rating, rating.main_licence_years < 1, STATUS_REFER_LICENCE_YEARS);
    // An area that passes here but has no row in the area tables is still caught by the stop in
    // add_base_points.
    refuse_if(rating, is_one_of(rating.area_char, "CDEFGH"), STATUS_REFER_RATING_AREA);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.main_driver_age < 40 || rating.main_driver_age > 70,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, is_one_of(rating.driving_restriction, "45"), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.ncd_years < 3, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.car_age > 15, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && allows_any_driver(rating),
              STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if_over_value_limit(rating, 25'000, 5000);
}

// Restriction 2 costs 4 points and restriction 3 costs 6; any other costs nothing.
double named_driver_points(const Risk& risk) {
    return find_rate(risk.driving_restriction, MOTORWISE_NAMED_DRIVER_POINTS).value_or(0);
}

// Any offence but a minor one refers, however old.
double hibernian_motorwise_conviction_loading(RatingContext& rating) {
    if (rating.incidents_declared == 0) return 0;
    const double for_claims = claim_points(rating);
    // With no convictions this is true, so a driver who declared only claims goes on to be charged
    // for them.
    const bool all_minor =
        std::ranges::all_of(convictions(rating), offence_begins(MOTORWISE_MINOR_OFFENCES));
    stop_if(rating, !all_minor, STATUS_REFER_CONVICTIONS);
    return for_claims + minor_conviction_points(rating, MOTORWISE_MINOR_OFFENCES);
}

void apply_comprehensive_terms(RatingContext& rating, RunningTotal& points) {
    take_voluntary_excess(rating, points);
    // The floor comes after the voluntary excess is added. With no other excess, a voluntary 150
    // stays 150; raising to 50 first would make it 200.
    if (rating.excess < STANDARD_EXCESS) rating.excess = STANDARD_EXCESS;
    points.add_unless_zero(BD_CAR_AGE,
                           -rate_lookup(rating.year_of_make_number, MOTORWISE_CAR_AGE_DISCOUNTS));
}

}  // namespace

void rate_hibernian_motorwise(RatingContext& rating) {
    // Copies the group code into this scheme's own row before set_up_scheme is called for that
    // row.
    rating.group_codes[MOTORWISE_SETUP_ROW] = rating.group_codes[SETUP_ROW];
    // The second row passed is the one whose occupation classes this scheme shares.
    set_up_scheme(rating, MOTORWISE_SETUP_ROW, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    RunningTotal points(rating);
    add_base_points(
        rating, points,
        by_cover(rating, MOTORWISE_COMPREHENSIVE_AREA_POINTS, MOTORWISE_TPFT_AREA_POINTS));
    add_class_of_use_points(rating, points);
    // Age points go by the main driver's own age, as this scheme never switches to the youngest
    // driver. They fall from 18 at 40 to 3 at 60, then rise to 7 at 70.
    points.add_unless_zero(BD_DRIVER_AGE,
                           rate_lookup(rating.main_driver_age, MOTORWISE_AGE_POINTS));
    points.add_unless_zero(BD_ADDITIONAL_DRIVERS, named_driver_points(rating));
    points.add_unless_zero(BD_CLAIMS_CONVICTIONS, hibernian_motorwise_conviction_loading(rating));
    // Car age discount and voluntary excess are granted inside this call, so other covers get
    // neither.
    if (is_comprehensive(rating)) apply_comprehensive_terms(rating, points);
    add_car_value_points(rating, points);

    const double total_points = set_premium_from_points(rating, points);
    // check_acceptance has already required three years, so the scale is read directly, with no
    // introductory discount to consider.
    apply_no_claims_discount(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE));
    // Only the protected offer uses this base amount; the ordinary premium comes from BASE_AMOUNT
    // inside set_premium_from_points.
    quote_protected_bonus(rating, total_points, MOTORWISE_PROTECTED_BASE_AMOUNT);
    store_scheme_result(rating);
}

}  // namespace hibernian
