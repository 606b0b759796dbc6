// Which risks each of the two schemes takes.
#include "raters/independent/common.hpp"

namespace independent {
namespace {

// The age and licence limits vary with the caller, but a full licence is asked of each driver
// whatever they are.
void require_of_all_drivers(RatingContext& rating, int least_age, int least_licence_years) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < least_licence_years, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// The blocks are not exclusive, and a later one overwrites the restriction code. A group with both
// A and K ends as over 30 and named, and its drivers have to meet both sets of limits.
void check_drivers_for_group_letters(RatingContext& rating) {
    if (group_has(rating, 'A')) {
        rating.restriction_code = RESTRICTION_ALL_OVER_25;
        require_of_all_drivers(rating, 25, 1);
    }
    if (group_has_any(rating, "BCDF")) {
        rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
        refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
        require_of_all_drivers(rating, 30, group_has(rating, 'B') ? 1 : 3);
    }
    if (group_has(rating, 'K')) {
        rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
        refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
        require_of_all_drivers(rating, 30, 3);
    }
}

void check_group_letters(RatingContext& rating, bool private_car) {
    const bool comprehensive = is_comprehensive(rating);

    // Has to come before the age and group limits, which read the lowered number, as does the
    // group factor later. A T car of group 9 on third party cover counts as group 8, so it passes
    // the limits that refer above 8 and takes 1.01 instead of 1.10. Group 1 stays as it is, since
    // the tables have no group 0.
    if (group_has(rating, 'T') && rating.group_number > 1 && !comprehensive) --rating.group_number;
    refuse_if(rating, private_car && group_has_any(rating, "EFGHJK"), STATUS_REFER_CAR_GROUP);
    check_drivers_for_group_letters(rating);
    refuse_if(rating, group_has_any(rating, "EFGJ") && rating.ncd_years < 2,
              STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, group_has(rating, 'H') && rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, group_has(rating, 'K') && !is_fitted(rating, Device::APPROVED_ALARM),
              STATUS_NO_APPROVED_SECURITY);
    refuse_if(rating, private_car && group_has(rating, 'M'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, group_has(rating, 'X') && rating.car_age > 5, STATUS_REFER_CAR_AGE);
    // Sets the excess that later steps add to: letter H gives 350 here, and the compulsory 50
    // makes it 400. A lettered group with none of the listed letters starts at 0.
    if (comprehensive) rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
}

void check_occupation(RatingContext& rating, bool private_car) {
    const OccupationClass occupation = first_occupation_class(rating);
    refuse_if(rating, occupation.first() == 'S' && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, private_car && occupation.holds('B') && rating.main_driver_age < 25,
              STATUS_REFER_OCCUPATION_AGE);
    // There is one endorsement code and the last writer wins. The introductory bonus, a conviction
    // under MOTOR BY DESIGN and group letter H are all handled after this and replace it.
    if (is_one_of(occupation.first(), "CQ"))
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

// In a family with several cars a young driver is taken for the real user. On comprehensive cover
// one of 22 or more is a loading instead.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (rating.family_cars <= 1 || !rating.young_driver) return;
    // With several cars, a comprehensive risk with a driver of 23 keeps the main driver's age and
    // pays 1.5 in young_driver_factor. On other cover the 23 becomes the rating age and that
    // function adds nothing, so the young driver is charged for once.
    if (!is_comprehensive(rating) || rating.youngest_driver_age < 22)
        rate_on_youngest_driver(rating);
}

void check_ages(RatingContext& rating) {
    const int age = rating.rating_age;
    const int group = rating.group_number;
    refuse_if(rating, !is_insured_only(rating) && rating.youngest_driver_age > 75,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, age < 22 || age > 75, STATUS_REFER_DRIVER_AGE);
    // From 22 to 24 the highest group accepted is 8, and from 25 to 29 it is 10. From 30 only the
    // scheme's own group limit counts.
    refuse_if(rating, (age < 25 && group > 8) || (age < 30 && group > 10),
              STATUS_REFER_AGE_CAR_GROUP);
}

// 0 without one. Every slot after the first is looked at, even past an empty one.
int independent_spouse_age(const Risk& risk) {
    for (const DriverRecord& driver : std::span(risk.drivers).subspan(1)) {
        if (is_spouse(driver)) return driver.age;
    }
    return 0;
}

void check_common_rules(RatingContext& rating, bool private_car) {
    const int group = rating.group_number;
    const bool theft_area = area_has(rating, '*') || rating.area_number >= 7;
    const int highest_value = by_cover(rating, private_car ? 20'000 : 35'000, 2000);

    refuse_if(rating, rating.main_occupation.starts_with(STUDENT_OCCUPATION),
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.young_driver && group > 8, STATUS_REFER_ADDITIONAL_DRIVER);
    // Without a spouse the age is 0, which counts as under 30, so a provisional driver above group
    // 8 is referred then too.
    refuse_if(rating, rating.other_provisional && independent_spouse_age(rating) < 30 && group > 8,
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    // Group 20 is the last row of the group tables, as 20 years is of the car age tables. Raising
    // either limit needs new rows there.
    refuse_if(rating, group > (private_car ? 14 : 20), STATUS_REFER_CAR_GROUP);
    refuse_if(rating, private_car && rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, private_car && rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, theft_area && rating.garaged != 'Y' && is_third_party_fire_and_theft(rating),
              STATUS_REFER_NO_GARAGE);
    refuse_if(rating, rating.vehicle_value > highest_value, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, private_car && min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

void check_design_rules(RatingContext& rating) {
    refuse_if(rating, is_one_of(rating.driving_restriction, "45A"), STATUS_REFER_NUMBER_OF_DRIVERS);
    // A premium above 0 means that PRIVATE CAR took the risk. This test keeps the two schemes from
    // both quoting for it.
    refuse_if(rating, rating.results[PRIVATE_CAR_SCHEME].premium > 0,
              STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, rating.young_driver && rating.youngest_driver_age < 22,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating,
              rating.garaged != 'Y' && starts_with_any(rating.postcode, DESIGN_GARAGE_POSTCODES),
              STATUS_REFER_NO_GARAGE);
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    const bool private_car = variant == Variant::PRIVATE_CAR;

    // Comes before the checks, because after them it would overwrite a refusal that they had
    // found.
    if (!private_car && first_occupation_class(rating).first() == 'M')
        rating.status = STATUS_QUOTED;
    if (group_is_lettered(rating)) check_group_letters(rating, private_car);
    check_occupation(rating, private_car);
    // The order matters: check_ages reads the rating age chosen here, and the group number that
    // letter T may have lowered above.
    choose_rating_age(rating);
    check_ages(rating);
    check_common_rules(rating, private_car);
    if (!private_car && !is_refused(rating)) check_design_rules(rating);
}

}  // namespace independent
