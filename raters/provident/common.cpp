/*
 * Supplies the steps from which the Provident schemes build a quotation: set-up, refusal checks,
 * age factors, no-claims handling, loadings and the closing steps. The RatingContext carries two
 * prices side by side, the ordinary premium and the protected one, and steps after
 * start_protected_premium must keep both in line. set_up_with_group_terms belongs first, since it
 * fixes the car group that other checks read, and finish_quotation last, since it stores the
 * result.
 */
#include "raters/provident/common.hpp"

namespace provident {
namespace {

void round_both_to_pounds(RatingContext& rating) {
    round_premium(rating, WHOLE_POUNDS);
    round_protected_premium(rating, WHOLE_POUNDS);
}

}  // namespace

void set_up_with_group_terms(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    if (is_left_hand_drive(rating)) {
        // Raised before the limits below are tested, so a left-hand drive car meets the age
        // limits, excesses and later group checks of a higher group.
        rating.group_number += LEFT_HAND_DRIVE_GROUPS;
        record_note(rating, BD_LEFT_HAND_DRIVE);
    }

    const int group = rating.group_number;
    refuse_if(rating, group >= 8 && any_driver(rating, aged_under(21)),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, group >= 10 && any_driver(rating, aged_under(25)),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // Third party only leaves here, after the refusals but before an excess is set.
    if (is_third_party_only(rating)) return;
    if (group >= 10) rating.excess = GROUP_10_EXCESS;
    // Comes second so that it replaces the group 10 excess; the two are not added.
    if (group >= 14) rating.excess = GROUP_14_EXCESS;
}

bool has_unacceptable_disability(const DriverRecord& driver) {
    if (driver.disability == 0) return false;
    // Both conditions must be met: at least two years' standing and a place on the accepted list.
    return driver.disability_years < 2 || !number_in_list(driver.disability, ACCEPTED_DISABILITIES);
}

void check_disabled_drivers(RatingContext& rating) {
    if (!rating.disabled_driver) return;
    rating.endorsement_code = ENDORSEMENT_FITNESS_CERTIFICATE;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.disability == 0) continue;
        // The claims test covers the whole risk but applies only when a driver has a disability
        // recorded.
        refuse_if(rating, any_claim(rating, within_months(23)), STATUS_REFER_CLAIMS);
        refuse_if(rating, has_unacceptable_disability(driver), STATUS_DECLINE_DISABILITY);
    }
}

void check_first_occupation(RatingContext& rating) {
    refuse_if(rating, is_one_of(first_occupation_class(rating).first(), "AC"),
              STATUS_DECLINE_OCCUPATION);
}

void check_occupation(RatingContext& rating, const DriverRecord& driver) {
    const char occupation = occupation_class(rating, driver).first();
    // Class A is refused only with use frequency F, unlike check_first_occupation, which refuses
    // it outright.
    refuse_if(rating, occupation == 'A' && driver.use_frequency == 'F', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, occupation == 'B' && driver.age < 25, STATUS_DECLINE_OCCUPATION);
    if (occupation == 'B') rating.endorsement_code = ENDORSEMENT_MARRIED_QUARTERS;
}

void check_occupation_licence_and_age(RatingContext& rating, const DriverRecord& driver) {
    check_occupation(rating, driver);
    refuse_unless_fully_licensed_for(rating, driver, 3);
    refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
}

void check_main_licence(RatingContext& rating) {
    const bool late_learner = rating.main_driver_age >= 50 && rating.main_licence_type == 'P';
    refuse_if(rating, rating.main_non_uk_licence || late_learner, STATUS_REFER_LICENCE_TYPE);
}

