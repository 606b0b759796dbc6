#include "raters/cloverleaf/cloverleaf.hpp"

#include "raters/cloverleaf/rates.hpp"
#include "rating/points_plan.hpp"

namespace cloverleaf {
namespace {

using points_plan::DriverScores;

constexpr int SETUP_ROW = setup_row_of(8);

void check_high_group(RatingContext& rating) {
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    rating.endorsement_code = ENDORSEMENT_CONTINUOUS_INSURANCE;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void check_occupations(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    const int group = rating.group_number;

    refuse_if(rating, occupation.holds('A') && group > 12, STATUS_REFER_JOB_CAR_GROUP);
    if (occupation.holds('C')) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    refuse_if(rating, occupation.holds_any("CS") && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation.holds('P'), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, occupation.holds('Z') && group > 6, STATUS_REFER_JOB_CAR_GROUP);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, is_one_of(occupation_class(rating, driver).first(), "DRP"),
                  STATUS_DECLINE_OCCUPATION);
    }
}

void check_acceptance(RatingContext& rating) {
    const bool others_over_74 = !is_insured_only(rating) && rating.youngest_driver_age > 74;

    refuse_if(rating, rating.group_code.starts_with('R'), STATUS_REFER_CAR_GROUP);
    refuse_if(rating, group_has(rating, 'A') && has_driver_under_25(rating),
              STATUS_REFER_DRIVER_AGE);
    if (rating.group_number > 12) check_high_group(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if_over_value_limit(rating, 25'000, 5000, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating, rating.year_of_make_number < 65, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.main_driver_age > 74 || others_over_74, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, points_plan::may_have_over_three_drivers(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    check_occupations(rating);
    refuse_if(rating, points_plan::every_allowed_driver_is_a_learner(rating),
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
}

// The proposer's sex and marriage choose the table for every driver.
int age_points(const Risk& risk, const DriverRecord& driver) {
    if (risk.proposer_sex == 'F') return whole_lookup(driver.age, CLOVERLEAF_AGE_POINTS_FEMALE);
    return whole_lookup(driver.age, risk.proposer_marital_status == 'M'
                                        ? CLOVERLEAF_AGE_POINTS_MARRIED_MALE
                                        : CLOVERLEAF_AGE_POINTS_SINGLE_MALE);
}

// Some offences count against every driver, whoever committed them.
int shared_conviction_points(RatingContext& rating) {
    int points = 0;
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        const std::string code = upper_case(conviction.offence_code);
        stop_if(rating, starts_with_any(code, REFERRED_OFFENCES), STATUS_REFER_CONVICTIONS);
        if (!code.starts_with("UT")) continue;

        stop_if(rating, conviction.months_ago <= 36 || rating.convictions_count > 1,
                STATUS_REFER_CONVICTIONS);
        points += OLD_TAKING_OFFENCE_POINTS;
    }
    return points;
}

int listed_offence_points(const Conviction& conviction) {
    const std::string code = base_offence(conviction);
    for (const OffenceClass& listed : OFFENCE_CLASSES) {
        if (code_in_list(code, listed.offences))
            return conviction.months_ago <= 36 ? listed.recent_points : listed.older_points;
    }
    return 0;
}

int cloverleaf_incident_points(RatingContext& rating, const DriverRecord& driver) {
    if (rating.incidents_declared <= 0) return 0;

    int points = points_plan::claim_points(rating, driver);
    points += shared_conviction_points(rating);
    int speeding = 0;
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        if (!belongs_to(conviction, driver)) continue;
        points += listed_offence_points(conviction);
        if (upper_case(conviction.offence_code).starts_with("SP") && ++speeding > 1)
            points += REPEATED_SPEEDING_POINTS;
    }
    return points;
}

int assess_disability(RatingContext& rating, const DriverRecord& driver) {
    const int code = driver.disability;
    if (code <= 0) return 0;

    const bool too_recent =
        driver.disability_years == 0 && number_in_list(code, DECLINED_IN_FIRST_YEAR);
    stop_if(rating,
            !number_in_list(code, CLOVERLEAF_ACCEPTED_DISABILITIES) ||
                number_in_list(code, DECLINED_ON_REVIEW) || too_recent,
            STATUS_DECLINE_DISABILITY);
    if (number_in_list(code, CLOVERLEAF_ENDORSED_DISABILITIES))
        rating.endorsement_code = ENDORSEMENT_QUESTIONNAIRE;
    for (const DisabilityPoints& rated : DISABILITY_POINTS) {
        if (number_in_list(code, rated.codes))
            return whole_lookup(driver.disability_years, rated.by_years);
    }
    return 0;
}

int licence_points(const DriverRecord& driver) {
    if (driver.residency_years < 2 || has_non_uk_licence(driver)) return NEWCOMER_POINTS;
    return is_novice(driver) ? NOVICE_POINTS : 0;
}

int age_and_group_points(const RatingContext& rating, const DriverRecord& driver) {
    if (driver.age >= 30) return 0;
    return whole_lookup(rating.group_number,
                        driver.age < 25 ? UNDER_25_GROUP_POINTS : UNDER_30_GROUP_POINTS);
}

// A class that begins with a blank is no class.
OccupationClass scored_occupation(const RatingContext& rating, const DriverRecord& driver) {
    const OccupationClass occupation = occupation_class(rating, driver);
    return occupation.first() == ' ' ? OccupationClass{} : occupation;
}

int occupation_points(const RatingContext& rating, const DriverRecord& driver) {
    const OccupationClass occupation = scored_occupation(rating, driver);
    const auto total_of = [&](LetterRateTable letters) {
        int points = 0;
        for (const RateEntry<char>& letter : letters) {
            if (occupation.holds(letter.keys.low)) points += static_cast<int>(letter.value);
        }
        return points;
    };
    return total_of(OCCUPATION_POINTS) +
           (driver.age < 25 ? total_of(UNDER_25_OCCUPATION_POINTS) : 0);
}

int personal_points(RatingContext& rating, const DriverRecord& driver) {
    return age_points(rating, driver) + assess_disability(rating, driver) + licence_points(driver) +
           age_and_group_points(rating, driver) + occupation_points(rating, driver);
}

// The last class of use, other than the one proposed, that a driver's occupation calls for.
std::optional<char> use_for_occupations(const RatingContext& rating) {
    std::optional<char> called_for;
    for (const DriverRecord& driver : present_drivers(rating)) {
        for (const char use : {'2', '3'}) {
            if (use != rating.class_of_use && scored_occupation(rating, driver).holds(use))
                called_for = use;
        }
    }
    return called_for;
}

void add_class_of_use_points(RatingContext& rating, RunningTotal& points) {
    const std::optional<char> called_for = use_for_occupations(rating);
    const char use = rating.class_of_use == '1' ? called_for.value_or('1') : rating.class_of_use;
    if (use == '2') points.add(BD_CLASS_OF_USE, CLASS_2_POINTS);
    if (use == '3') points.add(BD_CLASS_OF_USE, CLASS_3_POINTS);
    if (called_for) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
}

void add_car_points(RatingContext& rating, RunningTotal& points) {
    const auto& car =
        by_cover(rating, CLOVERLEAF_CAR_POINTS_COMPREHENSIVE, CLOVERLEAF_CAR_POINTS_OTHER);
    points.add_unless_zero(BD_GROUP_VEHICLE_TERMS, rate_lookup(rating.group_number, car.group));
    points.add(BD_AREA, rate_lookup(rating.area_number - AREAS_BEFORE_K, car.area));
    if (group_has(rating, 'L')) points.add(BD_GROUP_VEHICLE_TERMS, LETTER_L_POINTS);
    add_class_of_use_points(rating, points);
    if (is_left_hand_drive(rating)) points.add(BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_POINTS);
    if (group_has(rating, 'C')) points.add(BD_OCCUPATION, LETTER_C_POINTS);
    if (is_comprehensive(rating) && rating.vehicle_value > HIGH_VALUE) {
        points.add(BD_CAR_VALUE_ADJUSTMENT,
                   std::trunc((rating.vehicle_value - HIGH_VALUE) / 1000.0 + 0.49));
    }
    points.add_unless_zero(BD_CAR_AGE, rate_lookup(rating.year_of_make_number, car.car_year));
}

// Occupation class A is allowed few points beyond those for the age of the last driver who has it.
void check_points(RatingContext& rating, double points) {
    if (first_occupation_class(rating).holds('A')) {
        int for_age = 0;
        for (const DriverRecord& driver : present_drivers(rating)) {
            if (occupation_class(rating, driver).holds('A')) for_age = age_points(rating, driver);
        }
        stop_if(rating, points - for_age > 28, STATUS_DECLINE_POINTS);
    }
    stop_if(rating, points > 159, STATUS_DECLINE_POINTS);
}

void set_premium(RatingContext& rating, double points) {
    const double base = by_cover(rating, COMPREHENSIVE_BASE, FIRE_THEFT_BASE, THIRD_PARTY_BASE);
    rating.premium = std::trunc(points_plan::premium_for(points, base));
    record_step(rating, BD_TOTAL, points);
}

void set_excess(RatingContext& rating, const DriverScores& scores) {
    if (!is_comprehensive(rating)) return;
    if (group_has(rating, 'X')) rating.excess = LETTER_X_EXCESS;
    rating.excess += rate_lookup(rating.group_number, CLOVERLEAF_GROUP_EXCESS);
    rating.excess += rate_lookup(rating.vehicle_value, VALUE_EXCESS);
    rating.excess +=
        rate_lookup(scores.incidents.of_rated_driver, CLOVERLEAF_INCIDENT_POINTS_EXCESS);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.drivers[scores.rated_slot].age);
}

}  // namespace

void rate_cloverleaf(RatingContext& rating) {
    if (!points_plan::accepts(rating, SETUP_ROW, "H*", check_acceptance)) return;
    points_plan::Total total(
        rating, points_plan::score_drivers(rating, cloverleaf_incident_points, personal_points));
    add_car_points(rating, total.points);
    check_points(rating, total.points.value());

    set_premium(rating, total.points.value());
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::POSITIVE,
              WHOLE_POUNDS);
    apply_factor(rating, BD_NET_ADJUSTMENT, FINAL_MULTIPLIER);
    apply_minimum(rating, MINIMUM_PREMIUM);
    set_excess(rating, total.scores);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    store_scheme_result(rating);
}

}  // namespace cloverleaf
