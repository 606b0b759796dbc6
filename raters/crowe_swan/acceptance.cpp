/*
 * Runs a risk through the scheme's rules, leaving refusals, the rated car group and the excess in
 * the one shared RatingContext. check_acceptance rates on the main driver first, then settles the
 * car group, because the general rules read the group and add to the excess that this leaves. Only
 * a risk not refused by then goes on to the rules for PEN and for main drivers over 70.
 * IS_RATE_SET_B chooses last month's form of a rule wherever the two months differ.
 */
#include "raters/crowe_swan/acceptance.hpp"

#include "raters/crowe_swan/driving_record.hpp"
#include "raters/crowe_swan/rates.hpp"

namespace crowe_swan {
namespace {

auto count_additional_drivers_under_25(const Risk& risk) {
    return std::ranges::count_if(additional_drivers(risk), aged_under(25));
}

// One additional driver under 25 is accepted and a second is refused. The lower limit for drivers
// under 21 is not applied here but in check_under_21_group, after a starred car has dropped a
// group.
void check_young_drivers_a(RatingContext& rating) {
    if (rate_on_youngest_driver(rating)) record_note(rating, BD_HIGHEST_RATED_DRIVER);
    refuse_if(rating, rating.group_number > TOP_GROUP_UNDER_25, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, count_additional_drivers_under_25(rating) > 1,
              STATUS_REFER_ADDITIONAL_DRIVER);
}

// Last month a driver of 21 to 24 was rated on only when they drove frequently.
void check_young_drivers_b(RatingContext& rating) {
    // A driver of 20 qualifies whatever the frequency, while one of 22 qualifies only with
    // frequency F, since 22 is below 25 but not below 21.
    rate_on_youngest_additional_driver(rating, [](const DriverRecord& driver) {
        return driver.age < (driver.use_frequency == 'F' ? 25 : 21);
    });
    // The under-21 limit is applied here, before check_car_group lowers a starred car, so a car
    // one group over the limit is refused even if it would then drop to it.
    const int top_group = rating.youngest_driver_age < 21 ? TOP_GROUP_UNDER_21 : TOP_GROUP_UNDER_25;
    refuse_if(rating, count_additional_drivers_under_25(rating) > 2,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.group_number > top_group, STATUS_REFER_DRIVER_AGE);
}

void check_young_drivers(RatingContext& rating) {
    if (IS_RATE_SET_B) return check_young_drivers_b(rating);
    check_young_drivers_a(rating);
}

// This month a driver under 21 is held to the lowest groups once the group is settled.
void check_under_21_group(RatingContext& rating) {
    if (IS_RATE_SET_B) return;
    // Looks at the named drivers as well as the rating age, so a young named driver brings in the
    // limit even when the rating age is 21 or more.
    const bool under_21 = rating.rating_age < 21 || has_named_driver_under(rating, 21);
    refuse_if(rating, under_21 && rating.group_number > TOP_GROUP_UNDER_21,
              STATUS_REFER_DRIVER_AGE);
}

// Last month third party only took the group's excess too.
bool takes_group_excess(const Risk& risk) {
    return IS_RATE_SET_B || !is_third_party_only(risk);
}

// Reached only above TOP_GROUP_UNDER_25, and tests each driver present, not just the one rated on.
// A driver of 27 is old enough here up to TOP_GROUP_UNDER_30 and too young above it.
void check_high_group(RatingContext& rating) {
    const bool highest = rating.group_number > TOP_GROUP_UNDER_30;
    const int least_age = highest ? 30 : 25;
    const int least_licence_years = highest ? TOP_GROUPS_LICENCE_YEARS : 1;

    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < least_licence_years, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
    }
    // The excess is assigned, not added to, so this must run before anything that adds to it, such
    // as check_disabilities.
    if (takes_group_excess(rating))
        rating.excess = rate_lookup(rating.group_number, GROUP_EXCESSES);
}

void check_group_letters(RatingContext& rating) {
    // A group with no rate in the table gives an empty optional and so has no age test. The table
    // holds doubles, hence the cast to whole years.
    if (const std::optional<double> least_age = group_letter_rate(rating, GROUP_LETTER_LEAST_AGES))
        refuse_if(rating, any_driver(rating, aged_under(static_cast<int>(*least_age))),
                  STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, group_has(rating, 'I') && !is_fitted(rating, Device::IMMOBILISER),
              STATUS_NO_IMMOBILISER);
    refuse_if(rating, group_has(rating, 'N'), STATUS_REFER_CAR_GROUP);
    // A letter's excess replaces the one check_high_group set from the group number; without a
    // rate for the letters that one stands.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(rating.excess);
}

// The order matters, as each step works on the group number left by the one before. A starred car
// without comprehensive cover that starts one group above TOP_GROUP_UNDER_25 drops to that limit
// and so skips check_high_group. Group 1 is never lowered, which keeps the number from reaching 0.
void check_car_group(RatingContext& rating) {
    if (rating.young_driver) check_young_drivers(rating);

    // A starred car is a group lower when its own damage is not covered.
    if (!is_comprehensive(rating) && rating.group_number > 1 && group_has(rating, '*'))
        --rating.group_number;

    check_under_21_group(rating);
    if (rating.group_number > TOP_GROUP_UNDER_25) check_high_group(rating);
    if (rating.group_code.size() > 1) check_group_letters(rating);
}

void check_disabilities(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.disability == 0) continue;
        // The table is also the list of disabilities that can be accepted: a code missing from it
        // gives no value and is refused. That test comes first so that an empty optional is never
        // read.
        const std::optional<double> years_needed =
            find_rate(driver.disability, DISABILITY_YEARS_NEEDED);
        refuse_if(rating, !years_needed || driver.disability_years < *years_needed,
                  STATUS_DECLINE_DISABILITY);
        // Added once for each driver concerned, so two drivers with 2 years each add the excess
        // twice. At 3 years nothing is added.
        if (driver.disability_years < 3 &&
            number_in_list(driver.disability, DISABILITIES_WITH_EXCESS))
            rating.excess += DISABILITY_EXCESS;
    }
}

