/*
 * Prices a scheme by factors. Acceptance checks run first, and a refused risk leaves without a
 * premium. Then a base premium by cover, area, group and rating age is multiplied by one factor
 * after another, before the value charge, the no-claims discount and the young driver excess. The
 * rating record carries the result of each step to the next, so order matters: the rating age must
 * be chosen before the base premium is looked up, and the discount works on a premium that already
 * has its loadings.
 */
#include "raters/dominion/dominion.hpp"

#include <functional>

#include "raters/dominion/common.hpp"

namespace dominion {
namespace {

constexpr int SETUP_ROW = setup_row_of(74);

void require_clean_record(RatingContext& rating) {
    // A ban keeps a conviction counting whatever its age: one of 80 months ago with a ban is
    // unspent here, while one without a ban drops out at 60 months.
    const auto is_unspent = [](const Conviction& conviction) {
        return conviction.months_ago < 60 || conviction.ban_months > 0;
    };
    refuse_if(rating, any_claim(rating, within_months(36, is_fault)), STATUS_REFER_CLAIMS);
    refuse_if(rating, any_conviction(rating, is_unspent), STATUS_REFER_CONVICTIONS);
}

void require_experience(RatingContext& rating, const DriverRecord& driver, int age,
                        int licence_years) {
    refuse_if(rating, driver.age < age, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, driver.licence_years < licence_years, STATUS_REFER_LICENCE_YEARS);
}

void check_letters_a_b(RatingContext& rating) {
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        require_experience(rating, driver, 25, 2);
        // Letter A asks for more than B: a driver of 27 with 2 years of licence passes the line
        // above but not this one.
        if (group_has(rating, 'A')) require_experience(rating, driver, 30, 3);
    }
    require_clean_record(rating);
}

void check_letter_d(RatingContext& rating) {
    // Needs an outright 'N' to the anti-theft question as well as the lack of both other devices.
    // A blank answer does not make the car unsecured.
    const bool unsecured = security_answer(rating, Device::ANTI_THEFT_BS6803) == 'N' &&
                           has_neither_immobiliser_nor_alarm(rating);

    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, unsecured, STATUS_NO_APPROVED_SECURITY);
    for (const DriverRecord& driver : present_drivers(rating))
        require_experience(rating, driver, 30, 3);
    require_clean_record(rating);
}

void apply_group_letters(RatingContext& rating) {
    if (group_has(rating, 'A')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    refuse_if(rating, group_has(rating, 'C') && has_driver_under_25(rating),
              STATUS_REFER_DRIVER_AGE);
    if (group_has_any(rating, "AB")) check_letters_a_b(rating);
    if (group_has(rating, 'D')) check_letter_d(rating);
    // Sets the excess and does not add to it, so on comprehensive cover a lettered group without
    // an entry in the table ends with 0. Parts of the excess that are added must come after this
    // step.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
}

void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    // Either route is enough: class 'T', or an occupation code that begins with a listed prefix.
    // The code is put in capitals first because the prefixes are.
    const bool referred_when_young =
        occupation == 'T' ||
        starts_with_any(upper_case(rating.main_occupation), OCCUPATIONS_REFERRED_UNDER_25);

    refuse_if(rating, rating.main_driver_age < 25 && referred_when_young,
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation == 'A' && rating.class_of_use == '1', STATUS_REFER_OCCUPATION_USE);
    // There is one endorsement code, and the last write stays. A provisional driver under 25
    // replaces this one in check_young_drivers, which runs later.
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

void check_young_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 21 && driver.relation == 'O',
                  STATUS_REFER_ADDITIONAL_DRIVER);
        if (driver.age < 25 && is_provisional(driver))
            rating.endorsement_code = ENDORSEMENT_LEARNERS_ACCOMPANIED;
    }
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    if (group_is_lettered(rating)) apply_group_letters(rating);
    // The area note is given just to a risk that still stands at STATUS_QUOTED, so it cannot
    // replace a status that the group letters have set.
    if (rating.status == STATUS_QUOTED && is_third_party_fire_and_theft(rating) &&
        is_in_districts(rating, THEFT_DISTRICTS))
        rating.status = STATUS_NOTE_AREA;
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    check_occupation(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, age > 69, STATUS_REFER_DRIVER_AGE);
    // Comprehensive cover goes up to group 20, the other covers up to 14.
    refuse_if(rating, group > by_cover(rating, 20, 14), STATUS_REFER_CAR_GROUP);
    refuse_if(rating, age < 25 && allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    if (rating.incidents_declared > 0) dominion_conviction_classes(rating);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    check_young_drivers(rating);
    // A main driver of 22 may have group 3 at the highest, one of 27 group 5. From 30 on, the
    // limit by cover above is what counts.
    refuse_if(rating, (age < 23 && group > 3) || (age < 30 && group > 5),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if_over_value_limit(rating, 25'000, 5000);
}

void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    // With one family car the rating age stays the main driver's, and a young driver is charged
    // through young_driver_factor and the excess instead.
    if (rating.young_driver && rating.family_cars > 1) rate_on_youngest_driver(rating);
    // Comes last so that the limit holds whichever driver was chosen. A main driver of 52 on
    // comprehensive cover is then rated at 30, with a factor of 0.961 and not 0.671.
    if (is_firms_vehicle(rating)) rate_no_older_than(rating, FIRMS_VEHICLE_RATING_AGE);
}

const CoverRates& cover_rates(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_RATES, NON_COMPREHENSIVE_RATES);
}