void check_car_age_and_group(RatingContext& rating) {
    // Age does not count against a car insured for third party only, but the group limit below
    // applies to every cover.
    refuse_if(rating, rating.car_age > 20 && !is_third_party_only(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.group_number > 14, STATUS_REFER_CAR_GROUP);
}

void check_car_value(RatingContext& rating) {
    refuse_if_over_value_limit(rating, 23'000, 10'000, ThirdPartyOnly::UNLIMITED);
}

double driver_age_factor(RatingContext& rating) {
    const RateTable factors =
        by_cover(rating, COMPREHENSIVE_AGE_FACTORS, TPFT_AGE_FACTORS, THIRD_PARTY_AGE_FACTORS);
    return required_rate(rating, rating.rating_age, factors, NO_RATE_FOR_DRIVER_AGE);
}

std::optional<double> car_age_factor(RatingContext& rating) {
    // Has to come before by_cover, which is given no table for third party only.
    if (is_third_party_only(rating)) return std::nullopt;
    const RateTable factors = by_cover(rating, COMPREHENSIVE_YEAR_FACTORS, TPFT_YEAR_FACTORS);
    return required_rate(rating, rating.year_of_make_number, factors, NO_RATE_FOR_CAR_AGE);
}

void start_protected_premium(RatingContext& rating) {
    // Both early returns leave protected_premium as it was, so no protected price is started.
    if (rating.ncd_years < 5) return;
    if (any_claim(rating, within_months(12, may_be_fault_fire_or_theft))) return;
    const double factor = by_cover(rating, COMPREHENSIVE_PROTECTED_FACTOR, OTHER_PROTECTED_FACTOR);
    // Priced from the premium as it stands at the call, so moving the call past another step, such
    // as apply_ncd_factor, changes the result.
    rating.protected_premium = round_to_step(rating.premium * factor, PENNY);
}

void apply_ncd_factor(RatingContext& rating, std::optional<double> factor) {
    // With no factor, both the premium and the recorded percentage stay untouched.
    if (!factor) return;
    rating.ncd_percent = percent_change(*factor);
    apply_factor(rating, BD_NO_CLAIMS_BONUS, *factor, PENNY);
}

void take_voluntary_excess(RatingContext& rating, const VoluntaryExcess& table) {
    const ExcessBand* band = voluntary_excess_band(rating, table);
    // A null band means that no voluntary excess applies, and it must be caught before the band is
    // dereferenced below.
    if (band == nullptr) return;
    apply_excess_band(rating, *band, table);
    apply_rounding(rating, PENNY);
    round_protected_premium(rating, PENNY);
}

void apply_loadings(RatingContext& rating, double claims_loading) {
    // Runs even when there turns out to be no loading, so both prices leave this function in whole
    // pounds either way.
    round_both_to_pounds(rating);
    RunningTotal loading(rating);
    loading.add_unless_zero(BD_CLAIMS_CONVICTIONS, claims_loading);
    if (has_loaded_young_driver(rating)) loading.add(BD_YOUNG_DRIVER_LOAD, YOUNG_DRIVER_LOADING);
    if (loading.value() == 0) return;

    // Percentages are summed, not compounded: 20 and 30 raise the price by 50, not 56. A total of
    // exactly 100 still passes and doubles it.
    stop_if(rating, loading.value() > 100, STATUS_REFER_DRIVER_EXPERIENCE);
    apply_loading(rating, BD_NET_ADJUSTMENT, loading.value(), PENNY);
    // The protected price is raised by the same percentage in its own step, and both are then
    // rounded to pounds again.
    rating.protected_premium = plus_percent(rating.protected_premium, loading.value());
    round_both_to_pounds(rating);
}

void add_car_value_charge(RatingContext& rating, double pounds_per_unit) {
    const int included = by_cover(rating, COMPREHENSIVE_VALUE_INCLUDED, TPFT_VALUE_INCLUDED);
    // A value equal to the included amount is not charged.
    if (is_third_party_only(rating) || rating.vehicle_value <= included) return;
    add_pounds_to_both(rating, BD_CAR_VALUE_ADJUSTMENT,
                       value_charge(rating, {included, VALUE_UNIT, pounds_per_unit}));
}

void finish_quotation(RatingContext& rating, const YoungDriverExcesses& excesses, int age) {
    // The offer and the young driver excess must both be in place before store_scheme_result
    // records the quotation.
    offer_protected_bonus_if_priced(rating, PROTECTED_EXTRA_EXCESS);
    add_young_driver_excess(rating, excesses, age);
    if (is_third_party_fire_and_theft(rating))
        record_note(rating, BD_DELETE_FIRE_THEFT_XS, FIRE_THEFT_EXCESS_WAIVER);
    store_scheme_result(rating);
}

}  // namespace provident
