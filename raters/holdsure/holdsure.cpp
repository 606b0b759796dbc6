/*
 * Prices a HOLDSURE risk once acceptance has passed it. rate_holdsure picks a premium from a grid
 * of areas and half groups, cuts it by discount points and passes it through the bonus, driver,
 * use and scheme factors, all in one shared RatingContext. The order is fixed: a plan settles the
 * excess before points are given for a voluntary one, the no-claims percentage must be known
 * before the fire and theft amount is worked out, and the minimum comes after the factors.
 */
#include "raters/holdsure/holdsure.hpp"

#include "raters/holdsure/acceptance.hpp"
#include "raters/holdsure/rates.hpp"

namespace holdsure {
namespace {

// The three schemes share this one setup row, whichever of them is being rated.
constexpr int SETUP_ROW = setup_row_of(41);

// The restriction codes by which the results program knows the broker group's two plans.
constexpr RestrictionCode BROKER_GROUP_100_PLAN = RESTRICTION_SECOND_SPECIAL_RATE;
constexpr RestrictionCode BROKER_GROUP_250_PLAN = RESTRICTION_THIRD_SPECIAL_RATE;

// Overwrites the excess and restriction that acceptance left, so it has to run after it.
// discount_points then gives no voluntary excess points where the excess is no longer zero, and
// apply_plan_factor knows the plan by its restriction code.
void set_broker_group_plan(RatingContext& rating) {
    if (rating.main_driver_age < 25 || !is_comprehensive(rating) || !is_broker_group_office(rating))
        return;
    const bool high = rating.voluntary_excess > BROKER_GROUP_LOW_EXCESS;
    rating.excess = high ? BROKER_GROUP_HIGH_EXCESS : BROKER_GROUP_LOW_EXCESS;
    rating.restriction_code = high ? BROKER_GROUP_250_PLAN : BROKER_GROUP_100_PLAN;
}

int driver_terms_points(const RatingContext& rating) {
    if (group_has(rating, 'A') || rating.firms_vehicle != 'N' || rating.young_driver) return 0;
    if (rating.main_licence_type != 'F' || !is_one_of(rating.proposer_sex, "MF")) return 0;

    const bool woman = rating.proposer_sex == 'F';
    const int age = rating.main_driver_age;
    if (is_insured_only(rating))
        return whole_lookup(age, woman ? WOMAN_ONLY_POINTS : MAN_ONLY_POINTS);
    if (!is_couple(rating)) return 0;

    // For a woman the younger of the couple sets the points; for a man his own age does, until
    // both are 50. A woman of 55 with a partner of 48 is looked up at 48, a man of 55 with such a
    // partner at 55.
    const int younger = std::min(age, rating.youngest_driver_age);
    if (woman) return whole_lookup(younger, WOMAN_AND_PARTNER_POINTS);
    return younger >= 50 ? MAN_AND_PARTNER_FROM_50_POINTS
                         : whole_lookup(age, MAN_AND_PARTNER_POINTS);
}

// A plan or a group letter that has set an excess leaves no room for a voluntary one.
void add_voluntary_excess_points(RatingContext& rating, RunningTotal& points) {
    if (!is_comprehensive(rating) || rating.firms_vehicle != 'N' || rating.excess != 0) return;
    const int wanted = rating.voluntary_excess;
    // The excess granted comes from the table and not straight from the amount asked for. The
    // points are looked up from the same amount, so the two tables have to be kept in step.
    rating.excess = rate_lookup(wanted, VOLUNTARY_EXCESSES);
    points.add_unless_zero(BD_EXCESS_DISCOUNT, rate_lookup(wanted, VOLUNTARY_EXCESS_POINTS));
}

int discount_points(RatingContext& rating, Variant variant) {
    RunningTotal points(rating);
    record_note(rating, BD_BASE_POINTS);
    if (rating.firms_vehicle == 'N')
        points.add_unless_zero(BD_DRIVER_AGE, rate_lookup(rating.rating_age, DRIVER_AGE_POINTS));
    if (is_comprehensive(rating))
        points.add_unless_zero(BD_CAR_AGE, rate_lookup(rating.car_age, CAR_AGE_POINTS));
    add_voluntary_excess_points(rating, points);
    points.add_unless_zero(BD_DRIVER_DISCOUNT, driver_terms_points(rating));
    if (variant == Variant::B_RATES && rating.restriction_code != RESTRICTION_SPECIAL_RATE)
        points.add(BD_SCHEME, B_RATES_POINTS);
    return static_cast<int>(points.value());
}

// A half area takes the row directly after its whole area, so each one needs that next row in both
// premium grids and in FIRE_THEFT_RATES.
int area_row(const RatingContext& rating) {
    const int row = whole_lookup(rating.area_number, AREA_ROWS);
    return starts_with_any(area_code(rating), HALF_AREAS) ? row + 1 : row;
}

void set_discounted_premium(RatingContext& rating, int points) {
    const CoverGrid& grid =
        by_cover(rating, HOLDSURE_COMPREHENSIVE_GRID, HOLDSURE_THIRD_PARTY_GRID);
    const AreaRow& premiums = grid_entry(rating, grid, area_row(rating), NO_RATE_FOR_AREA);
    rating.premium =
        grid_entry(rating, premiums, half_group_column(rating, HALF_GROUP_ROW), NO_RATE_FOR_GROUP);
    // The division drops a part-filled step, and the steps compound. With five points to a step,
    // 14 points give two, leaving 0.95 times 0.95 = 0.9025 of the premium. Zero or negative points
    // change nothing.
    for (int discount = 0; discount < points / POINTS_PER_DISCOUNT; ++discount) {
        rating.premium *= POINTS_DISCOUNT_FACTOR;
    }
    round_premium(rating, TEN_PENCE);
    record_step(rating, BD_TOTAL, points);
}

// The discount that a clean record earns with under two years' bonus.
double holdsure_claims_free_test(RatingContext& rating) {
    const auto is_recent = [](const IncidentRecord& incident) {
        return incident.dated && incident.months_ago <= 36;
    };
    const int recent_claims = count_claims(rating, is_recent);

    if (rating.rating_age < 24 || main_driver_is_novice(rating)) return 0;
    if (recent_claims > 1 || rating.claims_total > LARGEST_CLAIMS_TOTAL) return 0;
    if (any_conviction(rating, is_recent)) return 0;

    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    if (recent_claims == 1 || rating.young_driver) return LOWEST_INTRO_NCD;
    return any_driver(rating, aged_under(35)) ? UNDER_35_INTRO_NCD : FULL_INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    const double earned = rate_lookup(rating.ncd_years, NCD_SCALE);
    const double granted = rating.ncd_years < 2 ? holdsure_claims_free_test(rating) : 0;
    // The two discounts are alternatives and are not added together: the larger one counts.
    apply_ncd(rating, std::max(earned, granted), NcdSign::NEGATIVE, TEN_PENCE);
    round_premium(rating, TEN_PENCE);  // also without a discount
}

void apply_main_driver_loadings(RatingContext& rating) {
    // Acceptance has refused a main driver over 55 on this licence, so a risk rated on the main
    // driver is loaded from 46 to 55.
    if (rating.rating_age > 45 && rating.main_licence_type == 'P')
        apply_factor(rating, BD_LICENCE_TYPE, OLDER_LEARNER_FACTOR);

    const RateTable factors =
        main_driver_is_novice(rating) ? YOUNG_NOVICE_FACTORS : YOUNG_DRIVER_FACTORS;
    apply_factor(rating, BD_DRIVER_AGE, optional_factor(rating.rating_age, factors));
}

void apply_additional_driver_loading(RatingContext& rating) {
    double factor = 1.0;
    for (const DriverRecord& driver : additional_drivers(rating)) {
        if (driver.age >= 25) continue;
        // Loads are added up and applied as one factor. Drivers of 19 and 23 give 1 plus one load
        // of each kind, less the relief twice if the bonus is two years or more.
        factor += driver.age < 21 ? ADDITIONAL_UNDER_21_LOAD : ADDITIONAL_UNDER_25_LOAD;
        if (rating.ncd_years >= 2) factor -= ADDITIONAL_DRIVER_NCD_RELIEF;
    }
    // With no additional driver under 25 the factor is never touched and stays exactly 1.0, so the
    // comparison holds.
    note_if(rating, factor != 1.0, STATUS_NOTE_UNDERWRITING);
    apply_factor_unless_one(rating, BD_YOUNG_DRIVER_LOAD, factor);
}

void apply_class_of_use(RatingContext& rating) {
    if (rating.class_of_use == '3') return apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);

