/*
 * Decides which claims, convictions, disabilities and cars are turned away, and makes the price
 * adjustments that are the same for the AXA schemes. The working state is the RatingContext: the
 * checks write refusals, restriction codes and endorsement codes into it, and the pricing steps
 * change its premium and protected premium. set_protected_premium derives the second figure from
 * the first as it stands at that moment, so earlier steps are carried into it and later ones have
 * to adjust both. finish_protected_bonus rounds the outcome, so it belongs after the last
 * adjustment.
 */
#include "raters/axa/common.hpp"

namespace axa {
namespace {

bool is_first_class_offence(const Conviction& conviction) {
    // The exceptions go first because their codes also match a prefix below. SP60 begins with SP,
    // but SP6 takes it out here, and is_second_class_offence finds it in its own list.
    if (starts_with_any(conviction.offence_code, FIRST_CLASS_EXCEPTIONS)) return false;
    return starts_with_any(conviction.offence_code, FIRST_CLASS_PREFIXES) ||
           code_in_list(base_offence(conviction), AXA_CONVICTION_CODES_FIRST);
}

bool is_second_class_offence(const Conviction& conviction) {
    return starts_with_any(conviction.offence_code, SECOND_CLASS_PREFIXES) ||
           code_in_list(base_offence(conviction), AXA_CONVICTION_CODES_SECOND);
}

void check_claims(RatingContext& rating) {
    const auto is_young_drivers = [&](const Claim& claim) {
        return driver_of(rating, claim).age < 25;
    };
    // One recent claim is enough when its driver is under 25. With older drivers one is accepted
    // and a second refers the risk.
    stop_if(rating,
            any_claim(rating, within_months(36, is_young_drivers)) ||
                count_claims(rating, within_months(36)) > 1,
            STATUS_REFER_CLAIMS);
}

// Only offences of the second class are ever accepted; the first class decides the reason.
void check_convictions(RatingContext& rating) {
    const int older = count_convictions(
        rating, [](const Conviction& conviction) { return conviction.months_ago > 36; });
    const int first = count_convictions(rating, is_first_class_offence);
    const int second = count_convictions(rating, is_second_class_offence);

    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    stop_if(rating, first - older > 1 || (first == 1 && rating.convictions_count > 1),
            STATUS_REFER_CONVICTIONS);
    stop_if(rating, any_conviction(rating, within_months(12)) || second - older > 2,
            STATUS_REFER_CONVICTIONS);
    // The counts agree only when every conviction is of the second class, so a code found in
    // neither class also ends here: one CD offence and one unlisted offence compare 1 with 2.
    stop_if(rating, second != rating.convictions_count, STATUS_REFER_DRIVER_EXPERIENCE);
}

// A listed code that has not met its conditions gives false, and it is then declined, as it is not
// among the loaded ones. Code 32 with 2 years of disability is declined, not loaded.
bool is_disability_accepted(const Risk& risk, const DriverRecord& driver) {
    if (driver.disability == DISABILITY_ACCEPTED_WITH_BONUS)
        return driver.disability_years >= 3 && risk.ncd_years >= 4;
    if (number_in_list(driver.disability, AXA_ACCEPTED_DISABILITIES))
        return driver.disability_years >= 10;
    return number_in_list(driver.disability, HARMLESS_DISABILITIES);
}

}  // namespace

void check_group_letters(RatingContext& rating) {
    if (!group_is_lettered(rating)) return;
    refuse_if(rating, group_has(rating, 'U'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (group_has(rating, 'D')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Tested after D, so J wins when a group carries both letters.
    if (group_has(rating, 'J')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
}

void set_occupation_endorsement(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (occupation.holds('Q')) rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    // There is one endorsement code, so C replaces what Q set.
    if (occupation.holds('C')) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

void check_use_car_and_cover(RatingContext& rating) {
    refuse_if(rating, first_occupation_class(rating).holds('S') && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, is_sports_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
}

void axa_conviction_classes(RatingContext& rating) {
    if (rating.incidents_declared <= 0) return;
    check_claims(rating);
    if (rating.convictions_count > 0) check_convictions(rating);
}

void axa_disability_loading(RatingContext& rating) {
    if (!rating.disabled_driver) return;
    bool loaded = false;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.disability == 0 || is_disability_accepted(rating, driver)) continue;
        stop_if(rating, !number_in_list(driver.disability, LOADED_DISABILITIES),
                STATUS_DECLINE_DISABILITY);
        // A flag and not a factor for each driver: codes 23 and 24 on two drivers raise the
        // premium by 1.25 once, not by 1.5625.
        loaded = true;
    }
    if (loaded) apply_factor(rating, BD_DISABILITY, DISABILITY_FACTOR);
}

void apply_isle_of_man_discount(RatingContext& rating) {
    if (rating.postcode.starts_with("IM"))
        apply_factor(rating, BD_ISLAND_DISCOUNT, ISLE_OF_MAN_FACTOR);
}

void apply_car_age(RatingContext& rating) {
    // The table begins at 5, so newer cars must leave before required_rate looks for a row. A car
    // of 7 years gets 0.9.
    if (rating.car_age < 5) return;
    apply_factor_to_both(
        rating, BD_CAR_AGE,
        required_rate(rating, rating.car_age, AXA_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE));
}

// Needs a full licence, five years of bonus, no recent fault accident and a nearly clean licence;
// otherwise the protected premium is left as it was. Fire and theft claims do not count against
// it. A premium of 200 gives 230.
void set_protected_premium(RatingContext& rating) {
    const auto is_fault_accident = [](const Claim& claim) {
        return is_fault(claim) && !is_fire_or_theft(claim);
    };
    if (rating.main_licence_type != 'F' || rating.ncd_years < 5) return;
    if (std::ranges::any_of(dated_claims(rating), within_months(36, is_fault_accident))) return;
    if (!has_nearly_clean_licence(rating)) return;
    rating.protected_premium = round_to_step(rating.premium * PROTECTED_BONUS_FACTOR, WHOLE_POUNDS);
}

void finish_protected_bonus(RatingContext& rating, double extra_excess) {
    if (!offers_protected_bonus(rating)) return;
    offer_protected_bonus(rating, round_to_step(rating.protected_premium, TEN_PENCE), 0,
                          extra_excess);
}

}  // namespace axa
