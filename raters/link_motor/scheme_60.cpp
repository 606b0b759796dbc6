// SCHEME 60: named drivers, rated on the youngest of them and loaded for each of the others.
#include "raters/link_motor/common.hpp"
#include "raters/link_motor/link_motor.hpp"

namespace link_motor {
namespace {

// Holds each driver present, the main driver included, to the same limits. The caller passes the
// status for being too young because the group letters report it differently: C as a driver age, E
// as a bonus level.
void check_every_driver(RatingContext& rating, int least_age, SchemeStatus too_young,
                        int least_licence_years) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, too_young);
        refuse_if(rating, driver.licence_years < least_licence_years, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// Called only for a lettered group. The letters are tested independently, so a group with several
// letters must meet the terms of each.
void check_group_letters(RatingContext& rating) {
    set_group_letter_terms(rating);
    refuse_if(rating, group_has(rating, 'Y') && is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, group_has(rating, 'A') && any_driver(rating, aged_under(19)),
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, group_has(rating, 'B') && any_driver(rating, aged_under(21)),
              STATUS_REFER_ADDITIONAL_DRIVER);
    if (group_has(rating, 'C')) check_every_driver(rating, 25, STATUS_REFER_DRIVER_AGE, 1);
    if (group_has(rating, 'E')) {
        refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
        check_every_driver(rating, 30, STATUS_REFER_NCD_LEVEL, 2);
    }
}

void check_drivers(RatingContext& rating) {
    // The bounds are inclusive and compare single characters, so areas C and R both fall outside.
    const bool area_d_to_q = rating.area_char >= 'D' && rating.area_char <= 'Q';
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating,
                  driver.occupation.starts_with(OCCUPATION_DECLINED_FROM_AREA_D) && area_d_to_q,
                  STATUS_DECLINE_OCCUPATION);
        // Applies to the main driver as well as to the others, in spite of the status it gives.
        refuse_if(rating, is_male(driver) && driver.age < 25, STATUS_REFER_ADDITIONAL_DRIVER);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void check_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);

