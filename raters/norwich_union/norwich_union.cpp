// The standard scheme.
#include "raters/norwich_union/norwich_union.hpp"

#include "raters/norwich_union/common.hpp"
#include "raters/norwich_union/driving_record.hpp"

namespace norwich_union {
namespace {

// Last month's car groups. MOTORING GOLD and LADY MOTORING, rated later, find them in place too.
constexpr int LAST_MONTHS_GROUP_ROW = own_row_of(11);  // NORMAN VALUE 100's

// The points that come to light while the risk is checked.
struct Loads {
    double young_driver = 0;
    bool rated_on_young_driver = false;
    double group = 0;
    double disability = 0;
};

struct RecordLoad {
    double points = 0;
    bool for_drink_driving = false;
};

// The more cars a family has, the likelier it is that this one is the young driver's.
void assess_young_named_drivers(RatingContext& rating, Loads& loads) {
    const auto is_young_user = [&](const DriverRecord& driver) {
        return driver.age < 25 && !(driver.use_frequency == 'O' && rating.young_driver_no_car);
    };
    if (!any_additional_driver(rating, is_young_user)) {
        rating.endorsement_code = ENDORSEMENT_PROOF_OF_CAR_OWNERSHIP;
    } else if (rating.family_cars == 1) {
        loads.young_driver = ONE_CAR_YOUNG_DRIVER_LOAD;
    } else if (rating.family_cars == 2) {
        loads.young_driver =
            rate_lookup(rating.youngest_driver_age, NORWICH_UNION_YOUNG_DRIVER_LOAD);
    } else if (rating.family_cars > 2) {
        loads.rated_on_young_driver = rate_on_youngest_driver(rating);
    }
}

void choose_rating_age(RatingContext& rating, Loads& loads) {
    rate_on_main_driver(rating);
    if (!rating.young_driver) return;
    if (rating.main_driver_age < 25) {
        rate_on_youngest_driver(rating);
    } else if (rating.firms_vehicle == 'N') {
        assess_young_named_drivers(rating, loads);
    }
}

void check_acceptance(RatingContext& rating, Loads& loads) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;

    loads.group = check_group_letters(rating);
    refuse_if(rating, lacks_required_alarm(rating), STATUS_NO_APPROVED_SECURITY);
    loads.disability = check_disabilities(rating);
    refuse_if(rating, (occupation == 'A' && use == '1') || (occupation == '2' && use != '2'),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation == 'N', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.rating_age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    if (rating.rating_age < 25) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (has_non_uk_licence(driver) && driver.licence_years < 1)
            rating.excess += NEW_NON_UK_LICENCE_EXCESS;
    }
}

double base_points(const RatingContext& rating) {
    const int age = rating.rating_age;
    double points = STARTING_POINTS + rate_lookup(age, NORWICH_UNION_AGE_LOAD);
    if (is_firms_vehicle(rating)) points += FIRMS_VEHICLE_LOAD;
    if (rating.firms_vehicle == 'N') points -= rate_lookup(age, NORWICH_UNION_MATURE_DISCOUNT);
    return points;
}

DrivingRecord record_of(const Risk& risk, const DriverRecord& driver) {
    DrivingRecord record(risk);
    for (const Claim& claim : claims(risk)) {
        if (belongs_to(claim, driver)) record.add(claim);
    }
    for (const Conviction& conviction : coded_convictions(risk)) {
        if (belongs_to(conviction, driver)) record.add(conviction);
    }
    return record;
}

// The worst driver's points are loaded, unless someone has been convicted of drink-driving.
RecordLoad norwich_union_conviction_classes(RatingContext& rating) {
    int worst = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const DrivingRecord record = record_of(rating, driver);
        stop_if(rating, record.fires_and_thefts() > 1, STATUS_REFER_CLAIMS);
        if (const auto refusal = record.refusal(rating.group_number)) stop_rating(rating, *refusal);
        if (record.drink_driving()) {
            const double load = impose_drink_driving_terms(rating, *record.drink_driving());
            return {.points = load, .for_drink_driving = load > 0};
        }
        worst = std::max(worst, record.total_points());
    }
    if (worst <= MOST_FREE_POINTS) return {};

    stop_if(rating, group_has_any(rating, "BD"), STATUS_REFER_CONVICTIONS);
    stop_if(rating, worst > 50, STATUS_DECLINE_POINTS);
    if (worst > 30) rating.excess += DRIVING_RECORD_EXCESS;
    return {.points = static_cast<double>(worst)};
}

// Not on top of an excess that the insurer imposes.
void take_voluntary_excess_points(RatingContext& rating, RunningTotal& points) {
    if (rating.excess == 0 && rating.rating_age >= 25)
        add_voluntary_excess(rating, VOLUNTARY_EXCESS, points);
}

