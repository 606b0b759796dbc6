// IRON TRADES 2: the insured and their spouse or partner, for social use.
#include "raters/iron_trades/common.hpp"
#include "raters/iron_trades/iron_trades.hpp"

namespace iron_trades {
namespace {

constexpr int OCCUPATION_ROW = own_row_of(81);

// Without NCD a single claim in the last 48 months is enough to refer. With NCD one is allowed and
// the second refers. Windscreen claims don't count.
void iron_trades_2_incident_rules(RatingContext& rating) {
    const int claims_allowed = rating.ncd_years == 0 ? 0 : 1;
    stop_if(rating, count_claims(rating, within_months(48, is_not_windscreen)) > claims_allowed,
            STATUS_REFER_CLAIMS);
    stop_if(rating, exceeds_one_speeding_conviction(rating, 48), STATUS_REFER_CONVICTIONS);
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    // A blank or a 0 at the start of the group code means that the group is not known.
    refuse_if(rating, is_one_of(char_at(rating.group_code, 0), " 0"),
              STATUS_REFER_UNKNOWN_CAR_GROUP);
    refuse_if(rating, first_occupation_class(rating).first() == 'I', STATUS_DECLINE_OCCUPATION);
    check_occupation_and_use(rating);
    refuse_if(rating, group_has(rating, '*'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    // Tests the main driver's age and not the rating age, which may by now be the youngest
    // driver's.
    refuse_if(rating, age < 25 || age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_couple(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, !is_social_use(rating), STATUS_REFER_CLASS_OF_USE);

    // Only the plain groups 1 to 9 are taken.
    refuse_if(rating, rating.group_code.size() > 1, STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, min_years_resident(rating) == 0, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (rating.incidents_declared > 0) iron_trades_2_incident_rules(rating);
}

double base_premium(RatingContext& rating) {
    const double supplement = by_cover(rating, IRON_TRADES_2_COMPREHENSIVE_SUPPLEMENT, 0.0);
    double premium = iron_trades_factors(rating, supplement);
    premium *=
        required_rate(rating, rating.rating_age, IRON_TRADES_2_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    return by_cover(rating, premium * IRON_TRADES_2_COMPREHENSIVE_FACTOR, premium);
}

double introductory_ncd_percent(const Risk& risk) {
    if (risk.main_licence_type != 'F' || risk.main_licence_years < 2) return 0;
    if (risk.previous_insurance == 'Y') return 0;
    if (any_claim(risk, within_months(24, counts_against_intro_ncd))) return 0;

    int offences = 0;
    for (const Conviction& conviction : convictions(risk)) {
        // One speeding conviction is forgiven. A second conviction, or a first for anything else,
        // ends the discount. Only the first driver's convictions reach the counter, and there is
        // no limit on their age.
        if (belongs_to_first_driver(conviction) && (++offences > 1 || is_not_speeding(conviction)))
            return 0;
    }
    return INTRO_NCD;
}

double no_claims_percent(const Risk& risk) {
    return ncd_by_years_or_introductory(risk, IRON_TRADES_NCD_PERCENT, introductory_ncd_percent);
}

void set_protected_premium(RatingContext& rating) {
    // Looks back 12 months, where DRIVE IT looks back 23.
    if (!may_protect_bonus(rating) || any_claim(rating, within_months(12))) return;
    rating.protected_premium = round_to_step(rating.premium * PROTECTED_BONUS_FACTOR, WHOLE_POUNDS);
}

void apply_comprehensive_terms(RatingContext& rating) {
    // Sets the excess outright, so it must come before the two calls that may add to it.
    rating.excess = IRON_TRADES_2_COMPREHENSIVE_EXCESS;
    apply_voluntary_excess(rating, IRON_TRADES_2_VOLUNTARY_EXCESS);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
}

}  // namespace

void rate_iron_trades_2(RatingContext& rating) {
    // The setup row is the one DRIVE IT uses, number 35. Only the occupation row is this scheme's
    // own.
    set_up_scheme(rating, SETUP_ROW, OCCUPATION_ROW);
    rate_on_main_driver(rating);
    // Replaces the main driver's age set just above, so the two lines can't change places.
    if (is_insured_and_spouse(rating) && rating.family_cars > 1) rate_on_youngest_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    start_from_base_premium(rating, base_premium(rating));
    apply_ncd(rating, no_claims_percent(rating), NcdSign::NEGATIVE, WHOLE_POUNDS);
    if (needs_garage_loading(rating)) apply_factor(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);
    if (has_loaded_occupation(rating)) apply_factor(rating, BD_OCCUPATION, OCCUPATION_FACTOR);
    apply_tracker_discount(rating);
    if (is_third_party_only(rating))
        apply_factor(rating, BD_THIRD_PARTY_ONLY, THIRD_PARTY_FACTOR, WHOLE_POUNDS);

    // Needs the premium after every factor, but before the voluntary excess, which is then carried
    // over to both premiums.
    set_protected_premium(rating);
    if (is_comprehensive(rating)) apply_comprehensive_terms(rating);
    // Runs for all covers, unlike on DRIVE IT. Only comprehensive cover brings an excess with it.
    offer_protected_bonus_if_priced(rating, by_cover(rating, PROTECTED_BONUS_EXCESS, 0.0));
    store_scheme_result(rating);
}

}  // namespace iron_trades
