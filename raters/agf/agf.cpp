/*
 * Rates AGF by points, which the shared points_plan code turns into a premium. rate_agf first has
 * the risk accepted, then scores the drivers on personal and incident points. The highest incident
 * score sets the compulsory excess, and the voluntary excess and the car adjust the running total.
 * points_plan::price receives set_premium and quote_protected_bonus as callbacks, and both convert
 * points through gross_premium. The excess and wording that depend on the main driver's age come
 * last.
 */
#include "raters/agf/agf.hpp"

#include "raters/agf/rates.hpp"

namespace agf {
namespace {

using points_plan::DriverScores;

constexpr int SETUP_ROW = setup_row_of(20);

void check_letter_a(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Cars whose group carries the letter A have stricter rules, on top of the general ones:
        // this one covers every driver present, and more than one claim refers.
        refuse_unless_fully_licensed_for(rating, driver, 3);
    }
    refuse_if(rating, rating.claims_count > 1, STATUS_REFER_CLAIMS);
}

void check_drivers(RatingContext& rating) {
    const int group = rating.group_number;

    refuse_if(rating, points_plan::every_allowed_driver_is_a_learner(rating),
              STATUS_REFER_LICENCE_TYPE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        const int age = driver.age;
        refuse_if(rating, age >= 50 && is_provisional(driver), STATUS_REFER_DRIVER_EXPERIENCE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, group > 6 && is_novice(driver), STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, age > 74, STATUS_REFER_DRIVER_AGE);
        // The limits tighten with youth: a driver of 20 may have a car up to group 6, one of 24 up
        // to group 10 and one of 29 up to group 12.
        refuse_if(rating,
                  (age < 21 && group > 6) || (age < 25 && group > 10) || (age < 30 && group > 12),
                  STATUS_REFER_AGE_CAR_GROUP);
    }
    // Asked of the main driver alone, whatever the car group.
    refuse_if(rating, lacks_year_of_full_licence(main_driver_of(rating)),
              STATUS_REFER_LICENCE_YEARS);
}

bool use_is_wrong_for_occupation(const RatingContext& rating) {
    // The occupation class limits the use: S allows social use only, 2 rules out class 1, and 3
    // rules out classes 1 and 2. Other occupation classes have no limit here.
    switch (first_occupation_class(rating).first()) {
        case 'S': return !is_social_use(rating);
        case '2': return rating.class_of_use == '1';
        case '3': return is_one_of(rating.class_of_use, "12");
        default: return false;
    }
}

void check_acceptance(RatingContext& rating) {
    if (group_is_lettered(rating) && group_has(rating, 'A')) check_letter_a(rating);
    check_drivers(rating);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, use_is_wrong_for_occupation(rating), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, min_years_resident(rating) < 2, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && is_one_of(rating.area_char, "XY"),
              STATUS_REFER_COVER_TYPE);
    refuse_if_over_value_limit(rating, 25'000, 5000, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, points_plan::may_have_over_three_drivers(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
}

// The age points are the driver's base, so an age that the tables lack refers.
int personal_points(RatingContext& rating, const DriverRecord& driver) {
    // Married men are tested first, as the table for men would fit them too. Everyone else uses
    // the general table.
    const RateTable by_age = points_plan::is_married_man(rating, driver)
                                 ? AGF_AGE_POINTS_MARRIED_MALE
                             : driver.sex == 'M' ? AGF_AGE_POINTS_MALE
                                                 : AGF_AGE_POINTS;
    const char occupation = occupation_class(rating, driver).first();

    auto points =
        static_cast<int>(required_rate(rating, driver.age, by_age, NO_RATE_FOR_DRIVER_AGE));
    if (is_novice(driver)) points += NOVICE_POINTS;
    // Occupation A adds points at any age, B only below 25.
    if (occupation == 'A' || (occupation == 'B' && driver.age < 25)) points += OCCUPATION_POINTS;
    return points;
}

void check_conviction(RatingContext& rating, const Conviction& conviction) {
    // Comes before the five-year cut-off, so these offences refer however old the conviction is.
    refer_if_offence_listed(rating, conviction, REFUSED_AT_ANY_AGE);
    if (conviction.months_ago > 60) return;
    // A limit of 0 months means that any ban within the last five years declines.
    decline_if_banned_over(rating, conviction, 0);
    refer_if_offence_listed(rating, conviction, AGF_REFUSED_OFFENCES);
}

// Speeding counts for five years, but the first time is free; other offences count for three.
int agf_incident_points(RatingContext& rating, const DriverRecord& driver) {
    // With no incidents declared the conviction records are not looked at, so check_conviction
    // does not run either.
    if (rating.incidents_declared <= 0) return 0;

    int points = points_plan::claim_points(rating, driver);
    int speeding = 0;
    for (const Conviction& conviction : rating.conviction_records) {
        if (!conviction.present) continue;
        // Runs before the test for whose conviction it is, so scoring any one driver checks the
        // convictions of all.
        check_conviction(rating, conviction);
        if (conviction.months_ago > 60 || !belongs_to(conviction, driver)) continue;
        // The count rises on each speeding conviction of this driver within 60 months, so the
        // first scores nothing and the second does. Another offence scores at 36 months but not at
        // 37.
        if (is_speeding(conviction) ? ++speeding > 1 : conviction.months_ago <= 36)
            points += points_plan::offence_points(conviction);
    }
    return points;
}

DriverScores score_drivers(RatingContext& rating) {
    record_note(rating, BD_HIGHEST_RATED_DRIVER);
    const DriverScores scores =
        points_plan::score_drivers(rating, agf_incident_points, personal_points);
    // Slots count from 0 and the note from 1, so slot 0 is shown as driver 1.
    record_note(rating, BD_DRIVER_NUMBER, scores.rated_slot + 1);
    return scores;
}

void set_compulsory_excess(RatingContext& rating, int incident_points) {
    if (!is_comprehensive(rating)) return;
    // Assigned, not added, so it replaces any excess set before. That is why rate_agf calls it
    // before the steps that add to the excess.
    rating.excess = rate_lookup(incident_points, AGF_INCIDENT_EXCESS) +
                    rate_lookup(rating.group_number, GROUP_EXCESS);
    if (rating.vehicle_value > HIGH_VALUE) rating.excess += HIGH_VALUE_EXCESS;
}

// Comprehensive cover has its own set of points tables and the other covers share one. A group,
// car year or area that scores zero leaves no entry in the breakdown.
void add_car_points(const RatingContext& rating, RunningTotal& points) {
    const auto& car = by_cover(rating, AGF_CAR_POINTS_COMPREHENSIVE, AGF_CAR_POINTS_OTHER);
    points.add_unless_zero(BD_GROUP_VEHICLE_TERMS, rate_lookup(rating.group_number, car.group));
    points.add_unless_zero(BD_CAR_AGE, rate_lookup(rating.year_of_make_number, car.car_year));
    points.add_unless_zero(BD_AREA, rate_lookup(rating.area_char, car.area, UNLISTED_AREA_POINTS));
    if (rating.class_of_use == '2') points.add(BD_CLASS_OF_USE, CLASS_2_POINTS);
    if (rating.class_of_use == '3') points.add(BD_CLASS_OF_USE, CLASS_3_POINTS);
    if (!is_for_named_drivers(rating, 3)) points.add(BD_DRIVER_DISCOUNT, FEW_DRIVERS_POINTS);
    if (rating.garaged == 'Y') points.add(BD_GARAGE, GARAGE_POINTS);
    if (is_comprehensive(rating) && rating.vehicle_value > HIGH_VALUE) {
        // One point for each 1,000 begun above HIGH_VALUE, so 1,500 above it gives 2. A value of
        // exactly HIGH_VALUE gives none.
        points.add(BD_CAR_VALUE, started_units(rating.vehicle_value - HIGH_VALUE, 1000));
    }
    if (is_left_hand_drive(rating)) points.add(BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_POINTS);
}

double gross_premium(const Risk& risk, double points) {
    return points_plan::premium_for(
        points, by_cover(risk, COMPREHENSIVE_BASE, FIRE_THEFT_BASE, THIRD_PARTY_BASE));
}

void set_premium(RatingContext& rating, double points) {
    // A total of exactly 160 is still accepted.
    stop_if(rating, points > 160, STATUS_DECLINE_POINTS);
    // Discount points can take the total below zero, and the premium is then the one for 0 points.
    points = std::max(points, 0.0);
    // Pence are dropped before the no-claims discount, which rounds to whole pounds again. The
    // minimum comes last, so the discount cannot take the premium below it.
    rating.premium = std::trunc(gross_premium(rating, points));
    record_step(rating, BD_TOTAL, points);
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);
    apply_minimum(rating, MINIMUM_PREMIUM);
}