void add_restriction_points(const RatingContext& rating, RunningTotal& points,
                            bool insured_only_barred) {
    const char restriction = rating.driving_restriction;
    if (restriction == 'A') points.add(BD_ANY_DRIVER_LOAD, ANY_DRIVER_LOAD);
    if (rating.rating_age < 23) return;
    if (restriction == 'S') points.add(BD_DRIVER_DISCOUNT, -SPOUSE_DISCOUNT);
    if (restriction == '1' && !insured_only_barred)
        points.add(BD_DRIVER_DISCOUNT, -INSURED_ONLY_DISCOUNT);
}

void add_class_of_use_points(const Risk& risk, RunningTotal& points) {
    const UseLoads& loads = is_firms_vehicle(risk) ? FIRMS_USE_LOADS : PRIVATE_USE_LOADS;
    if (risk.class_of_use == '2') points.add(BD_CLASS_OF_USE, loads.class_2);
    if (risk.class_of_use == '3') points.add(BD_CLASS_OF_USE, loads.class_3);
}

// Five points for each started 2,500 over the value included.
void add_car_value_points(const Risk& risk, RunningTotal& points) {
    const int extra_value = risk.vehicle_value - COMPREHENSIVE_VALUE_INCLUDED;
    if (!is_comprehensive(risk) || extra_value <= 0) return;
    points.add(BD_CAR_VALUE_ADJUSTMENT,
               POINTS_PER_VALUE_UNIT * started_units(extra_value, COMPREHENSIVE_VALUE_UNIT));
}

double total_points(RatingContext& rating, const Loads& loads) {
    RunningTotal points(rating);
    points.add(BD_BASE_POINTS, base_points(rating));
    points.add_unless_zero(BD_GROUP_VEHICLE_TERMS, loads.group);
    take_car_age_points(rating, points);

    const RecordLoad record =
        rating.incidents_declared > 0 ? norwich_union_conviction_classes(rating) : RecordLoad{};
    points.add_unless_zero(BD_CLAIMS_CONVICTIONS, record.points);
    points.add_unless_zero(BD_DISABILITY, loads.disability);
    take_voluntary_excess_points(rating, points);
    add_restriction_points(rating, points, record.for_drink_driving || loads.rated_on_young_driver);
    add_car_value_points(rating, points);
    points.add_unless_zero(BD_ADDITIONAL_DRIVERS, loads.young_driver);
    add_class_of_use_points(rating, points);
    take_security_points(rating, points);
    return at_least_minimum(rating, points);
}

// The introductory discount, for those without a bonus of their own.
double norwich_union_ncd(RatingContext& rating) {
    const int age = rating.main_driver_age;
    if (group_has(rating, 'D') || age < 25 || rating.incidents_declared > 0) return 0;

    if (rating.company_car_experience == 'Y' && rating.still_company_car == 'N' &&
        rating.years_since_company_car <= 3 && age >= 55 && age <= 75) {
        grant_company_car_bonus(rating);
        return rate_lookup(rating.company_car_years, NORWICH_UNION_COMPANY_CAR_NCD);
    }
    if (rating.second_car == 'Y' && rating.current_insurer.starts_with("NU") &&
        rating.first_car_ncd > 1) {
        // No proof is asked for: the first car is insured here.
        rating.status = STATUS_NCD_SECOND_CAR_INTRO;
        return SECOND_CAR_NCD;
    }
    return 0;
}

// It arises only if the value limit for this cover is raised above the value included.
double add_tpft_value_amount(RatingContext& rating, double ncd_percent) {
    if (!is_third_party_fire_and_theft(rating) || rating.vehicle_value <= TPFT_VALUE_INCLUDED)
        return 0;
    const double rate = rate_lookup(rating.area_number, NORWICH_UNION_TPFT_VALUE_RATE);
    const double pounds = less_percent(
        value_charge(rating, {TPFT_VALUE_INCLUDED, TPFT_VALUE_UNIT, rate}), ncd_percent);
    add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, pounds);
    return pounds;
}

}  // namespace

void rate_norwich_union(RatingContext& rating) {
    use_last_months_group_row(rating, SETUP_ROW, LAST_MONTHS_GROUP_ROW);
    set_up_scheme(rating, SETUP_ROW);
    Loads loads;
    choose_rating_age(rating, loads);
    check_acceptance(rating, loads);
    if (is_refused(rating)) return;

    const double points = total_points(rating, loads);
    const double ncd_percent =
        ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, norwich_union_ncd);
    const double protected_premium = price_points(rating, STANDARD_GRIDS, points, ncd_percent);
    const double value_amount = add_tpft_value_amount(rating, ncd_percent);

    if (may_protect_bonus(rating) && !any_claim(rating, within_months(24, is_fault_fire_or_theft)))
        quote_protected_bonus(rating, protected_premium + value_amount);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace norwich_union
