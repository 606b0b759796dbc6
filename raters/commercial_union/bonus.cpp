// BONUS, the standard scheme.
#include "raters/commercial_union/commercial_union.hpp"
#include "raters/commercial_union/common.hpp"

namespace commercial_union {
namespace {

// Runs for lettered groups only. The excess set here has a second use: take_voluntary_excess
// leaves the voluntary excess out when it finds one already in place. A letter without a row in
// the table gives 0 and so leaves that choice open.
void check_group_letters(RatingContext& rating) {
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    // The driver rules below belong to the letter N alone; other letters affect just the excess.
    if (group_lacks_letter(rating, 'N')) return;

    rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// Marks the risk with each reason for refusal; the caller reads the outcome with is_refused. The
// limits match the tables used afterwards, which have no rows for a main driver over 74 or a group
// above 20.
void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, age < 25 || age > 74, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.young_driver, STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
    // Tests the youngest driver, so a driver over 74 is accepted here beside a younger one.
    refuse_if(rating, !is_insured_only(rating) && rating.youngest_driver_age > 74,
              STATUS_REFER_ADDITIONAL_DRIVER);
    // A car over 20 years old can still have third party only cover.
    refuse_if(rating, rating.car_age > 20 && !is_third_party_only(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
}

// The switch to the youngest driver matters even where no age points follow, because
// may_protect_bonus reads the rating age later. Keep this call ahead of quote_on_points.
void add_age_points(RatingContext& rating, RunningTotal& points) {
    if (is_firms_vehicle(rating) && !is_insured_only(rating)) rate_on_youngest_driver(rating);
    if (rating.firms_vehicle == 'N')
        points.add_unless_zero(BD_DRIVER_AGE, rate_lookup(rating.rating_age, BONUS_AGE_POINTS));
}

// Gives one figure, the first that fits, and they do not add up. Class 1 use with occupation B
// gives 20, not 21; class 1 with a firms_vehicle of 'N' and no such occupation gives 1.
double class_of_use_points(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (is_one_of(rating.class_of_use, "23") || occupation == 'B' || is_firms_vehicle(rating))
        return FULL_BUSINESS_POINTS;

    const bool own_business = rating.class_of_use == '1' && rating.firms_vehicle == 'N';
    if (own_business || occupation == 'A' || (occupation == 'J' && is_social_use(rating)))
        return CLASS_1_POINTS;
    return 0;
}

// Reached only when incidents were declared, so the claims test is made here and not in
// check_acceptance. Up to 3 penalty points in 36 months are free, 4 to 6 cost 18 rating points,
// and 7 or more stop the scheme.
double commercial_union_conviction_points(RatingContext& rating) {
    // Sets no limit of time: a ban or a listed offence refers the risk however old the conviction
    // is, unlike the count of convictions, which covers 36 months.
    const auto is_referred = [](const Conviction& conviction) {
        return conviction.ban_months > 0 ||
               starts_with_any(conviction.offence_code, REFERRED_OFFENCES);
    };
    const int penalty_points = penalty_points_within(rating, 36);

    stop_if(rating, has_unacceptable_claims(rating), STATUS_REFER_CLAIMS);
    stop_if(rating,
            any_conviction(rating, is_referred) || count_convictions(rating, within_months(36)) > 2,
            STATUS_REFER_CONVICTIONS);
    stop_if(rating, penalty_points > 6, STATUS_REFER_DRIVER_EXPERIENCE);
    return penalty_points > 3 ? CONVICTION_POINTS : 0;
}

// Charges for a unit as soon as it is begun. A car worth 31,000 is 6,000 over the included value,
// which is two units of 5,000 and 8 points.
double car_value_points(const Risk& risk) {
    if (risk.vehicle_value <= INCLUDED_VALUE) return 0;
    return started_units(risk.vehicle_value - INCLUDED_VALUE, VALUE_UNIT) * POINTS_PER_VALUE_UNIT;
}

// Not on top of the excess of a group letter.
void take_voluntary_excess(RatingContext& rating, RunningTotal& points) {
    if (!is_comprehensive(rating) || rating.excess != 0) return;
    // The client's limit is first brought down to an excess on offer, and the points go by that. A
    // limit of 150 gives an excess of 100 and -16 points.
    const int excess = whole_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    rating.excess = excess;
    points.add_unless_zero(BD_EXCESS_DISCOUNT, rate_lookup(excess, VOLUNTARY_EXCESS_POINTS));
}

// Drivers under 25 have been referred by now.
double driver_discount_points(const RatingContext& rating) {
    // Cars with the letter N are already restricted to named drivers over 30, and get no discount
    // for it.
    if (group_has(rating, 'N')) return 0;
    if (is_insured_or_spouse_only(rating))
        return rate_lookup(rating.main_driver_age, INSURED_OR_SPOUSE_POINTS);
    return is_for_named_drivers(rating, 2) ? TWO_DRIVERS_POINTS : 0;
}

// Y counts as first or second letter of the class, K as the first only.
bool has_preferred_occupation(const RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    return is_one_of(occupation.first(), "KY") || char_at(occupation.text, 1) == 'Y';
}

}  // namespace

void rate_commercial_union_bonus(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    // Must come before the scoring, which relies on the limits that check_acceptance has tested.
    if (is_refused(rating)) return;

    RunningTotal points = start_points(
        rating, by_cover(rating, BONUS_COMPREHENSIVE_AREA_POINTS, BONUS_OTHER_COVER_AREA_POINTS),
        BONUS_GROUP_POINTS);
    add_age_points(rating, points);
    points.add_unless_zero(BD_CLASS_OF_USE, class_of_use_points(rating));
    if (rating.incidents_declared > 0)
        points.add_unless_zero(BD_CLAIMS_CONVICTIONS, commercial_union_conviction_points(rating));
    points.add_unless_zero(BD_CAR_VALUE_ADJUSTMENT, car_value_points(rating));
    take_voluntary_excess(rating, points);
    points.add_unless_zero(BD_DRIVER_DISCOUNT, driver_discount_points(rating));
    add_car_age_points(rating, points, BONUS_CAR_AGE_POINTS_OFF);
    if (has_preferred_occupation(rating)) points.add(BD_OCCUPATION, PREFERRED_OCCUPATION_POINTS);
    if (is_third_party_only(rating)) points.add(BD_THIRD_PARTY_ONLY, THIRD_PARTY_POINTS);

    // A claim that may be the driver's fault within 35 months bars the protected bonus, though it
    // did not stop the quotation.
    const bool recent_claim = any_claim(rating, within_months(35, may_be_fault));
    quote_on_points(rating, points, may_protect_bonus(rating) && !recent_claim);
}

}  // namespace commercial_union
