// DRIVERS CLUB: comprehensive cover for experienced drivers, with the bonus protected free.
#include "raters/general_accident/common.hpp"
#include "raters/general_accident/general_accident.hpp"

namespace general_accident {
namespace {

// Rates a comprehensive risk by adding up points and turning the total into a premium. The entry
// function at the end runs the acceptance rules first and leaves before scoring if they refuse.
// The score then goes to price_points in the shared header, which replaces the premium instead of
// adjusting it. Setup uses the row shared by both GENERAL ACCIDENT schemes, with this scheme's own
// row for occupations.
constexpr int OCCUPATION_ROW = own_row_of(6);

void check_drivers(RatingContext& rating) {
    // The main driver must be 25 whatever the use, while another driver under 25 is refused just
    // for the frequency code F. The upper limit lets 74 through and refuses 75.
    refuse_if(rating, rating.main_driver_age < 25, STATUS_REFER_DRIVER_AGE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, (driver.age < 25 && driver.use_frequency == 'F') || driver.age > 74,
                  STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
}

void general_accident_drivers_club_claims_check(RatingContext& rating) {
    const int recent_claims = count_claims(rating, within_months(35, may_be_fault_fire_or_theft));
    stop_if(rating, recent_claims > DRIVERS_CLUB_MOST_RECENT_CLAIMS, STATUS_REFER_CLAIMS);
    stop_if(rating, exceeds_one_speeding_conviction(rating, 60), STATUS_REFER_CONVICTIONS);
}

void check_acceptance(RatingContext& rating) {
    const int group = rating.group_number;

    check_drivers(rating);
    refuse_if(rating, group_has_any(rating, "ABCZ"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, group > DRIVERS_CLUB_TOP_GROUP, STATUS_REFER_CAR_GROUP);
    // A second, lower group limit applies once someone other than the insured or spouse may drive.
    refuse_if(rating,
              !is_insured_or_spouse_only(rating) && group > DRIVERS_CLUB_TOP_GROUP_FOR_OTHERS,
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, first_occupation_class(rating).first() == 'S' && !is_social_use(rating),
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.ncd_years < 1, STATUS_REFER_NCD_LEVEL);
    if (rating.incidents_declared > 0) general_accident_drivers_club_claims_check(rating);
}

// Asks for class 1 because add_use_points already charges classes 2 and 3 for business use.
bool has_business_occupation(const RatingContext& rating) {
    return rating.class_of_use == '1' && is_one_of(first_occupation_class(rating).first(), "F3");
}

RunningTotal score_points(RatingContext& rating) {
    const int age = rating.main_driver_age;
    // This flag picks one of two tables by age, so a risk gets either the open driving points or
    // the restriction points, not both.
    const bool restricted = is_insured_or_spouse_only(rating);

    RunningTotal points(rating);
    points.add(BD_BASE_POINTS, DRIVERS_CLUB_BASE_POINTS);
    if (!restricted)
        points.add(BD_NEW_BUSINESS_ONLY, rate_lookup(age, DRIVERS_CLUB_OPEN_DRIVING_POINTS));
    add_use_points(rating, points, has_business_occupation(rating));
    points.add(BD_AREA, rate_lookup(rating.area_number, DRIVERS_CLUB_AREA_POINTS));
    points.add(BD_DRIVER_AGE, rate_lookup(age, DRIVERS_CLUB_AGE_POINTS));
    points.add(BD_CAR_AGE, rate_lookup(rating.year_of_make_number, DRIVERS_CLUB_CAR_AGE_POINTS));
    if (restricted)
        points.add(BD_DRIVING_RESTRICTION, rate_lookup(age, DRIVERS_CLUB_RESTRICTION_POINTS));
    points.add(BD_GROUP_VEHICLE_TERMS, rate_lookup(rating.group_number, DRIVERS_CLUB_GROUP_POINTS));
    points.add(BD_NO_CLAIMS_BONUS, rate_lookup(rating.ncd_years, DRIVERS_CLUB_NCD_POINTS));
    return points;
}

}  // namespace

void rate_general_accident_drivers_club(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW, OCCUPATION_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    price_points(rating, score_points(rating), DRIVERS_CLUB_TARIFF);
    // Kept as a negative percentage for the result. The bonus has already acted on the price
    // through its points, so this must not be taken off the premium again.
    rating.ncd_percent = -rate_lookup(rating.ncd_years, DRIVERS_CLUB_NCD_PERCENT);
    rating.excess = DRIVERS_CLUB_EXCESS;
    // The protected offer is made at the ordinary premium, which is what makes the protection
    // free.
    if (rating.ncd_years >= 4) offer_protected_bonus(rating, rating.premium, 0);
    store_scheme_result(rating);
}

}  // namespace general_accident
