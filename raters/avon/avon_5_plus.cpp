// AVON 5+: cars of 5 to 20 years, with up to three experienced drivers.
#include "raters/avon/avon.hpp"
#include "raters/avon/common.hpp"

namespace avon {
namespace {

// A UT offence 48 months old passes the 36-month test and is caught by the 60-month one. A single
// speeding conviction within 36 months passes; a second does not.
void check_incidents(RatingContext& rating) {
    refuse_if(rating, has_several_recent_claims(rating), STATUS_REFER_CLAIMS);
    refuse_if(rating, any_conviction(rating, within_months(36, is_not_speeding)),
              STATUS_REFER_CONVICTIONS);
    stop_if(rating,
            any_conviction(rating, within_months(60, offence_begins("UT"_codes))) ||
                count_convictions(rating, within_months(36, is_speeding)) > 1,
            STATUS_REFER_CONVICTIONS);
}

// The rules leave their outcome in the rating, and rate_avon_5_plus reads it with is_refused
// before any pricing. The limits also match the later lookups, whose tables start at driver age 25
// and car age 5.
void check_acceptance(RatingContext& rating) {
    check_sister_drivers(rating, present_drivers(rating), {.age = 25, .licence_years = 4});
    check_incidents(rating);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, allows_any_driver(rating) || has_fourth_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, group_has_any(rating, "ABC"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // Fire and theft has a lower limit of its own: a car worth 4000 passes on comprehensive but
    // not on fire and theft, where 3000 is the most.
    refuse_if(rating, rating.vehicle_value > 5000 || is_value_too_high_for_cover(rating),
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.car_age < 5 || rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    check_sister_use(rating);
    refuse_if(rating, lacks_garage_for_theft_cover(rating), STATUS_REFER_NO_GARAGE);
    refuse_if(rating, rating.area_number > 5 && rating.area_char != 'V', STATUS_REFER_RATING_AREA);
}

void set_base_premium(RatingContext& rating) {
    const auto& grid =
        by_cover(rating, AVON_5_PLUS_COMPREHENSIVE_GRID, AVON_5_PLUS_FIRE_THEFT_GRID);
    const double factor =
        by_cover(rating, AVON_5_PLUS_COMPREHENSIVE_FACTOR, AVON_5_PLUS_FIRE_THEFT_FACTOR);
    // Comprehensive in area 1A, group 1: 251 from the grid, times 1.65 for the cover and 1.573 for
    // the scheme, is about 651.46. Only this final product is rounded.
    start_premium(rating, round_to_step(grid_premium(rating, grid) * factor, WHOLE_POUNDS));
}

void apply_lady_discount(RatingContext& rating) {
    const char restriction = rating.driving_restriction;
    // Restriction 1 needs no look at a second driver; restriction 2 counts only if drivers[1] is a
    // woman. With any other restriction there is no discount.
    const bool no_man = restriction == '1' || (restriction == '2' && rating.drivers[1].sex == 'F');
    if (rating.proposer_sex != 'F' || !no_man) return;
    // Reads the main driver's age, not the rating age that apply_driver_age uses. At 35 the factor
    // is .85; from 40 it is 1.0, which changes nothing.
    apply_factor_unless_one(rating, BD_LADY_DRIVER,
                            required_rate(rating, rating.main_driver_age, AVON_5_PLUS_LADY_DISCOUNT,
                                          NO_RATE_FOR_DRIVER_AGE));
}

bool earns_second_car_bonus(const RatingContext& rating) {
    return rating.second_car == 'Y' && rating.first_car_ncd >= 4 && !any_driver(rating, is_male) &&
           avon_discount_rule(rating);
}

void apply_no_claims_discount(RatingContext& rating) {
    double percent = rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    // Only a proposer with no years of bonus can get the second car's percentage, so it never
    // replaces an earned one.
    if (rating.ncd_years == 0 && earns_second_car_bonus(rating)) {
        percent = AVON_5_PLUS_SECOND_CAR_NCD;
        rating.endorsement_code = ENDORSEMENT_PROOF_OF_NCD;
    }
    apply_ncd(rating, percent, NcdSign::NEGATIVE, WHOLE_POUNDS);
}

// Its step shows no running premium.
void add_windscreen_cover(RatingContext& rating) {
    rating.premium += AVON_5_PLUS_WINDSCREEN_CHARGE;
    // Without the test, the charge would be added to a protected premium that is not on offer.
    if (offers_protected_bonus(rating)) rating.protected_premium += AVON_5_PLUS_WINDSCREEN_CHARGE;
    rating.endorsement_code = ENDORSEMENT_WINDSCREEN_INCLUDED;
    note_pounds(rating, BD_WINDSCREEN, AVON_5_PLUS_WINDSCREEN_CHARGE);
}

}  // namespace

void rate_avon_5_plus(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_driver_age(rating, AVON_5_PLUS_AGE_FACTORS_COMPREHENSIVE, AVON_5_PLUS_AGE_FACTORS_OTHER);
    apply_car_age(rating, AVON_5_PLUS_CAR_AGE_FACTORS_COMPREHENSIVE,
                  AVON_5_PLUS_CAR_AGE_FACTORS_OTHER);
    if (is_social_use(rating)) apply_factor(rating, BD_CLASS_OF_USE, SOCIAL_USE_FACTOR);
    apply_no_garage_loading(rating);
    apply_lady_discount(rating);
    apply_voluntary_excess(rating, AVON_5_PLUS_VOLUNTARY_EXCESS);
    round_premium(rating, WHOLE_POUNDS);
    apply_no_claims_discount(rating);

    if (rating.ncd_years >= 4) quote_protected_bonus(rating, PROTECTED_BONUS_FACTOR);
    // Comes after the bonus and its protection, so the flat 25 pounds is neither discounted nor
    // multiplied by 1.125.
    if (!is_comprehensive(rating) && rating.windscreen == 'Y') add_windscreen_cover(rating);
    store_scheme_result(rating);
}

}  // namespace avon