void set_base_premium(RatingContext& rating) {
    const CoverRates& rates = cover_rates(rating);
    // Comprehensive cover in area B, group 5, at a rating age of 45 gives 608 x 1.2172 x 1.31 x
    // 0.742, about 719.35 before rounding to whole pounds.
    double premium = by_cover(rating, COMPREHENSIVE_BASE_PREMIUM, FIRE_THEFT_BASE_PREMIUM,
                              THIRD_PARTY_BASE_PREMIUM);
    // An area letter that the table lacks is rated at 1.0. A group or age that it lacks has no
    // such default, and required_rate gets a status to use for it.
    premium *= rate_lookup(rating.area_char, rates.area_factors, 1.0);
    premium *= required_rate(rating, rating.group_number, rates.group_factors, NO_RATE_FOR_GROUP);
    premium *= required_rate(rating, rating.rating_age, rates.age_factors, NO_RATE_FOR_DRIVER_AGE);
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

// The breakdown shows no running premium beside these factors.
void apply_noted_factor(RatingContext& rating, BreakdownCode code, double factor) {
    // Callers pass 1.0 to mean that nothing applies, so the exact comparison keeps an empty step
    // out of the breakdown.
    if (factor == 1.0) return;
    rating.premium *= factor;
    record_note(rating, code, percent_change(factor));
}

double driver_discount_factor(const RatingContext& rating) {
    const char restriction = rating.driving_restriction;
    // Groups with letter A or B get no driver discount, whatever the restriction.
    if (group_has_any(rating, "AB")) return 1.0;
    if (restriction == '1') {
        // For a woman proposer with a main driver under 25, the cover's own factor (0.725 on
        // comprehensive, 0.775 otherwise) takes the place of the usual 0.85.
        const bool young_lady = rating.proposer_sex == 'F' && rating.main_driver_age < 25;
        return young_lady ? cover_rates(rating).young_lady_factor : INSURED_ONLY_FACTOR;
    }
    // The youngest must be 26 or more, since 25 itself fails the test. Restriction 'S' gets the
    // same factor without any test of age or licence.
    const bool two_mature_drivers =
        restriction == '2' && rating.youngest_driver_age > 25 && !rating.other_provisional;
    return restriction == 'S' || two_mature_drivers ? TWO_DRIVERS_FACTOR : 1.0;
}

double car_age_factor(RatingContext& rating) {
    // Returns before the lookup, so a car older than the table goes is not turned down on third
    // party cover.
    if (is_third_party_only(rating)) return 1.0;
    return required_rate(rating, rating.car_age, CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE);
}

std::optional<double> occupation_discount_factor(const RatingContext& rating) {
    // The first match wins: an advanced driver in class 'J' gets 0.9 and not 0.9 x 0.95. An empty
    // result also tells apply_scheme_discount that its own discount is still open.
    if (first_occupation_class(rating).first() == 'J') return OCCUPATION_J_FACTOR;
    if (rating.advanced_driver == 'A') return ADVANCED_DRIVER_FACTOR;
    return std::nullopt;
}

std::optional<double> young_driver_factor(const Risk& risk) {
    // Depends on the young_driver flag and not on the age alone. With the flag set, a youngest
    // driver of 20 costs 1.5 on comprehensive cover and one of 22 costs 1.25.
    if (!risk.young_driver) return std::nullopt;
    const CoverRates& rates = cover_rates(risk);
    return risk.youngest_driver_age < 21 ? rates.driver_under_21_factor
                                         : rates.driver_under_25_factor;
}

void apply_scheme_discount(RatingContext& rating) {
    // The installation discount does not add to an occupation or advanced driver discount; having
    // either of those ends the matter here.
    if (occupation_discount_factor(rating)) return;
    if (rating.settings.matches_code("dominion_discount_installations", rating.install_code,
                                     Settings::Case::IGNORED)) {
        apply_factor(rating, BD_SCHEME, SCHEME_DISCOUNT_FACTOR);
    }
}

void apply_class_of_use(RatingContext& rating) {
    if (rating.class_of_use == '3') return apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    if (rating.class_of_use == '2') return apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (!is_one_of(rating.class_of_use, "XS1")) return;

    const bool for_occupation = first_occupation_class(rating).first() == 'B';
    const bool for_firm = is_firms_vehicle(rating);
    if (for_occupation) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    // Both reasons together are charged twice, and shown once.
    if (for_occupation && for_firm) rating.premium *= CLASS_2_FACTOR;
    // With both reasons the premium ends at 1.3 x 1.3, or 1.69 times what it was.
    if (for_occupation || for_firm) apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
}

double introductory_ncd_percent(const Risk& risk) {
    if (is_firms_vehicle(risk) || risk.young_driver || allows_any_driver(risk)) return 0;
    if (has_third_driver(risk) || any_driver(risk, lacks_year_of_full_licence)) return 0;
    if (any_claim(risk, within_months(36, is_fault_or_theft))) return 0;
    // The one kind of conviction allowed in the last 60 months is ordinary speeding, and the next
    // line allows no more than one of those.
    if (any_conviction(risk, within_months(60, std::not_fn(is_ordinary_speeding)))) return 0;
    if (count_convictions(risk, within_months(60)) > 1) return 0;
    return risk.main_driver_age < 25 ? INTRO_NCD_UNDER_25 : INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    // Must be kept before the discount is taken, because the protected bonus is a share of the
    // gross premium: 500 gross gives 220.
    const double gross = rating.premium;
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, WHOLE_POUNDS);
    if (rating.ncd_years >= 4 && rating.main_driver_age >= 25)
        offer_protected_bonus(rating, round_to_step(gross * PROTECTED_SHARE_OF_GROSS, WHOLE_POUNDS),
                              0);
}

}  // namespace

void rate_dominion(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    choose_rating_age(rating);
    set_base_premium(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_noted_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_noted_factor(rating, BD_CAR_AGE, car_age_factor(rating));
    apply_factor(rating, BD_OCCUPATION, occupation_discount_factor(rating));
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD, young_driver_factor(rating));
    apply_scheme_discount(rating);
    apply_class_of_use(rating);
    // This is apart from occupation_discount_factor, so an advanced driver in class 'X' takes both
    // factors, 0.95 x 1.3 = 1.235.
    if (first_occupation_class(rating).first() == 'X')
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_X_FACTOR);
    if (is_comprehensive(rating)) add_value_charge(rating, COMPREHENSIVE_VALUE_CHARGE);
    if (is_third_party_fire_and_theft(rating)) add_value_charge(rating, FIRE_THEFT_VALUE_CHARGE);
    apply_no_claims_discount(rating);
    // Takes the main driver's true age, since the rating age may by now be the youngest driver's
    // or limited to 30.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    store_scheme_result(rating);
}

}  // namespace dominion