// A provisional licence is accepted up to age 50 and up to 3 years held; passing either limit is
// enough to refuse.
bool has_unacceptable_licence(const DriverRecord& driver) {
    return has_non_uk_licence(driver) ||
           (is_provisional(driver) && (driver.age > 50 || driver.licence_years > 3));
}

void check_main_driver_under_21(RatingContext& rating) {
    // A novice of 17 is left out here; a main driver of that age is refused by
    // check_general_rules.
    const auto is_adult_novice = [](const DriverRecord& driver) {
        return driver.age >= 18 && is_novice(driver);
    };
    refuse_if(rating, rating.vehicle_value > 5000 || crowe_swan_conviction_check(rating),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, any_driver(rating, is_adult_novice), STATUS_REFER_LICENCE_TYPE);
}

// Compares area letters, so E and every later letter need a garage. The exemption looks at the
// first letter of the postcode alone.
bool needs_garage(const RatingContext& rating) {
    return rating.area_char >= 'E' && !rating.postcode.starts_with('G');
}

// Last month a young driver was held to the first four groups as well.
bool is_above_young_drivers_groups(const RatingContext& rating) {
    return IS_RATE_SET_B && rating.group_number > 4;
}

bool is_too_much_car_for_young_driver(const RatingContext& rating) {
    return rating.vehicle_value > 5000 || is_above_young_drivers_groups(rating);
}

// Runs after check_car_group, so the group copied here is the settled one. The age is the main
// driver's own, not the rating age, which may have moved to a younger driver.
void check_general_rules(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    if (rating.disabled_driver) check_disabilities(rating);
    refuse_if(rating, any_driver(rating, has_unacceptable_licence), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, group > TOP_GROUP, STATUS_REFER_CAR_GROUP);
    if (age < 21) check_main_driver_under_21(rating);
    refuse_if(rating, age > 90 || rating.youngest_driver_age > 70, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.garaged != 'Y' && needs_garage(rating), STATUS_REFER_NO_GARAGE);
    refuse_if_over_value_limit(rating, 15'000, 3000);
    // The record is examined here only when an incident is declared; check_main_driver_under_21
    // examines it regardless.
    if (rating.incidents_declared > 0 && (rating.rating_age < 30 || rating.young_driver))
        refuse_if(rating, crowe_swan_conviction_check(rating), STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, occupation == 'T' && rating.class_of_use != '2', STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, age < 21 && is_one_of(occupation, "VWXYZ"), STATUS_DECLINE_OCCUPATION);
    // Repeats the group limits on the main driver's own age, so they hold even when the car was
    // rated on somebody else.
    refuse_if(rating,
              (age < 21 && group > TOP_GROUP_UNDER_21) || (age < 25 && group > TOP_GROUP_UNDER_25),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, age == 17, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.young_driver && is_too_much_car_for_young_driver(rating),
              STATUS_REFER_AGE_CAR_GROUP);
}

// A woman and up to two more drivers, of whom only her father may be a man.
void check_pen(RatingContext& rating) {
    const auto is_barred_man = [](const DriverRecord& driver) {
        return is_male(driver) && driver.relation != 'P';
    };
    const int age = rating.main_driver_age;

    stop_if(rating, rating.proposer_sex == 'M', STATUS_DECLINE_MALE_DRIVER);
    refuse_if(rating, age < 21 || age > 69, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, has_named_driver_under(rating, 25), STATUS_REFER_ADDITIONAL_DRIVER);
    // Restrictions A, S, 4 and 5 are ruled out here, which lets driver_discount_factor treat
    // whatever is not 1 as named drivers for PEN.
    stop_if(rating, is_one_of(rating.driving_restriction, "AS45"), STATUS_REFER_NUMBER_OF_DRIVERS);
    // Both slots are read for restriction 2 as well as 3, so a slot without a driver must not read
    // as male.
    stop_if(rating,
            is_one_of(rating.driving_restriction, "23") &&
                (is_barred_man(rating.drivers[1]) || is_barred_man(rating.drivers[2])),
            STATUS_DECLINE_MALE_DRIVER);
}

// Applies from 71. The area number is the one from the set-up, since set_base_premium changes it
// only later.
void check_main_driver_over_70(RatingContext& rating) {
    refuse_if(rating, rating.area_number > 4, STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.group_number > TOP_GROUP_OVER_70, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.main_licence_type != 'F' || rating.other_provisional,
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_licence_years < 2, STATUS_REFER_LICENCE_YEARS);
}

}  // namespace

// Refusals from the last two checks do not end this function early, so the caller has to ask
// is_refused again before pricing.
void check_acceptance(RatingContext& rating, Variant variant) {
    rate_on_main_driver(rating);
    check_car_group(rating);
    check_general_rules(rating);
    if (is_refused(rating)) return;

    if (variant == Variant::PEN) check_pen(rating);
    if (rating.main_driver_age > 70) check_main_driver_over_70(rating);
}

}  // namespace crowe_swan
