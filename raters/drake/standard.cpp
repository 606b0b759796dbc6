/*
 * Tests a risk against the scheme's acceptance rules and, if nothing refuses it, builds a premium
 * with discounts, loadings and a possible protected bonus. The steps share one RatingContext: the
 * checks leave refusals, endorsements, a restriction and the excess in it, and the pricing steps
 * then change its premium in turn. rate_drake_standard sets the order, and check_acceptance has to
 * finish before pricing because a refused rating returns at that point. Several fields are plainly
 * assigned, so a later step can replace what an earlier one wrote.
 */
#include "raters/drake/common.hpp"
#include "raters/drake/drake.hpp"

namespace drake {
namespace {

// DRAKE gives the two reasons about a licence the other way round.
void check_letter_a(RatingContext& rating) {
    // check_occupation_and_firm puts in RESTRICTION_ALL_OVER_25 only while the code is
    // RESTRICTION_NONE, so it does not displace the one set here.
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 25, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, any_claim(rating, within_months(35)), STATUS_REFER_CLAIMS);
    refuse_if(rating, exceeds_one_speeding_conviction(rating, 60), STATUS_REFER_CONVICTIONS);
}

void check_group_letters(RatingContext& rating) {
    if (group_has(rating, 'A')) check_letter_a(rating);
    // This assigns the excess, while check_occupation_and_firm adds to it. The letters therefore
    // have to be read first, or the excess for a firm's vehicle would be lost. A letter without a
    // rate gives 0.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    check_theft_prone_car(rating);
}

void check_driver(RatingContext& rating, const DriverRecord& driver) {
    const char occupation = occupation_class(rating, driver).first();
    const bool has_claimed = driver.has_claim == 'Y';

    refuse_if(rating, driver.slot == 0 && driver.age < 21 && occupation == 'S',
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, driver.age < 25 && occupation == 'H', STATUS_REFER_OCCUPATION_AGE);
    // The rating holds a single endorsement code, so a later check that sets one, such as that for
    // occupation 'Q', replaces this.
    if (occupation == 'S') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    refuse_if(rating, driver.age < 25 && has_claimed, STATUS_REFER_CLAIMS);
    refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, driver.residency_years < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, driver.age > 59 && is_provisional(driver), STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, driver.age < 21 && has_claimed, STATUS_REFER_CLAIMS);
    refuse_if(rating, driver.age > 70, STATUS_REFER_DRIVER_AGE);
}

// Called for a main driver under 25, who is held to group 8 where the general limit is 20.
void check_young_main_driver(RatingContext& rating) {
    refuse_if(rating, rating.group_number > 8, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, has_fifth_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    if (rating.main_driver_age < 21 || rating.main_licence_type == 'P')
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;

    int counted = 0;
    for (const Conviction& conviction : convictions(rating)) {
        // A driver of exactly 25 is still counted. The count runs across the drivers, so two young
        // drivers with one speeding conviction each bring it to 2 and the risk is referred.
        if (driver_of(rating, conviction).age > 25) continue;
        ++counted;
        refuse_if(rating, is_not_speeding(conviction) || counted > 1, STATUS_REFER_CONVICTIONS);
    }
}

void check_occupation_and_firm(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, occupation == 'T' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    if (occupation == 'X') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    if (!is_firms_vehicle(rating)) return;

    check_firms_vehicle(rating);
    if (rating.restriction_code == RESTRICTION_NONE)
        rating.restriction_code = RESTRICTION_ALL_OVER_25;
    rating.excess += FIRMS_VEHICLE_EXCESS;
}

void check_acceptance(RatingContext& rating) {
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.car_age > 30, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    for (const DriverRecord& driver : present_drivers(rating)) check_driver(rating, driver);
    if (rating.main_driver_age < 25) check_young_main_driver(rating);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.young_driver && rating.youngest_driver_age < 21,
              STATUS_REFER_ADDITIONAL_DRIVER);
    check_vehicle_value(rating);
    check_occupation_and_firm(rating);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
}

