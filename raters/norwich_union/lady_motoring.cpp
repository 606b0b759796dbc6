// LADY MOTORING: for women proposers with a nearly clean record.
#include "raters/norwich_union/common.hpp"
#include "raters/norwich_union/driving_record.hpp"
#include "raters/norwich_union/norwich_union.hpp"

namespace norwich_union {
namespace {

// The points that come to light while the risk is checked.
struct Loads {
    double group = 0;
    double disability = 0;
    double drink_driving = 0;
};

void check_additional_drivers(RatingContext& rating) {
    const auto is_no_parent_in_first_three = [](const DriverRecord& driver) {
        return driver.slot < 3 && driver.relation != 'P';
    };
    refuse_if(rating,
              rating.rating_age < 23 && any_additional_driver(rating, is_no_parent_in_first_three),
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, is_one_of(rating.driving_restriction, "A45"), STATUS_REFER_NUMBER_OF_DRIVERS);
    for (const DriverRecord& driver : additional_drivers(rating)) {
        refuse_if(rating, is_male(driver) && driver.age < 25 && driver.relation != 'P',
                  STATUS_REFER_ADDITIONAL_DRIVER);
        refuse_if(rating, driver.age < 23 || driver.age > 75, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

std::optional<SchemeStatus> record_refusal(const RatingContext& rating,
                                           const DrivingRecord& record) {
    if (record.claims_counted() > 1) return STATUS_REFER_CLAIMS;
    if (const auto refusal = record.refusal(rating.group_number)) return refusal;
    // Claim points weigh only against drink-driving; the limit holds conviction points alone.
    if (record.conviction_points() <= MOST_FREE_POINTS) return std::nullopt;
    return group_has_any(rating, "BD") ? STATUS_REFER_CONVICTIONS : STATUS_REFER_DRIVER_EXPERIENCE;
}

// Gives the points for drink-driving, the only record that is loaded.
double nu_lady_check_incidents(RatingContext& rating) {
    DrivingRecord record(rating);
    for (const Claim& claim : claims(rating)) {
        if (is_not_windscreen(claim)) record.add(claim);
    }
    for (const Conviction& conviction : coded_convictions(rating)) record.add(conviction);

    if (const auto refusal = record_refusal(rating, record)) {
        rating.status = *refusal;
        return 0;
    }
    if (!record.drink_driving()) return 0;
    const double load = impose_drink_driving_terms(rating, *record.drink_driving());
    if (load > 0) record_note(rating, BD_CLAIMS_CONVICTIONS, load);
    return load;
}

void check_acceptance(RatingContext& rating, Loads& loads) {
    loads.group = check_group_letters(rating);
    refuse_if(rating, lacks_required_alarm(rating), STATUS_NO_APPROVED_SECURITY);
    loads.disability = check_disabilities(rating);
    check_additional_drivers(rating);
    refuse_if(rating, rating.main_driver_age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, first_occupation_class(rating).first() == 'N', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_van(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (rating.incidents_declared > 0) loads.drink_driving = nu_lady_check_incidents(rating);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.proposer_sex != 'F', STATUS_DECLINE_MALE_DRIVER);
}

void add_lady_value_points(const Risk& risk, RunningTotal& points) {
    const int extra_value = risk.vehicle_value - COMPREHENSIVE_VALUE_INCLUDED;
    if (!is_comprehensive(risk) || extra_value <= 0) return;
    const double value_points =
        POINTS_PER_VALUE_UNIT * (extra_value + LADY_VALUE_COUNTED_FROM) / COMPREHENSIVE_VALUE_UNIT;
    points.add(BD_CAR_VALUE_ADJUSTMENT, round_to_step(value_points, 1.0));
}

double total_points(RatingContext& rating, const Loads& loads) {
    RunningTotal points(rating);
    points.add(BD_BASE_POINTS, loads.drink_driving + STARTING_POINTS +
                                   rate_lookup(rating.rating_age, NU_LADY_AGE_POINTS));
    if (rating.rating_age >= 25 && is_insured_only(rating))
        points.add(BD_DRIVER_DISCOUNT, -INSURED_ONLY_DISCOUNT);
    points.add_unless_zero(BD_GROUP_VEHICLE_TERMS, loads.group);
    take_car_age_points(rating, points);
    points.add_unless_zero(BD_DISABILITY, loads.disability);
    add_lady_value_points(rating, points);
    take_security_points(rating, points);
    return at_least_minimum(rating, points);
}

}  // namespace

void rate_nu_lady_motoring(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    Loads loads;
    check_acceptance(rating, loads);
    if (is_refused(rating)) return;

    const double points = total_points(rating, loads);
    const double ncd_percent = rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    const double protected_premium = price_points(rating, LADY_GRIDS, points, ncd_percent);
    if (may_protect_bonus(rating)) quote_protected_bonus(rating, protected_premium);

    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    add_excess_to_both(rating, LADY_COMPULSORY_EXCESS);
    if (!is_insured_or_spouse_only(rating))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    store_scheme_result(rating);
}

}  // namespace norwich_union