void quote_protected_bonus(RatingContext& rating, double points) {
    // Starts again from the gross premium and not from rating.premium, so PROTECTED_SHARE stands
    // in place of the no-claims discount. The same minimum holds for it.
    const double premium =
        round_to_step(gross_premium(rating, points) * PROTECTED_SHARE, WHOLE_POUNDS);
    points_plan::offer_protection(rating, std::max(premium, MINIMUM_PREMIUM));
}

void set_terms(RatingContext& rating) {
    // Goes by the main driver's age, not by that of the driver who was rated.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (rating.main_driver_age < 25) rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

}  // namespace

void rate_agf(RatingContext& rating) {
    // On a refusal nothing is scored or stored here.
    if (!points_plan::accepts(rating, SETUP_ROW, "H", check_acceptance)) return;
    points_plan::Total total(rating, score_drivers(rating));
    // Needs the driver scores, as the excess follows the highest incident points among them.
    set_compulsory_excess(rating, total.scores.incidents.highest);
    points_plan::take_voluntary_excess(rating, total, AGF_EXCESS_DISCOUNT_POINTS);
    add_car_points(rating, total.points);

    points_plan::price(rating, total, set_premium, quote_protected_bonus);
    set_terms(rating);
    store_scheme_result(rating);
}

}  // namespace agf
