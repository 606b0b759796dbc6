// MOTOR POLICIES, the standard scheme. Its premium is never rounded.
#include "raters/mt/common.hpp"
#include "raters/mt/mt.hpp"

namespace mt {
namespace {

// SELECT, which is rated next, finds the code in place too.
void use_office_area(RatingContext& rating) {
    // This must run before set-up, which is given the same row of area codes.
    if (starts_with_any(rating.postcode, AREA_1_DISTRICTS) &&
        installation_is(rating, "mt_postcode_area_installations"))
        rating.area_codes[SETUP_ROW] = "1";
}

bool has_claim_or_conviction(const DriverRecord& driver) {
    return driver.has_claim == 'Y' || driver.has_conviction == 'Y';
}

void check_acceptance(RatingContext& rating) {
    const auto is_young_with_record = [](const DriverRecord& driver) {
        return driver.age < 25 && has_claim_or_conviction(driver);
    };
    const int age = rating.main_driver_age;
    // The group is read after set-up, so the tests below see the lower group that special terms
    // may give.
    const int group = rating.group_number;

    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.area_char == 'R', STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.vehicle_value < 500, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, age < 25 || age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.young_driver && any_additional_driver(rating, is_young_with_record),
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, age > 50 && main_driver_is_novice(rating), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.vehicle_value > 15'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    // Groups 5 and up need a main driver of at least 30 and no young driver. A group 5 car that
    // special terms have lowered to 4 escapes this test.
    refuse_if(rating, group > 4 && (age < 30 || rating.young_driver), STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.convictions_count > 2, STATUS_REFER_CONVICTIONS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    if (rating.incidents_declared > 0) mt_conviction_classes(rating);
    // This adds a note and does not refuse the risk.
    note_if(rating, rating.main_licence_type == 'P' && rating.main_licence_years > 2,
            STATUS_NOTE_UNDERWRITING);
    // The premium grid has seven group rows, so this keeps groups 0 and 8 or more from being
    // looked up in it.
    refuse_if(rating, group == 0 || group > 7, STATUS_REFER_CAR_GROUP);
}

void apply_class_of_use(RatingContext& rating, Terms terms) {
    const bool self_employed = rating.self_employed == 'Y';
    // This branch returns, so the class of use factors below are not added to it. A self-employed
    // driver in class 1 pays 1.3 and not 1.15.
    if (self_employed || first_occupation_class(rating).first() == 'B') {
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
        return apply_factor(rating, self_employed ? BD_SELF_EMPLOYED_MIN_USE_2 : BD_CLASS_OF_USE,
                            CLASS_2_FACTOR);
    }
    // Under special terms class 1 carries no load, while classes 2 and 3 are loaded under both
    // terms.
    if (rating.class_of_use == '1' && terms == Terms::STANDARD)
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_1_FACTOR);
    if (rating.class_of_use == '2') apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (rating.class_of_use == '3') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
}

void apply_young_driver_terms(RatingContext& rating) {
    if (!rating.young_driver) return;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD,
                 optional_factor(rating.youngest_driver_age, YOUNG_DRIVER_FACTORS));
}

// Gives INTRO_NCD to a driver with no earned bonus if every test is passed, and 0 at the first
// that fails. Other drivers are looked at when there are some, and one with under a year's
// licence, a claim or a conviction is enough to lose it.
double introductory_ncd_percent(const RatingContext& rating) {
    const auto is_unproven = [](const DriverRecord& driver) {
        return driver.licence_years < 1 || has_claim_or_conviction(driver);
    };
    if (rating.previous_insurance == 'Y' || rating.group_number > 5) return 0;
    if (has_learner(rating) || rating.main_licence_years < 3) return 0;
    if (rating.convictions_count > 0 || rating.young_driver) return 0;
    if (std::ranges::any_of(dated_claims(rating), within_months(36))) return 0;
    if (!is_insured_only(rating) && any_additional_driver(rating, is_unproven)) return 0;
    return INTRO_NCD;
}

// Special terms add a year to an earned bonus.
double ncd_percent(const RatingContext& rating, Terms terms) {
    const bool special = terms == Terms::SPECIAL;
    if (rating.ncd_years > 0) {
        // The extra year stops at 9, so three years are looked up as four, and nine stay nine.
        const int years = special ? std::min(rating.ncd_years + 1, 9) : rating.ncd_years;
        return rate_lookup(years, STANDARD_NCD_SCALE);
    }
    // This is reached with no earned years, and is tried before the introductory bonus because it
    // gives 50 and not 30.
    if (special && rating.company_car_experience == 'Y' && rating.company_car_years >= 3)
        return SPECIAL_TERMS_COMPANY_CAR_NCD;
    return introductory_ncd_percent(rating);
}

// The breakdown shows these two discounts without their minus sign.
void apply_driver_discount(RatingContext& rating) {
    const bool insured_or_spouse = is_insured_or_spouse_only(rating) &&
                                   rating.main_licence_type == 'F' && !rating.young_driver;
    // Either condition earns the same single discount. If both hold, the breakdown names the
    // insured or spouse one.
    const bool two_over_30 = is_for_named_drivers(rating, 2) && rating.youngest_driver_age >= 30;
    if (!insured_or_spouse && !two_over_30) return;

    // The factor is applied by hand because apply_factor would record the step itself, and this
    // one is to show as 17.5 without a sign.
    rating.premium *= RESTRICTED_DRIVING_FACTOR;
    record_step(rating, insured_or_spouse ? BD_DRIVER_DISCOUNT : BD_EXCL_DRIVERS_UNDER_30,
                -percent_change(RESTRICTED_DRIVING_FACTOR));
}

// Each driver must be from 30 to 59, both ages included, so one driver outside that range loses
// the offer for the whole policy.
bool may_protect_bonus(const Risk& risk) {
    return risk.ncd_years >= 4 && risk.incidents_declared == 0 &&
           !any_driver(risk, aged_under(30)) && !any_driver(risk, aged_over(59));
}

// The load for having no garage is the same with the bonus protected.
void finish_premiums(RatingContext& rating) {
    // The protected premium is worked out before the load is added, or the load would grow by
    // 1.125 as well. With a premium of 400 and an ungaraged car worth 6000 in area 5, the load is
    // 60, which gives 460 and 450 + 60 = 510.
    double protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    if (is_ungaraged_in_theft_area(rating)) {
        const double load = std::max(percent_of(rating.vehicle_value, NO_GARAGE_PERCENT_OF_VALUE),
                                     LEAST_NO_GARAGE_LOAD);
        rating.premium += load;
        protected_premium += load;
        record_step(rating, BD_NO_GARAGE, load);
    }
    if (may_protect_bonus(rating))
        offer_protected_bonus(rating, protected_premium, percent_change(PROTECTED_BONUS_FACTOR));
}

}  // namespace