    const bool by_occupation = first_occupation_class(rating).first() == 'A';
    if (by_occupation) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    // However many of the three reasons hold, the factor is applied once.
    if (by_occupation || rating.class_of_use == '2' || is_firms_vehicle(rating))
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
}

void apply_plan_factor(RatingContext& rating, Variant variant) {
    const char occupation = first_occupation_class(rating).first();
    const bool preferred = is_one_of(occupation, "JO");
    const auto factor_of = [&](const PlanFactors& plan) {
        return occupation == 'J' ? plan.class_j : occupation == 'O' ? plan.class_o : plan.standard;
    };
    const bool plan_250 = rating.restriction_code == BROKER_GROUP_250_PLAN;

    if (plan_250 || rating.restriction_code == BROKER_GROUP_100_PLAN) {
        // Under the other two variants a broker group plan sets the excess but brings no factor,
        // not even that of the 250 POLICY.
        if (variant != Variant::STANDARD) return;
        apply_factor(rating, preferred ? BD_OCCUPATION : BD_SCHEME,
                     factor_of(plan_250 ? BROKER_GROUP_250_FACTORS : BROKER_GROUP_100_FACTORS));
    } else if (has_250_policy_terms(variant)) {
        apply_factor(rating, BD_SCHEME, factor_of(POLICY_250_FACTORS));
    } else if (variant == Variant::STANDARD && preferred && rating.main_driver_age >= 25) {
        rating.restriction_code = RESTRICTION_OCCUPATION_SCHEME_RATE;
        apply_factor(rating, BD_OCCUPATION, factor_of(STANDARD_FACTORS));
    }
}

// For each started thousand of the value, unless it is under ten pounds into it.
double fire_theft_amount(const RatingContext& rating) {
    const int extra_value = std::max(rating.vehicle_value - LEAST_FIRE_THEFT_VALUE, 0);
    // A value under the least one is charged as the least. Above it, 5,400 becomes 5.4 + 0.49 =
    // 5.89 and counts as 6 thousand, while 5,005 becomes 5.495 and counts as 5.
    const double thousands = LEAST_FIRE_THEFT_VALUE / 1000.0 + extra_value / 1000.0;
    const double amount =
        rate_lookup(area_row(rating), FIRE_THEFT_RATES) * round_to_step(thousands + 0.49, 1.0);

    // The no-claims discount is held as a negative percentage.
    return round_to_step(plus_percent(amount, rating.ncd_percent), TEN_PENCE);
}

bool may_protect_bonus(const Risk& risk) {
    return is_comprehensive(risk) && risk.ncd_years > 3 && risk.main_driver_age > 29 &&
           risk.main_licence_type == 'F' && risk.main_licence_years > 2 && !risk.young_driver &&
           !risk.other_provisional;
}

void quote_protected_bonus(RatingContext& rating, double premium) {
    // The charge is the percentage or the least charge, whichever is more, and the minimum is then
    // applied to premium and charge together.
    const double charge = std::max(premium * PROTECTED_BONUS_LOAD, LEAST_PROTECTED_BONUS_CHARGE);
    const double protected_premium = std::max(premium + charge, MINIMUM_PROTECTED_PREMIUM);
    offer_protected_bonus(rating, round_to_step(protected_premium, TEN_PENCE),
                          PROTECTED_BONUS_LOAD * 100);
}

void set_endorsement(RatingContext& rating, Variant variant) {
    endorse_unless_endorsed(rating, ENDORSEMENT_REFER_Q_PLATES);
    // Unlike the call before it, this replaces an endorsement set earlier.
    if (variant == Variant::B_RATES && area_has(rating, '*'))
        rating.endorsement_code = ENDORSEMENT_TP_ONLY_WITHOUT_IMMOBILISER;
}

}  // namespace

