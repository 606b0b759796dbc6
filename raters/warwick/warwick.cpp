/*
 * Decides whether a motor risk is acceptable and, if so, builds its premium step by step in one
 * shared RatingContext. The acceptance checks run first and their refusals are tested once, before
 * any pricing. A second figure, protected_premium, splits off at the no-claims discount and takes
 * many of the later steps beside the ordinary premium, until it is offered or withdrawn near the
 * end. The excess grows along the way, from the group letters to the young driver excess, so the
 * order of the steps affects both the price and the terms.
 */
#include "raters/warwick/warwick.hpp"

#include "raters/warwick/rates.hpp"

namespace warwick {
namespace {

// The same scheme number under which warwick.hpp lists rate_warwick.
constexpr int SETUP_ROW = setup_row_of(73);

// The main driver has to be set first, because the test reads the rating age this gives. With a
// main driver of 40 and a youngest of 19 the rating stays on 40, and the young driver is charged
// for later by a factor. With a main driver of 23 it moves to the 19-year-old, whom
// check_acceptance refuses as under 21.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (!is_insured_only(rating) && rating.rating_age < 25 && rating.young_driver)
        rate_on_youngest_driver(rating);
}

// The restriction is set even when all drivers pass. Both limits are inclusive: with 30 and 2, a
// driver of 30 with two years' licence is accepted, and one of 35 with a single year is not.
void require_experienced_named_drivers(RatingContext& rating, int age, int licence_years) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(
            rating,
            driver.age < age || driver.licence_years < licence_years || is_provisional(driver),
            STATUS_REFER_UNACCEPTABLE_VEHICLE);
    }
}

// The letters are tested independently, and a later excess replaces an earlier one: a group with
// both P and R ends at 150, not 200. Q or S counts towards the excess only when both are present.
// Where several of U, V and W occur, the driver must meet each of their limits.
void apply_group_letters(RatingContext& rating) {
    if (group_has(rating, 'P')) rating.excess = LETTER_P_EXCESS;
    if (group_has(rating, 'Q') && group_has(rating, 'S')) rating.excess = LETTERS_Q_AND_S_EXCESS;
    if (group_has(rating, 'R')) rating.excess = LETTER_R_EXCESS;
    if (group_has(rating, 'U')) require_experienced_named_drivers(rating, 25, 1);
    if (group_has(rating, 'V')) require_experienced_named_drivers(rating, 30, 1);
    if (group_has(rating, 'W')) require_experienced_named_drivers(rating, 30, 2);
    // Has to follow the letters, since it clears whatever excess they set; their driver conditions
    // stay in force on all covers.
    if (!is_comprehensive(rating)) rating.excess = 0;
}

// Runs for each driver present, not just the one the rating is based on. A driver of 70 passes the
// upper limit and one of 71 does not.
void check_driver(RatingContext& rating, const DriverRecord& driver) {
    refuse_if(rating, driver.age > 59 && (is_provisional(driver) || driver.licence_years < 2),
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, is_provisional(driver) && driver.licence_years > 2,
              STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, driver.age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, driver.age < 21 && driver.use_frequency == 'F', STATUS_REFER_DRIVER_AGE);
}

