/*
 * Prices one risk by choosing a rating age, checking acceptance, multiplying out a premium net of
 * bonus and then adding the loadings from loadings.cpp. The disability factor is worked out early,
 * because finding it can also refuse the risk, but it is applied after the loadings. The order of
 * the first steps matters, since they read or change the group number and the rating age that
 * later ones depend on.
 */
#include "raters/white_rose/white_rose.hpp"

#include "raters/white_rose/loadings.hpp"
#include "raters/white_rose/rates.hpp"

namespace white_rose {
namespace {

// The number must match the dispatch entry in white_rose.hpp.
constexpr int SETUP_ROW = setup_row_of(115);
constexpr int WEST_YORKSHIRE_ROW = setup_row_of(44);  // whose car groups the scheme uses

void choose_rating_age(RatingContext& rating) {
    // Reads the group before any left-hand drive increase. A left-hand drive car in group 11 is
    // not fast here, though it counts as 13 in check_acceptance.
    const bool young_in_fast_car = rating.group_number > 12 && has_named_driver_under(rating, 28);
    const bool young_likely_user =
        rating.young_driver &&
        (rating.main_licence_type == 'P' || rating.ncd_years == 0 || rating.family_cars > 1);

    // The main driver is the starting point, and the youngest replaces that choice if either test
    // holds.
    rate_on_main_driver(rating);
    if (young_in_fast_car || young_likely_user) rate_on_youngest_driver(rating);
}

// Gives the factor of the last driver who takes one.
std::optional<double> assess_disabilities(RatingContext& rating) {
    // An empty result means that no driver takes a factor.
    if (!rating.disabled_driver) return std::nullopt;
    rating.endorsement_code = ENDORSEMENT_DVLC_NOTIFIED;

    std::optional<double> factor;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const int code = driver.disability;
        if (code == 0) continue;
        refuse_if(rating, !number_in_list(code, WHITE_ROSE_DISABILITY_CODES),
                  STATUS_DECLINE_DISABILITY);
        // After more than three years most codes cost nothing, and the licence test below is
        // skipped as well. Code 20 held for five years gives no factor, while code 36 held as long
        // goes on and gives 1.25.
        if (driver.disability_years > 3 && !number_in_list(code, ALWAYS_LOADED_DISABILITIES)) {
            continue;
        }
        refuse_if(rating, lacks_year_of_full_licence(driver) || driver.disability_years < 2,
                  STATUS_DECLINE_DISABILITY);
        // Code 44 finds 1.15; code 23 has no entry and falls back to 1.25. A later driver who is
        // skipped above does not clear this.
        factor = find_rate(code, LIGHTER_DISABILITY_FACTORS).value_or(DISABILITY_FACTOR);
    }
    return factor;
}

void check_acceptance(RatingContext& rating) {
    const int youngest = rating.youngest_driver_age;

    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if_over_value_limit(rating, 35'000, 4000);
    // The group already includes the left-hand drive increase, so a car in group 17 becomes 19 and
    // is refused.
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, allows_any_driver(rating) || has_fifth_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.young_driver && youngest < 21 && rating.group_number > 12,
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, !is_insured_only(rating) && youngest > 79, STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.rating_age < 21 || rating.rating_age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle_below_class_2(rating), STATUS_REFER_CLASS_OF_USE);
}

// Each failed test gives 0, and what remains needs a nearly clean licence. Insured and spouse are
// excused the tests on age and on a year of full licence; other combinations of drivers are not.
double introductory_ncd_percent(const Risk& risk) {
    if (risk.disabled_driver || is_firms_vehicle(risk)) return 0;
    if (!is_insured_and_spouse(risk) &&
        (any_driver(risk, aged_under(25)) || any_driver(risk, lacks_year_of_full_licence))) {
        return 0;
    }
    // A recent claim of any kind rules out the discount, and a fire or theft does so with no limit
    // of months.
    if (any_claim(risk, within_months(23)) || any_claim(risk, is_fire_or_theft)) return 0;
    if (any_conviction(risk, within_months(23)) || risk.disqualified) return 0;
    return has_nearly_clean_licence(risk) ? INTRO_NCD : 0;
}

// The bonus is taken off among the factors, so the breakdown begins with it.
void set_premium_net_of_bonus(RatingContext& rating) {
    const CoverFactors& factors = by_cover(rating, COMPREHENSIVE_FACTORS, OTHER_COVER_FACTORS);
    const double ncd =
        ncd_by_years_or_introductory(rating, WHITE_ROSE_NCD_SCALE, introductory_ncd_percent);

    double premium = by_cover(rating, COMPREHENSIVE_BASE, FIRE_THEFT_BASE, THIRD_PARTY_BASE);
    premium *= required_rate(rating, rating.area_number, WHITE_ROSE_AREA_FACTORS, NO_RATE_FOR_AREA);
    // The product stays in a local variable and is rounded once at the end. Comprehensive in area
    // 3 with two years' bonus gives 1677.5 x 1.0 x 0.6 = 1006.50, and a car aged 7 brings it to
    // 905.85 before the remaining factors.
    premium = less_percent(premium, ncd);
    premium *= required_rate(rating, rating.car_age, factors.car_age, NO_RATE_FOR_CAR_AGE);
    premium *= required_rate(rating, rating.group_number, factors.group, NO_RATE_FOR_GROUP);
    premium *= required_rate(rating, rating.rating_age, factors.age, NO_RATE_FOR_DRIVER_AGE);
    if (is_insured_or_spouse_only(rating)) premium *= INSURED_OR_SPOUSE_FACTOR;

    rating.premium = round_to_step(premium, WHOLE_POUNDS);
    rating.ncd_percent = -ncd;
    record_step(rating, BD_NO_CLAIMS_BONUS, rating.ncd_percent);
}

}  // namespace

void rate_white_rose(RatingContext& rating) {
    // Has to come before set_up_scheme, which is given this scheme's own row.
    rating.group_codes[SETUP_ROW] = rating.group_codes[WEST_YORKSHIRE_ROW];
    set_up_scheme(rating, SETUP_ROW);
    choose_rating_age(rating);
    const std::optional<double> disability_factor = assess_disabilities(rating);
    if (is_left_hand_drive(rating)) rating.group_number += LEFT_HAND_DRIVE_GROUPS;
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // Follows the acceptance checks, so these judge the age before it is capped.
    if (is_firms_vehicle(rating)) {
        rate_no_older_than(rating, OLDEST_FIRMS_RATING_AGE);
    }
    set_premium_net_of_bonus(rating);
    white_rose_loadings(rating);
    apply_factor(rating, BD_DISABILITY, disability_factor);
    // Uses the main driver's age, so neither the cap at 28 nor a switch to the youngest driver
    // affects this argument.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age,
                            lacks_year_of_full_licence);
    store_scheme_result(rating);
}

}  // namespace white_rose
