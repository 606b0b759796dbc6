#include "raters/city_of_westminster/city_of_westminster.hpp"

#include "raters/city_of_westminster/rates.hpp"

namespace city_of_westminster {
namespace {

using points_plan::DriverScores;

constexpr int SETUP_ROW = setup_row_of(26);

bool names_driver_under_30(const Risk& risk) {
    return risk.main_driver_age < 30 || has_named_driver_under(risk, 30);
}

void check_letter_a(RatingContext& rating) {
    refuse_if(rating, names_driver_under_30(rating), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.claims_count > 1, STATUS_REFER_CLAIMS);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.licence_years < 3, STATUS_REFER_LICENCE_YEARS);
    }
    rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
}

void check_driver(RatingContext& rating, const DriverRecord& driver) {
    const bool single_man = driver.marital_status == 'S' && driver.sex == 'M';

    refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, single_man && driver.age < 25, STATUS_SEX_AGE_OF_DRIVER);
    refuse_if(rating,
              rating.main_driver_age < 25 &&
                  starts_with_any(driver.occupation, OCCUPATIONS_DECLINED_UNDER_25),
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, driver.age < 21 || driver.age > 74, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating,
              lacks_year_of_full_licence(driver) && (driver.age > 49 || rating.group_number > 6),
              STATUS_REFER_LICENCE_TYPE);
}

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) check_driver(rating, driver);
    refuse_if(rating, std::ranges::all_of(present_drivers(rating), lacks_full_licence),
              STATUS_REFER_LICENCE_TYPE);

    if (rating.main_driver_age >= 25 || rating.proposer_sex != 'M') return;
    refuse_if(rating, rating.proposer_marital_status == 'S', STATUS_SEX_AGE_OF_DRIVER);
    refuse_if(rating, rating.proposer_marital_status != 'M' && is_insured_only(rating),
              STATUS_REFER_DRIVER_AGE);
}

void check_young_additional_drivers(RatingContext& rating) {
    const auto is_young_with_record = [](const DriverRecord& driver) {
        return driver.age <= 25 && (driver.has_claim == 'Y' || driver.has_conviction == 'Y');
    };
    refuse_if(rating, rating.family_cars > 1, STATUS_REFER_CARS_DRIVERS_AGE);
    refuse_if(rating, any_additional_driver(rating, is_young_with_record),
              STATUS_REFER_DRIVER_EXPERIENCE);
    if (!is_comprehensive(rating)) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_acceptance(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int group = rating.group_number;

    if (group_is_lettered(rating) && group_has(rating, 'A')) check_letter_a(rating);
    check_drivers(rating);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating,
              (group > 10 && has_driver_under_25(rating)) ||
                  (group > 12 && names_driver_under_30(rating)),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, is_one_of(rating.driving_restriction, "A45"), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, min_years_resident(rating) < 2, STATUS_DECLINE_RESIDENCY);
    refuse_if_over_value_limit(rating, 25'000, 5000, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating,
              (rating.area_char >= 'X' && is_third_party_fire_and_theft(rating)) ||
                  rating.area_char == 'I',
              STATUS_REFER_COVER_TYPE);
    refuse_if(rating, occupation == 'S' && is_social_use(rating), STATUS_REFER_OCCUPATION_USE);
    if (occupation == 'T') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (rating.young_driver) check_young_additional_drivers(rating);
    refuse_if(rating, is_insured_only(rating) && rating.main_licence_type != 'F',
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.other_provisional && group > 6, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating,
              rating.class_of_use == '1' &&
                  starts_with_any(rating.main_occupation, OCCUPATIONS_REFERRED_FOR_CLASS_1),
              STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.claims_count > 3 || rating.claims_total > 5000, STATUS_REFER_CLAIMS);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, group > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
}

int personal_points(const Risk& risk, const DriverRecord& driver) {
    const AgePoints& tables =
        by_cover(risk, WESTMINSTER_AGE_POINTS_COMPREHENSIVE, WESTMINSTER_AGE_POINTS_OTHER);
    const RateTable by_age = points_plan::is_married_man(risk, driver) ? tables.married_male
                             : driver.sex == 'F'                       ? tables.female
                                                                       : tables.others;
    return whole_lookup(driver.age, by_age) + (is_novice(driver) ? NOVICE_POINTS : 0) +
           whole_lookup(driver.licence_years, LICENCE_YEARS_POINTS);
}

// A driver's first speeding conviction is free.
int westminster_incident_points(RatingContext& rating, const DriverRecord& driver) {
    if (rating.incidents_declared <= 0) return 0;

    int points = points_plan::claim_points(rating, driver);
    int speeding = 0;
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        decline_if_banned_over(rating, conviction, 0);
        refer_if_offence_listed(rating, conviction, REFERRED_OFFENCES);
        if (!belongs_to(conviction, driver) || (is_speeding(conviction) && ++speeding == 1))
            continue;
        points += conviction.months_ago <= 36 ? points_plan::offence_points(conviction)
                                              : OLD_OFFENCE_POINTS;
    }
    return points;
}

