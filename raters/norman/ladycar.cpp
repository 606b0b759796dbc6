// LADYCAR 1: the standard premium, discounted for a woman of 21 to 34 who drives alone.
#include "raters/norman/common.hpp"
#include "raters/norman/norman.hpp"

namespace norman {
namespace {

// The checks run on without returning early; rate_norman_ladycar tests is_refused once they and
// the incident checks are done.
void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    refuse_if(rating, !is_insured_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.proposer_sex == 'M', STATUS_DECLINE_MALE_DRIVER);
    refuse_if(rating, age < 21 || age > 34, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.area_number >= 3 && rating.area_number <= 5, STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_licence_years < 3, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating,
              has_declined_occupation(rating) || first_occupation_class(rating).first() == 'C',
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.group_number > 9, STATUS_REFER_CAR_GROUP);
    check_car_and_residency(rating);
    // A value of exactly 3000 is still accepted.
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.vehicle_value > 3000,
              STATUS_REFER_VEHICLE_VALUE);
}

// One speeding conviction is allowed, and no other however old.
void norman_ladycar_check_incidents(RatingContext& rating) {
    stop_if(rating, any_claim(rating, within_months(60)), STATUS_REFER_CLAIMS);
    stop_if(rating, !has_nearly_clean_licence(rating), STATUS_REFER_CONVICTIONS);
}

void set_excess(RatingContext& rating) {
    // Set before the test of cover, so other kinds of cover keep the excess of the group's letter,
    // or 0 where there is none.
    rating.excess = group_letter_rate(rating, LADYCAR_GROUP_LETTER_EXCESS).value_or(0);
    if (!is_comprehensive(rating)) return;
    // Under 25 the fixed amount replaces the letter's excess, even a larger one. From 25 on the
    // larger of the letter's excess and the scheme's least applies.
    rating.excess = rating.main_driver_age < 25 ? LADYCAR_UNDER_25_EXCESS
                                                : std::max(rating.excess, LADYCAR_LEAST_EXCESS);
}

// Here 1A and 2A count only when no further mark follows.
int area_row(const RatingContext& rating) {
    const std::string_view code = area_code(rating);
    // sub_area_row looks only at the beginning of the code, so the length is tested first. "1A"
    // gets its own row, while "1A" with another character after it goes by the plain area number.
    const std::optional<int> row = code.size() == 2 ? sub_area_row(code) : std::nullopt;
    return row.value_or(plain_area_row(rating));
}

void set_base_premium(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int row = area_row(rating);
    // check_acceptance refused areas by number; this tests the grid row, which for 1A and 2A does
    // not come from that number.
    stop_if(rating, row > 3, STATUS_REFER_RATING_AREA);

    double premium =
        at_group(rating, grid_entry(rating, NORMAN_BASE_PREMIUM, row, NO_RATE_FOR_AREA));
    // The product is kept unrounded until start_premium. Rounding between the factors could move
    // the result by a pound.
    premium *= age_factor(rating, age);
    premium *= required_rate(rating, age, NORMAN_LADYCAR_AGE_DISCOUNTS, NO_RATE_FOR_DRIVER_AGE);
    premium *= car_age_factor(rating);
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

double introductory_ncd_percent(RatingContext& rating) {
    // The second character is compared by its place in the alphabet, so E and every later letter
    // lose the introductory bonus.
    if (char_at(rating.group_code, 1) >= 'E') return 0;
    // Somebody insured before can still count as a newcomer once 2 years have passed since then.
    if (rating.previous_insurance == 'Y' && rating.years_since_insured < 2) return 0;
    // The higher bonus starts at 30; at 29 the lower one applies.
    return grant_on_sight_of_licence(rating,
                                     rating.main_driver_age < 30 ? INTRO_NCD : HIGHER_INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, NORMAN_NCD_PERCENT, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, WHOLE_POUNDS);
}

}  // namespace

// Acceptance comes first, and a refused risk leaves before any premium is worked out. After that
// each step changes rating.premium in place, so their order is part of the tariff.
void rate_norman_ladycar(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (rating.incidents_declared > 0) norman_ladycar_check_incidents(rating);
    if (is_refused(rating)) return;

    set_excess(rating);
    set_base_premium(rating);
    if (rating.class_of_use == '1') apply_factor(rating, BD_CLASS_OF_USE, CLASS_1_FACTOR);
    apply_no_claims_discount(rating);
    // Protection is offered from age 30. It follows the class of use and the bonus because it
    // multiplies the premium that they leave. The cover factor below cannot be missed by it, as
    // that applies only to cover other than comprehensive.
    if (is_comprehensive(rating) && rating.main_driver_age > 29) {
        set_protected_bonus(rating, LADYCAR_PROTECTED_FACTOR, group_lacks_letter(rating, 'L'));
    }
    apply_cover_factor(rating);
    record_protected_bonus(rating);
    store_scheme_result(rating);
}

}  // namespace norman
