/*
 * Turns one motor risk into a premium by multiplying a base figure by a chain of factors, with the
 * shared RatingContext carrying the running premium, excess and status from step to step. A
 * refusal at the acceptance stage ends the rating before a premium is set. The order of steps
 * matters, because some of them round to whole pounds and the protected bonus is quoted from the
 * premium and excess as they stand at that point.
 */
#include "raters/folgate/folgate.hpp"

#include "raters/folgate/underwriting.hpp"

namespace folgate {
namespace {

constexpr int SETUP_ROW = setup_row_of(92);

// The breakdown shows whole pounds, but the premium keeps its pence.
void set_base_premium(RatingContext& rating) {
    // Comprehensive cover in area 2 with a group 5 car gives 538 x 1.0 x 1.0 x 1.27, and the
    // premium carries on as 683.26.
    const RateTable group_factors =
        by_cover(rating, COMPREHENSIVE_GROUP_FACTORS, OTHER_COVER_GROUP_FACTORS);
    rating.premium = BASE_PREMIUM * by_cover(rating, 1.0, FIRE_THEFT_FACTOR, THIRD_PARTY_FACTOR);
    rating.premium *= required_rate(rating, rating.area_number, AREA_FACTORS, NO_RATE_FOR_AREA);
    rating.premium *= required_rate(rating, rating.group_number, group_factors, NO_RATE_FOR_GROUP);
    add_breakdown_step(rating, BD_BASE_PREMIUM, 0, round_to_step(rating.premium, WHOLE_POUNDS));
}

void apply_driver_age(RatingContext& rating) {
    // The proposer's sex picks the table, but the main driver's age is the key into it. At 24 the
    // male table gives 1.52 and the female one 1.27.
    const RateTable factors = rating.proposer_sex == 'M' ? MALE_AGE_FACTORS : FEMALE_AGE_FACTORS;
    apply_factor(rating, BD_DRIVER_AGE,
                 required_rate(rating, rating.main_driver_age, factors, NO_RATE_FOR_DRIVER_AGE));
}

// The first car must be insured with FOLGATE too.
double second_car_ncd(const RatingContext& rating) {
    // One such driver on the policy is enough to lose the second-car bonus.
    const auto is_unproven = [](const DriverRecord& driver) {
        return driver.age < 30 || driver.licence_years < 4 || lacks_full_licence(driver);
    };
    if (rating.second_car != 'Y' || !rating.current_insurer.starts_with("FOL")) return 0;
    if (!is_insured_or_spouse_only(rating) || rating.group_number > 10) return 0;
    if (any_driver(rating, is_unproven)) return 0;
    return rate_lookup(rating.first_car_ncd, STANDARD_NCD_SCALE);
}

// Returns 0 when no introductory bonus is due. The record and the class of use can rule out both
// kinds of bonus. The second-car bonus is tried first, as it needs neither comprehensive cover nor
// a plain low group, and it leaves its own status behind.
double introductory_ncd_percent(RatingContext& rating) {
    const auto tells_against = [](const Claim& claim) {
        return may_be_fault(claim) && is_not_windscreen(claim);
    };
    if (any_claim(rating, within_months(59, tells_against))) return 0;
    if (any_conviction(rating, within_months(60, is_not_speeding))) return 0;
    if (is_one_of(rating.class_of_use, "23")) return 0;

    if (const double percent = second_car_ncd(rating); percent > 0) {
        rating.status = STATUS_NCD_SECOND_CAR_INTRO;
        return percent;
    }
    if (has_learner(rating) || rating.main_licence_years < 1 || has_driver_under_25(rating))
        return 0;
    // A proposer who was never insured passes, and so does one whose last insurance ended five or
    // more years ago.
    if (rating.previous_insurance == 'Y' && rating.years_since_insured < 5) return 0;
    if (!is_plain_low_group(rating) || !is_comprehensive(rating)) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

void apply_driver_discount(RatingContext& rating) {
    if (is_insured_or_spouse_only(rating) && !has_learner(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, INSURED_OR_SPOUSE_FACTOR);
}

// An occupation's loading comes on top of that for the declared use.
void apply_class_of_use(RatingContext& rating) {
    // The three tests are independent, so loadings can stack: use 2 with occupation Z takes 1.25
    // and then 1.5. Occupation Y with use 2 is loaded by 1.25 just once, since both conditions
    // share one test.
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;

    if (is_social_use(rating) && occupation != 'X')
        apply_factor(rating, BD_CLASS_OF_USE, SOCIAL_USE_FACTOR);
    if (use == '2' || (occupation == 'Y' && is_one_of(use, "1S")))
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (use == '3' || occupation == 'Z') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
}

void apply_car_age_discount(RatingContext& rating) {
    const double share = rate_lookup(
        rating.car_age, by_cover(rating, COMPREHENSIVE_CAR_AGE_SHARES, OTHER_COVER_CAR_AGE_SHARES));
    if (share == 0) return;
    // The discount is rounded, not the premium that remains. A ten-year-old car on comprehensive
    // cover at 400 loses 40, and the breakdown records -10.
    rating.premium -= round_to_step(rating.premium * share, WHOLE_POUNDS);
    record_step(rating, BD_CAR_AGE, -(share * 100));
}

void apply_no_garage_terms(RatingContext& rating) {
    if (rating.garaged == 'Y' || rating.area_char <= 'D') return;
    if (rating.area_char < 'J' && !is_in_districts(rating, FOLGATE_NO_GARAGE_POSTCODES)) return;
    rating.excess += NO_GARAGE_EXCESS;
    apply_factor(rating, BD_GARAGE, NO_GARAGE_FACTOR);
}

void quote_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 4 || rating.main_driver_age < 25 || any_claim(rating, within_months(12)))
        return;
    if (is_comprehensive(rating)) {
        rating.protected_premium = rating.premium;
        rating.protected_excess = rating.excess + PROTECTED_EXTRA_EXCESS;
        return;
    }
    // The minimum charge takes over below a premium of 100. At 80 the share would be 16, so 20 is
    // charged and the protected premium is 100.
    const double charge =
        std::max(rating.premium * PROTECTED_BONUS_SHARE, LEAST_PROTECTED_BONUS_CHARGE);
    rating.protected_premium = round_to_step(rating.premium + charge, WHOLE_POUNDS);
    add_breakdown_step(rating, BD_PROTECTED_BONUS, PROTECTED_BONUS_SHARE * 100,
                       rating.protected_premium);
}

void add_driver_excess(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    // From 25 upwards a novice pays the novice excess in place of the age band's: at 27 that is
    // 100 instead of 25. Drivers of 21 to 24 get 100 from the table either way.
    const bool novice = rating.main_driver_age >= 25 && main_driver_is_novice(rating);
    add_excess_to_both(rating, novice ? NOVICE_EXCESS
                                      : rate_lookup(rating.main_driver_age, YOUNG_DRIVER_EXCESSES));
}

}  // namespace

void rate_folgate(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;
    if (first_occupation_class(rating).first() == 'C')
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;

    set_base_premium(rating);
    apply_driver_age(rating);
    apply_no_claims_discount(rating);
    apply_driver_discount(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    // Rounding here means that the use, car age and garage steps start from whole pounds. Moving
    // it changes the final premium.
    round_premium(rating, WHOLE_POUNDS);
    apply_class_of_use(rating);
    apply_car_age_discount(rating);
    apply_no_garage_terms(rating);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    // This step can still stop the rating, although part of the premium is already worked out.
    if (rating.incidents_declared > 0) folgate_claims_convictions(rating);
    // The load is a share, so 1 is added to make a factor: 0.5 becomes 1.5, and a load of 0
    // becomes a neutral 1.
    apply_factor_unless_one(rating, BD_GROUP_VEHICLE_TERMS, 1 + group_terms_load(rating));
    apply_rounding(rating, WHOLE_POUNDS);

    // Copies the premium and excess as they now stand, so it has to follow the steps above that
    // change them. The windscreen charge and driver excess come later and therefore use helpers
    // that add to both quotes.
    quote_protected_bonus(rating);
    if (!is_comprehensive(rating) && rating.windscreen == 'Y')
        add_pounds_to_both(rating, BD_WINDSCREEN,
                           rate_lookup(rating.group_number, WINDSCREEN_CHARGES));
    add_driver_excess(rating);
    store_scheme_result(rating);
}

}  // namespace folgate