DriverScores score_drivers(RatingContext& rating) {
    const DriverScores scores =
        points_plan::score_drivers(rating, westminster_incident_points, personal_points);
    record_note(rating, BD_DRIVER_NUMBER, scores.rated_slot + 1);
    return scores;
}

double base_amount(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_BASE, FIRE_THEFT_BASE, THIRD_PARTY_BASE);
}

bool is_high_value(const Risk& risk) {
    return is_comprehensive(risk) && risk.vehicle_value > HIGH_VALUE;
}

void add_car_points(const RatingContext& rating, RunningTotal& points) {
    const auto& car =
        by_cover(rating, WESTMINSTER_CAR_POINTS_COMPREHENSIVE, WESTMINSTER_CAR_POINTS_OTHER);
    if (is_left_hand_drive(rating)) points.add(BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_POINTS);
    points.add(BD_GROUP_VEHICLE_TERMS, rate_lookup(rating.group_number, car.group));
    points.add_unless_zero(BD_CAR_AGE, rate_lookup(rating.year_of_make_number, car.car_year));
    const double for_area = rate_lookup(rating.area_char, car.area, UNLISTED_AREA_POINTS);
    if (for_area > 0) points.add_showing(BD_AREA, for_area, base_amount(rating));
    if (is_high_value(rating)) {
        points.add(BD_CAR_VALUE_ADJUSTMENT,
                   round_to_step((rating.vehicle_value - HIGH_VALUE + 0.49) / 1000, 1));
    }
}

// Incidents bring an excess on every cover.
void set_compulsory_excess(RatingContext& rating, int incident_points) {
    rating.excess = rate_lookup(incident_points, WESTMINSTER_INCIDENT_EXCESS);
    if (!is_comprehensive(rating)) return;
    rating.excess += group_letter_rate(rating, GROUP_LETTER_EXCESS).value_or(0);
    rating.excess += rate_lookup(rating.group_number, WESTMINSTER_GROUP_EXCESS);
    if (is_high_value(rating)) rating.excess += HIGH_VALUE_EXCESS;
}

// An occupation that calls for another business class pays for both.
void add_class_of_use_points(RatingContext& rating, RunningTotal& points) {
    if (!is_business_use(rating)) return;
    const auto charge_for = [&](char use, int use_points) {
        if (rating.class_of_use != use && first_occupation_class(rating).first() != use) return;
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
        points.add(BD_CLASS_OF_USE, use_points);
    };
    charge_for('2', CLASS_2_POINTS);
    charge_for('3', CLASS_3_POINTS);
}

void add_usage_points(RatingContext& rating, RunningTotal& points) {
    if (is_insured_or_spouse_only(rating)) points.add(BD_DRIVER_DISCOUNT, INSURED_OR_SPOUSE_POINTS);
    if (is_for_named_drivers(rating, 2)) points.add(BD_DRIVER_DISCOUNT, TWO_DRIVERS_POINTS);
    add_class_of_use_points(rating, points);
    if (rating.garaged == 'Y') {
        points.add(BD_GARAGE,
                   by_cover(rating, COMPREHENSIVE_GARAGE_POINTS, OTHER_COVER_GARAGE_POINTS));
    }
}

// Half a pound short, so that rounding it drops the pence.
double gross_premium(const Risk& risk, double points) {
    return points_plan::premium_for(points, base_amount(risk)) - 0.5;
}

double payable(double premium) {
    return std::max(round_to_step(premium, WHOLE_POUNDS), MINIMUM_PREMIUM);
}

void set_premium(RatingContext& rating, double points) {
    stop_if(rating, points > 160, STATUS_DECLINE_POINTS);
    points = std::max(points, 0.0);
    rating.premium = round_to_step(gross_premium(rating, points), WHOLE_POUNDS);
    record_step(rating, BD_TOTAL, points);
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::NEGATIVE);
    rating.premium = payable(rating.premium);
    record_step(rating, BD_ROUND);
}

void quote_protected_bonus(RatingContext& rating, double points) {
    points_plan::offer_protection(rating, payable(gross_premium(rating, points) * PROTECTED_SHARE));
}

}  // namespace

void rate_city_of_westminster_plus(RatingContext& rating) {
    if (!points_plan::accepts(rating, SETUP_ROW, "H", check_acceptance)) return;
    points_plan::Total total(rating, score_drivers(rating));
    add_car_points(rating, total.points);
    set_compulsory_excess(rating, total.scores.incidents.of_last_driver_with_any);
    points_plan::take_voluntary_excess(rating, total, WESTMINSTER_EXCESS_DISCOUNT_POINTS);
    add_usage_points(rating, total.points);

    points_plan::price(rating, total, set_premium, quote_protected_bonus);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    store_scheme_result(rating);
}

}  // namespace city_of_westminster
