#include "raters/sun_alliance/common.hpp"

namespace sun_alliance {
namespace {

constexpr int SETUP_ROW = setup_row_of(139);
constexpr int OTHER_COVER_GROUP_ROW = own_row_of(39);  // IBEX CATHEDRAL 3's

// Places in the codes, from 0.
constexpr std::size_t TERMS_LETTER = 2;
constexpr std::size_t EXCESS_LETTER = 3;
constexpr std::size_t FIRE_THEFT_AREA = 2;

// "NX" and "PX" are terms of two letters, which push the excess letter along.
char terms_letter(std::string_view group_code) {
    const std::string_view terms = slice(group_code, TERMS_LETTER, 2);
    return terms == "NX" ? 'Y' : terms == "PX" ? 'Z' : char_at(terms, 0);
}

void apply_terms_letter(RatingContext& rating, char terms) {
    if (!is_insured_or_spouse_only(rating)) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    }
    refuse_if(rating, any_driver(rating, aged_under(is_one_of(terms, "PZ") ? 30 : 25)),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_comprehensive(rating) && is_one_of(terms, "XYZ"), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, terms == 'U', STATUS_REFER_CAR_GROUP);
}

// That of comprehensive cover, except for fire and theft on a car whose group has terms.
char area_for_young_drivers(const RatingContext& rating) {
    const char fire_theft_area = char_at(area_code(rating), FIRE_THEFT_AREA);
    const bool has_terms = rating.group_code.size() > TERMS_LETTER;
    return is_third_party_fire_and_theft(rating) && has_terms && fire_theft_area != ' '
               ? fire_theft_area
               : rating.area_char;
}

}  // namespace

void set_up_with_group_terms(RatingContext& rating) {
    if (!is_comprehensive(rating)) {
        rating.group_codes[SETUP_ROW] = rating.group_codes[OTHER_COVER_GROUP_ROW];
    }
    set_up_scheme(rating, SETUP_ROW);
    const char terms = terms_letter(rating.group_code);
    if (terms != ' ') apply_terms_letter(rating, terms);
}

double compulsory_excess(const RatingContext& rating) {
    char letter = char_at(rating.group_code, EXCESS_LETTER);
    if (letter == 'X') letter = char_at(rating.group_code, EXCESS_LETTER + 1);
    return find_rate(letter, COMPULSORY_EXCESSES).value_or(0);
}

bool is_older_with_young(const Risk& risk) {
    return risk.main_driver_age >= 35 && risk.young_driver;
}

void check_young_additional_driver(RatingContext& rating) {
    refuse_if(rating, !is_insured_or_spouse_only(rating) && is_older_with_young(rating),
              STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
}

void check_value_and_car_age(RatingContext& rating) {
    refuse_if_over_value_limit(rating, 40'000, 5000);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
}

void check_fire_theft_car_age(RatingContext& rating) {
    refuse_if(rating,
              is_third_party_fire_and_theft(rating) && (rating.car_age > 20 || rating.car_age < 2),
              STATUS_REFER_CAR_AGE);
}

void check_ownership(RatingContext& rating) {
    refuse_if(rating, !TAKES_FIRMS_VEHICLES && is_firms_vehicle(rating),
              STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
}

void check_old_cars_and_vans(RatingContext& rating) {
    refuse_if(rating, rating.car_age > 20 && !is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_van(rating) && rating.engine_cc > 3000, STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, is_van(rating) && is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
}

void check_young_main_driver(RatingContext& rating) {
    const int age = rating.main_driver_age;
    refuse_if(rating, age < 21 && (rating.group_number > 8 || rating.area_char > 'H'),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, age < 30 && rating.group_number > 10, STATUS_REFER_AGE_CAR_GROUP);
}

void check_each_driver(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age >= 70 && driver.disability > 0, STATUS_DECLINE_DISABILITY);
        refuse_if(rating, driver.age >= 60 && lacks_year_of_full_licence(driver),
                  STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, driver.age > 80, STATUS_REFER_DRIVER_AGE);
    }
}

void check_young_off_comprehensive(RatingContext& rating) {
    if (is_comprehensive(rating)) return;
    const int age = rating.main_driver_age;
    const int group = rating.group_number;
    const char area = area_for_young_drivers(rating);
    refuse_if(rating, (age < 25 && area > 'G') || (age < 30 && area > 'H'),
              STATUS_REFER_RATING_AREA);
    refuse_if(rating, (age < 21 && group > 8) || (age < 30 && group > 10),
              STATUS_REFER_AGE_CAR_GROUP);
}

}  // namespace sun_alliance