    check_occupation_age_and_terms(rating);
    // Class S is refused whatever the use, and class T only for business use.
    refuse_if(rating, occupation.holds('S') || (occupation.holds('T') && is_business_use(rating)),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation.holds('E') && rating.class_of_use == '1',
              STATUS_REFER_OCCUPATION_USE);
    // Open-ended, unlike the D to Q range in check_drivers: an area letter after Q is refused here
    // too.
    refuse_if(rating, occupation.holds('F') && rating.area_char >= 'D',
              STATUS_REFER_OCCUPATION_USE);
}

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    if (group_is_lettered(rating)) check_group_letters(rating);
    check_drivers(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    check_occupation(rating);
    // A high rated area is accepted only with comprehensive cover and a main driver of at least
    // 36.
    refuse_if(rating, is_high_rated_area(rating) && (!is_comprehensive(rating) || age <= 35),
              STATUS_REFER_RATING_AREA);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.proposer_sex == 'M' && age < 20, STATUS_DECLINE_MALE_DRIVER);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.main_licence_type == 'P' && age > 49, STATUS_REFER_LICENCE_TYPE);
    refuse_if_over_value_limit(rating, 20'000, 2500, ThirdPartyOnly::UNLIMITED);
    // The comprehensive age factors begin at 25, so this check also keeps younger rating ages away
    // from a table with no entry for them.
    refuse_if(rating, is_comprehensive(rating) && has_driver_under_25(rating),
              STATUS_REFER_AGE_COVER);
    refuse_if(rating, is_van(rating) && first_occupation_class(rating).first() == 'F',
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // The limits tighten by group: from 12 no driver may be under 25, from 16 the main and the
    // youngest driver must both be at least 30, and from 19 the car is refused. In group 16 a main
    // driver of 40 with another of 28 is refused for the additional driver.
    refuse_if(rating, group > 11 && has_driver_under_25(rating), STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, group > 15 && age < 30, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, group > 15 && rating.youngest_driver_age < 30,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, group > 18, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

// Gives the slot of the driver who is not loaded for as an additional one.
int choose_rated_driver(RatingContext& rating) {
    // Slot 0 stands for the main driver, who stays the rated one unless the youngest driver takes
    // over below.
    int slot = 0;
    rate_on_main_driver(rating);
    if (!is_insured_only(rating) && rate_on_youngest_driver(rating)) {
        record_note(rating, BD_HIGHEST_RATED_DRIVER);
        // Finds the first driver whose age equals the rating age just set. This must happen before
        // the years for a woman are added, or the search would look for an age that may belong to
        // nobody and dereference the end of the range.
        slot = std::ranges::find(rating.drivers, rating.rating_age, &DriverRecord::age)->slot;
    }
    // Depends on the proposer's sex even when another driver is the rated one.
    if (rating.proposer_sex == 'F') rating.rating_age += YEARS_ADDED_FOR_A_WOMAN;
    return slot;
}

// Needs the final rating age from choose_rated_driver. With fire and theft cover, a rating age of
// 24 and a grid factor of 1, the premium starts at 264 * 1.5 = 396.
void set_base_premium(RatingContext& rating) {
    const double grid_factor =
        area_and_group_factor(rating, by_cover(rating, LINK_COMP_GRID, LINK_NON_COMP_GRID));
    const double age_factor =
        required_rate(rating, rating.rating_age,
                      by_cover(rating, COMPREHENSIVE_AGE_FACTORS, OTHER_COVER_AGE_FACTORS),
                      NO_RATE_FOR_DRIVER_AGE);
    const double premium = for_cover(rating, BASE_PREMIUMS) * grid_factor * age_factor;
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

void apply_scheme_rate(RatingContext& rating) {
    if (installation_is(rating, "link_reduced_rate_installation")) {
        apply_factor(rating, BD_SCHEME, REDUCED_RATE_FACTOR, WHOLE_POUNDS);
    } else if (is_broker_group_office(rating)) {
        apply_factor(rating, BD_BROKER_SCHEME_DISCOUNT, SCHEME_FACTOR, WHOLE_POUNDS);
        rating.restriction_code = RESTRICTION_SPECIAL_RATE;
    } else {
        apply_factor(rating, BD_SCHEME, SCHEME_FACTOR, WHOLE_POUNDS);
    }
}

void apply_spouse_discount(RatingContext& rating) {
    if (is_insured_and_spouse(rating) && !has_driver_under_25(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, INSURED_AND_SPOUSE_FACTOR);
}

void apply_class_of_use(RatingContext& rating) {
    if (rating.class_of_use == '2') apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (rating.class_of_use == '3') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
}

void apply_additional_drivers(RatingContext& rating, int rated_slot) {
    if (is_insured_only(rating)) return;
    const RateTable loadings =
        is_insured_and_spouse(rating) ? SPOUSE_LOADINGS : NAMED_DRIVER_LOADINGS;
    // Percentages are summed and applied once. Two loaded drivers of 21 and 40 on the named driver
    // scale give 50 + 5, a factor of 1.55, where compounding would give 1.575.
    double percent = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Skips the driver already priced through the rating age. When a named driver of 28 is the
        // rated one, a main driver of 45 is loaded instead, at 5 percent.
        if (driver.slot != rated_slot) percent += rate_lookup(driver.age, loadings);
    }
    if (percent > 0) apply_factor(rating, BD_ADDITIONAL_DRIVERS, 1 + percent / 100);
}

void apply_mature_driver_discount(RatingContext& rating) {
    if (!is_insured_or_spouse_only(rating) || rating.other_provisional) return;
    if (lacks_year_of_full_licence(main_driver_of(rating))) return;
    // The younger of the two sets the discount: ages 52 and 44 earn 0.9 and not 0.8.
    const int age = std::min(rating.main_driver_age, rating.youngest_driver_age);
    apply_factor(rating, BD_MATURE_DRIVER, optional_factor(age, MATURE_DRIVER_FACTORS));
}

bool earns_second_car_bonus(const Risk& risk) {
    return risk.second_car == 'Y' && risk.current_insurer.starts_with("LINK") &&
           risk.main_licence_type == 'F' && !risk.other_provisional && risk.claims_count == 0 &&
           has_nearly_clean_licence(risk);
}

// Passed to the kit as the source of the introductory percentage. More than one speeding
// conviction gives nothing, and the second car bonus is considered only once an ordinary
// introductory bonus has been granted.
double introductory_ncd_percent(RatingContext& rating) {
    if (count_convictions(rating, is_speeding) > 1) return 0;
    const double percent = grant_introductory_ncd(rating);
    if (percent == 0 || !earns_second_car_bonus(rating)) return percent;

    grant_second_car_bonus(rating);
    // The first car's years replace the introductory figure: two years on that car give 45
    // percent.
    return rate_lookup(rating.first_car_ncd, NCD_SCALE);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::POSITIVE);
    round_premium(rating, WHOLE_POUNDS);
}

// Says whether the risk is a loaded one.
bool apply_risk_loadings(RatingContext& rating) {
    const std::optional<double> for_occupation = occupation_factor(rating, OCCUPATION_FACTORS);
    apply_factor(rating, BD_OCCUPATION, for_occupation);
    // Kept in a variable of its own so that the points are always worked out. Called inside the
    // return expression, it would be skipped whenever an occupation factor was found.
    const bool bad_record = link_conviction_points(rating);
    // The optional counts as true when it holds a factor, whatever the factor's value.
    return for_occupation || bad_record;
}

void apply_vehicle_terms(RatingContext& rating) {
    if (rating.main_driver_age < 27 && rating.group_number >= 8)
        apply_factor(rating, BD_GROUP_VEHICLE_TERMS, UNDER_27_HIGH_GROUP_FACTOR);
    apply_letter_z_terms(rating);
    apply_left_hand_drive_loading(rating);
    if (is_high_rated_area(rating) && rating.garaged != 'Y') {
        // A flat sum, added after the factors above so that none of them multiplies it.
        const double charge =
            round_to_step(rating.vehicle_value / CAR_VALUE_PER_NO_GARAGE_POUND, WHOLE_POUNDS);
        add_pounds(rating, BD_GARAGE, std::max(charge, LEAST_NO_GARAGE_CHARGE));
    }
}

bool cannot_protect_bonus(const DriverRecord& driver) {
    return driver.age < 30 || driver.age > 65 || driver.licence_years < 3 || is_provisional(driver);
}

// Protection needs comprehensive cover, at least four years of bonus and class X, S or 1. One
// driver outside 30 to 65, with under three years' licence or a provisional one, rules it out for
// the policy, as does a fault claim within 24 months.
void quote_protected_bonus(RatingContext& rating) {
    if (!is_comprehensive(rating) || rating.ncd_years < 4 || !is_one_of(rating.class_of_use, "XS1"))
        return;
    if (any_driver(rating, cannot_protect_bonus) || any_claim(rating, within_months(24, is_fault)))
        return;
    offer_protected_bonus_at_factor(rating, PROTECTED_BONUS_FACTOR, PROTECTED_BONUS_EXCESS);
}

}  // namespace

// The rated slot and the loaded flag carry results between steps: the slot keeps the rated driver
// from being loaded twice, and the flag withholds the protected bonus from a risk with an
// occupation or conviction loading.
void rate_link_scheme_60(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const int rated_slot = choose_rated_driver(rating);
    set_base_premium(rating);
    apply_scheme_rate(rating);
    apply_spouse_discount(rating);
    apply_comprehensive_discounts(rating);
    apply_class_of_use(rating);
    apply_additional_drivers(rating, rated_slot);
    apply_mature_driver_discount(rating);
    apply_no_claims_discount(rating);
    const bool loaded = apply_risk_loadings(rating);
    apply_vehicle_terms(rating);
    round_to_minimum_premium(rating);

    // Follows the minimum premium, so the protected quote starts from the final ordinary premium.
    if (!loaded) quote_protected_bonus(rating);
    // Placed after the protected quote so that the 100 pounds reach the excess of both premiums.
    if (is_comprehensive(rating) && main_driver_is_novice(rating))
        add_excess_to_both(rating, NOVICE_EXCESS);
    store_scheme_result(rating);
}

}  // namespace link_motor