void rate_mt_motor_policies(RatingContext& rating) {
    use_office_area(rating);
    const Terms terms = set_up_on_office_terms(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // This grid is by group and then by area, so at_group must be the inner call.
    start_premium(rating, at_area(rating, at_group(rating, MOTOR_POLICIES_GRID)));
    // Added before the factors, so they scale it too. Cars over 15,000 are already refused, which
    // limits it to 5 units, or 100 pounds.
    add_value_charge(rating, VALUE_CHARGE);
    // Special terms give this factor whatever the occupation.
    if (terms == Terms::SPECIAL || first_occupation_class(rating).first() == 'J')
        apply_factor(rating, BD_OCCUPATION, PREFERRED_OCCUPATION_FACTOR);
    apply_class_of_use(rating, terms);
    apply_young_driver_terms(rating);
    apply_ncd(rating, ncd_percent(rating, terms), NcdSign::NEGATIVE);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_driver_discount(rating);
    // Drivers of 25 to 29 are accepted but have no entry in the table, so the factor is optional.
    apply_factor(rating, BD_DRIVER_AGE, optional_factor(rating.main_driver_age, AGE_FACTORS));
    apply_car_age_discounts(rating, terms);
    finish_premiums(rating);
    store_scheme_result(rating);
}

}  // namespace mt