// The factors are multiplied in before the one rounding, so no pence are dropped between the steps
// and start_premium receives whole pounds.
void set_base_premium(RatingContext& rating) {
    double premium =
        grid_premium(rating, by_cover(rating, STANDARD_COMPREHENSIVE_RATES, STANDARD_OTHER_RATES));
    if (rating.main_driver_age > 22) {
        if (is_insured_only(rating)) premium *= STANDARD_INSURED_ONLY_FACTOR;
        if (is_insured_and_spouse(rating)) premium *= STANDARD_INSURED_AND_SPOUSE_FACTOR;
    }
    if (is_third_party_only(rating)) premium *= THIRD_PARTY_FACTOR;
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

int conviction_points(RatingContext& rating, const DriverRecord& driver) {
    int total = 0;
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        if (!belongs_to(conviction, driver)) continue;

        const bool speeding = is_speeding(conviction);
        // A ban of up to 1 is tolerated only when the sole conviction on the rating is for
        // speeding. convictions_count is not kept per driver, so a conviction of someone else also
        // brings the limit down to 0.
        const int longest_ban = speeding && rating.convictions_count == 1 ? 1 : 0;
        const std::optional<int> points = find_offence_points(conviction, STANDARD_OFFENCE_POINTS);
        stop_if(rating, driver.age < 21 && !speeding, STATUS_REFER_CONVICTIONS);
        decline_if_banned_over(rating, conviction, longest_ban);
        // An offence without an entry in the table is referred, not scored as 0.
        stop_if(rating, !points, STATUS_REFER_CONVICTIONS);
        total += points.value_or(0);
    }
    return total;
}

// The driver with the most points decides.
void drake_standard_convictions(RatingContext& rating) {
    int points = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const int for_claims = claim_points(rating, driver, /*most_thefts=*/1);
        // Claims and convictions are added for one driver before the drivers are compared. With
        // totals of 4 and 7 the result is 7, not 11, which would be over the limit of 10.
        points = std::max(points, for_claims + conviction_points(rating, driver));
    }
    // The allowance comes off once, after the worst driver is found and before the limit is
    // tested, so two or more years of bonus can bring a total above 10 back within it.
    if (rating.ncd_years > 1) points -= POINTS_OFF_FOR_NCD;

    stop_if(rating, points > 10, STATUS_REFER_DRIVER_EXPERIENCE);
    apply_factor(rating, BD_CLAIMS_CONVICTIONS,
                 optional_factor(points, DRAKE_STANDARD_POINTS_FACTORS));
}

// One claim in 36 months is allowed, but not if it was a fault claim. With 4 years of bonus and
// one claim without fault the bonus can be protected; a second such claim rules it out.
bool may_protect_bonus(const RatingContext& rating) {
    return is_comprehensive(rating) && rating.rating_age > 29 && rating.ncd_years >= 4 &&
           !any_claim(rating, within_months(36, is_fault)) &&
           count_claims(rating, within_months(36)) <= 1 &&
           !exceeds_one_speeding_conviction(rating, 60);
}

void apply_driver_loadings(RatingContext& rating) {
    if (rating.rating_age >= 25 && rating.young_driver && rating.family_cars == 1 &&
        !is_insured_and_spouse(rating)) {
        // Both premiums need the factor, because protected_premium was taken from premium before
        // this function runs.
        apply_factor_to_both(
            rating, BD_YOUNG_DRIVER_LOAD,
            by_cover(rating, COMPREHENSIVE_YOUNG_DRIVER_FACTOR, OTHER_YOUNG_DRIVER_FACTOR));
    }
    if (const auto factor = find_rate(first_occupation_class(rating).first(), OCCUPATION_FACTORS))
        apply_factor_to_both(rating, BD_OCCUPATION, *factor);
}

}  // namespace

void rate_drake_standard(RatingContext& rating) {
    // set_up_scheme is given STANDARD_ROW, so the other row's area code has to be in place before
    // that call. Comprehensive cover keeps the code already there.
    if (!is_comprehensive(rating)) rating.area_codes[STANDARD_ROW] = rating.area_codes[DRAKE_ROW];
    set_up_scheme(rating, STANDARD_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    if (!is_insured_only(rating) && rating.family_cars > 1) rate_on_youngest_driver(rating);
    set_base_premium(rating);
    apply_class_of_use(rating);
    if (rating.incidents_declared > 0) drake_standard_convictions(rating);
    apply_steering_and_sex(rating);
    apply_discounts(rating, STANDARD_VOLUNTARY_EXCESS);

    // The protected premium branches off here, after the discounts and before the driver loadings.
    // A factor applied to the premium alone below this point does not reach it.
    if (may_protect_bonus(rating))
        rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    apply_driver_loadings(rating);
    add_value_loading(rating);
    apply_rounding(rating, WHOLE_POUNDS);
    if (offers_protected_bonus(rating)) {
        offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS), 0,
                              PROTECTED_EXTRA_EXCESS);
    }
    finish_quote(rating);
}

}  // namespace drake