void check_acceptance(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();

    if (group_is_lettered(rating)) apply_group_letters(rating);
    for (const DriverRecord& driver : present_drivers(rating)) check_driver(rating, driver);
    // Comes before the group limit and the pricing so that both see the raised group. A left-hand
    // drive car in group 14 is priced as 15, and one in group 15 becomes 16 and is refused.
    if (is_left_hand_drive(rating)) ++rating.group_number;
    refuse_if(rating, rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    if (!is_third_party_only(rating)) {
        refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
        // Both conditions are needed: a car of 15 years worth 900 passes, and the same car worth
        // 1,200 is referred.
        refuse_if(rating, rating.car_age > 14 && rating.vehicle_value > 1000,
                  STATUS_REFER_VEHICLE_VALUE);
    }
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if_over_value_limit(rating, 30'000, 3000, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating, rating.rating_age < 21, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.rating_age < 25 && allows_any_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, occupation == 'A' && rating.main_driver_age < 25, STATUS_DECLINE_OCCUPATION);
    // Class A is refused below 25, while class B below 30 is only restricted to named drivers. The
    // age here is the main driver's, which can differ from the rating age.
    if (rating.rating_age < 25 || (occupation == 'B' && rating.main_driver_age < 30))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

// Multiplies the base premium by four factors. On comprehensive cover, area C, group 4, a car of 5
// years and a rating age of 45 give 546 x 1.0 x 1.0 x 1.0 x 1.04 = 567.84. That exact figure is
// carried forward, and only the breakdown shows it rounded.
void set_base_premium(RatingContext& rating) {
    const CoverRates& rates = by_cover(rating, COMPREHENSIVE_RATES, NON_COMPREHENSIVE_RATES);
    // Must come before the age factor is looked up. A rating age of exactly 25 keeps its own,
    // dearer band.
    if (is_firms_vehicle(rating) && rating.rating_age > 25)
        rate_at_age(rating, FIRMS_VEHICLE_RATING_AGE);

    double premium = rates.base_premium;
    premium *= rating.area_char == 'X' ? AREA_X_FACTOR
                                       : rate_lookup(rating.area_char, rates.area_factors, 1.0);
    premium *= required_rate(rating, rating.group_number, rates.group_factors, NO_RATE_FOR_GROUP);
    premium *= required_rate(rating, rating.car_age, rates.car_age_factors, NO_RATE_FOR_CAR_AGE);
    premium *= required_rate(rating, rating.rating_age, rates.age_factors, NO_RATE_FOR_DRIVER_AGE);
    rating.premium = premium;
    add_breakdown_step(rating, BD_BASE_PREMIUM, 0, round_to_step(premium, WHOLE_POUNDS));
}

std::optional<double> driver_discount_factor(const Risk& risk) {
    return driver_discount_for_restriction(risk, INSURED_ONLY_FACTOR, INSURED_AND_SPOUSE_FACTOR);
}

// Handed to ncd_by_years_or_introductory as a function. It gives 25% only for rating ages 25 to
// 60, with no young driver, learner, earlier insurance or declared incident; otherwise it gives 0.
double introductory_ncd_percent(RatingContext& rating) {
    if (allows_any_driver(rating) || rating.young_driver || has_learner(rating)) return 0;
    if (rating.rating_age < 25 || rating.rating_age > 60) return 0;
    if (rating.previous_insurance == 'Y' || rating.incidents_declared > 0) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

// The protected premium parts from the other here, and follows it through most of what comes after.
void apply_no_claims_discount(RatingContext& rating) {
    const double percent =
        ncd_by_years_or_introductory(rating, NCD_SCALE, introductory_ncd_percent);
    // Taken before apply_ncd, while the premium is still undiscounted. With four years and a
    // premium of 500, the protected figure is 225 and the ordinary one becomes 200.
    if (rating.ncd_years > 3) {
        rating.protected_premium =
            round_to_step(rating.premium * PROTECTED_SHARE_OF_GROSS, WHOLE_POUNDS);
    }
    apply_ncd(rating, percent, NcdSign::NEGATIVE, WHOLE_POUNDS);
}

void apply_occupations_and_young_drivers(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (occupation == 'J') apply_factor_to_both(rating, BD_OCCUPATION, OCCUPATION_J_FACTOR);
    if (occupation == 'K') apply_factor_to_both(rating, BD_OCCUPATION, OCCUPATION_K_FACTOR);
    if (rating.young_driver) {
        // Changes the ordinary premium alone, unlike the occupation factors around it.
        apply_factor(
            rating, BD_YOUNG_DRIVER_LOAD,
            rating.youngest_driver_age < 21 ? DRIVER_UNDER_21_FACTOR : DRIVER_UNDER_25_FACTOR);
    }
    // Reads the occupation code itself and not its class, so it can apply on top of the J or K
    // factor.
    if (rating.rating_age < 30 && rating.main_occupation.starts_with(LOADED_OCCUPATION))
        apply_factor_to_both(rating, BD_OCCUPATION, LOADED_OCCUPATION_FACTOR);
}

// A single claim is free to a risk without convictions.
double claims_loading(RatingContext& rating) {
    // The 23-month count is part of the 36-month one, so the difference used below cannot be
    // negative. Two claims, 10 and 30 months old, load 20 + 15 = 35.
    const int counted = count_claims(rating, within_months(36, may_be_fault));
    const int recent = count_claims(rating, within_months(23, may_be_fault));
    const auto is_counted_theft = [](const Claim& claim) {
        return may_be_fault(claim) && is_theft(claim);
    };

    // Tested ahead of the early return, and counts only thefts that may also be fault claims.
    stop_if(rating, count_claims(rating, within_months(36, is_counted_theft)) > 2,
            STATUS_REFER_CLAIMS);
    if (counted < 2 && rating.convictions_count == 0) return 0;
    return recent * CLAIM_UNDER_2_YEARS_LOADING + (counted - recent) * OLDER_CLAIM_LOADING;
}

RateTable offence_loadings(const Conviction& conviction) {
    if (starts_with_any(conviction.offence_code, CARELESS_OFFENCES)) return CARELESS_LOADINGS;
    if (starts_with_any(conviction.offence_code, SERIOUS_OFFENCES)) return SERIOUS_LOADINGS;
    return OTHER_OFFENCE_LOADINGS;
}

// Claims and convictions are added into one percentage and not compounded. A claim 10 months ago
// and a CD1 of 30 months ago make 20 + 30 = 50, which raises the excess by 100 and loads both
// premiums by 50%.
void warwick_conviction_loading(RatingContext& rating) {
    double loading = claims_loading(rating);
    stop_if(rating, any_conviction(rating, offence_begins(REFERRED_OFFENCES)),
            STATUS_REFER_CONVICTIONS);
    for (const Conviction& conviction : convictions(rating)) {
        loading += rate_lookup(conviction.months_ago, offence_loadings(conviction));
    }
    stop_if(rating, loading > 130, STATUS_REFER_DRIVER_EXPERIENCE);
    if (loading == 0) return;

    // The loadings are whole numbers, so the cast drops nothing. The amount goes on top of any
    // excess already set.
    rating.excess += rate_lookup(static_cast<int>(loading), EXCESS_BY_LOADING);
    apply_loading(rating, BD_CLAIMS_CONVICTIONS, loading);
    rating.protected_premium = plus_percent(rating.protected_premium, loading);
}

// Class 3 is tested first, so a firm's vehicle in that class takes 1.5 alone. In any other class
// it takes the class 2 factor.
void apply_class_of_use(RatingContext& rating) {
    if (rating.class_of_use == '3') {
        apply_factor_to_both(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    } else if (rating.class_of_use == '2' || is_firms_vehicle(rating)) {
        apply_factor_to_both(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    }
}

void apply_lady_driver_discount(RatingContext& rating) {
    if (rating.proposer_sex != 'F' || !is_insured_only(rating)) return;
    if (rating.main_licence_type != 'F' || rating.main_licence_years <= 1) return;
    if (rating.rating_age >= 40) return;
    apply_factor_to_both(rating, BD_LADY_DRIVER,
                         rating.rating_age < 30 ? LADY_UNDER_30_FACTOR : LADY_UNDER_40_FACTOR);
}

void apply_theft_risk(RatingContext& rating) {
    if (rating.area_char >= 'E' && rating.area_char <= 'K' && rating.garaged != 'Y')
        apply_factor_to_both(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);
    // Letters are compared in alphabetical order with no upper end, so area X is included here,
    // though not in the garage test above.
    if (rating.area_char >= 'G' && is_fitted(rating, Device::TRACKER)) {
        const bool second_device =
            is_fitted(rating, Device::IMMOBILISER) || is_fitted(rating, Device::APPROVED_ALARM);
        apply_factor_to_both(rating, BD_TRACKER_FITTED,
                             second_device ? TRACKER_AND_DEVICE_FACTOR : TRACKER_FACTOR);
    }
}

// Runs after the factors, so these pounds are not scaled by them.
void add_charges(RatingContext& rating) {
    if (is_comprehensive(rating) && rating.vehicle_value > COMPREHENSIVE_VALUE_CHARGE.included) {
        add_pounds_to_both(rating, BD_CAR_VALUE_ADJUSTMENT,
                           value_charge(rating, COMPREHENSIVE_VALUE_CHARGE));
    }
    if (is_third_party_fire_and_theft(rating))
        add_pounds_to_both(rating, BD_TPFT, value_charge(rating, FIRE_THEFT_CHARGE));
    if (!is_comprehensive(rating) && rating.windscreen == 'Y')
        add_pounds_to_both(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
}

// Shown as an option, and not charged.
void note_price_of_deleting_theft_excess(RatingContext& rating) {
    note_pounds(rating, BD_DELETE_FIRE_THEFT_XS,
                rating.area_number < 5 ? DELETE_THEFT_EXCESS_UP_TO_AREA_4
                                       : DELETE_THEFT_EXCESS_FROM_AREA_5);
}

bool may_protect_bonus(const RatingContext& rating) {
    if (rating.rating_age < 25 || rating.main_licence_type == 'P') return false;
    if (rating.young_driver && rating.youngest_driver_age < 21) return false;
    if (is_one_of(rating.class_of_use, "23")) return false;
    // Claims stop counting after 24 months, but the convictions are tested here without regard to
    // their age.
    return !any_claim(rating, within_months(24, is_fault_or_theft)) &&
           std::ranges::none_of(rating.conviction_records, offence_begins(UNPROTECTABLE_OFFENCES));
}

// Reads the excess before the young driver excess is added, so 50 is passed on when no earlier
// step left one.
void quote_protected_bonus(RatingContext& rating) {
    if (!offers_protected_bonus(rating)) return;
    if (!may_protect_bonus(rating)) return withdraw_protected_bonus(rating);
    offer_protected_bonus(rating, rating.protected_premium, 0,
                          rating.excess == 0 ? LEAST_PROTECTED_EXCESS : 0);
}

}  // namespace

// The voluntary excess follows the no-claims discount and so works on the discounted premium.
// Claims and convictions are looked at for loading only when incidents were declared.
void rate_warwick(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    choose_rating_age(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating), WHOLE_POUNDS);
    apply_no_claims_discount(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_occupations_and_young_drivers(rating);
    if (rating.incidents_declared > 0) warwick_conviction_loading(rating);
    apply_class_of_use(rating);
    apply_lady_driver_discount(rating);
    apply_theft_risk(rating);
    add_charges(rating);
    if (is_third_party_fire_and_theft(rating)) note_price_of_deleting_theft_excess(rating);

    quote_protected_bonus(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    endorse_unless_endorsed(rating, ENDORSEMENT_UNDECLARED_UNDER_25_EXCLUDED);
    store_scheme_result(rating);
}

}  // namespace warwick