void rate_holdsure(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_broker_group_plan(rating);
    // The conditions are tried from left to right, so the switch to the youngest driver is
    // attempted only for a young driver in a family with two or more cars. It has to come before
    // the points, which read rating_age.
    const bool rated_on_youngest =
        rating.young_driver && rating.family_cars >= 2 && rate_on_youngest_driver(rating);

    set_discounted_premium(rating, discount_points(rating, variant));
    if (has_super_b_terms(rating, variant)) apply_factor(rating, BD_SCHEME, SUPER_B_FACTOR);
    apply_no_claims_discount(rating);
    apply_main_driver_loadings(rating);
    // Once the youngest driver has set the price, a load for additional young drivers would charge
    // for the same youth twice.
    if (!rated_on_youngest) apply_additional_driver_loading(rating);
    apply_class_of_use(rating);
    apply_plan_factor(rating, variant);
    if (first_occupation_class(rating).first() == 'X')
        apply_factor(rating, BD_OCCUPATION, LOADED_OCCUPATION_FACTOR);
    if (is_third_party_fire_and_theft(rating))
        add_pounds(rating, BD_TPFT, fire_theft_amount(rating));

    // The protected quote starts from the premium before the minimum, or the bonus load would be
    // charged on the raised figure.
    const double before_minimum = rating.premium;
    apply_minimum(rating, MINIMUM_PREMIUM);
    round_premium(rating, TEN_PENCE);
    if (may_protect_bonus(rating)) quote_protected_bonus(rating, before_minimum);

    // Goes by the main driver's own age even when the youngest driver set the price.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    set_endorsement(rating, variant);
    store_scheme_result(rating);
}

}  // namespace holdsure
