/*
 * Turns rating points into premiums for both schemes. A scheme opens its total with start_points,
 * adds its own points, and hands the total to quote_on_points, which looks up the premium, takes
 * off the no-claims discount, may offer a protected bonus and stores the result. Premiums come
 * from a table built at compile time, so the limit on points also guards its index.
 */
#include "raters/commercial_union/common.hpp"

namespace commercial_union {
namespace {

// Multiplied up point by point, as the insurer's own table is.
constexpr auto PREMIUMS_BY_POINTS = [] {
    // Runs from 0 to MOST_POINTS + PROTECTED_BONUS_POINTS, 330 entries, because a total of 319 may
    // still be raised by 10 for the protected bonus.
    std::array<double, MOST_POINTS + PROTECTED_BONUS_POINTS + 1> premiums{};
    double premium = PREMIUM_AT_NO_POINTS;
    for (double& entry : premiums) {
        // Stored before multiplying, so entry 0 is the premium at no points. Entry 1 is about
        // 167.727; the unrounded value is carried on and rounding waits until premium_for.
        entry = premium;
        premium *= GROWTH_PER_POINT;
    }
    return premiums;
}();

// Discounts can bring a total below zero, which is priced as zero. The caller must keep to the
// upper end of the table.
double premium_for(int points) {
    return round_to_step(PREMIUMS_BY_POINTS[std::max(points, 0)], PENNY);
}

}  // namespace

// Both tests look back 36 months; a single claim without fault passes.
bool has_unacceptable_claims(const Risk& risk) {
    return any_claim(risk, within_months(36, is_fault)) ||
           count_claims(risk, within_months(36)) > 1;
}

RunningTotal start_points(RatingContext& rating, const AreaPoints& areas, RateTable groups) {
    const double area_points =
        is_one_of(rating.area_char, ISLAND_AREAS)
            ? areas.islands
            : required_rate(rating, rating.area_number, areas.mainland, NO_RATE_FOR_AREA);
    const double group_points =
        required_rate(rating, rating.group_number, groups, NO_RATE_FOR_GROUP);

    RunningTotal points(rating);
    points.add(BD_BASE_POINTS, area_points + group_points);
    // Area Z has flat points but no row here, so it gets no discount.
    points.add_unless_zero(BD_ISLAND_DISCOUNT,
                           find_rate(rating.area_char, ISLAND_POINTS).value_or(0));
    return points;
}

void add_car_age_points(const Risk& risk, RunningTotal& points,
                        RateTable comprehensive_points_off) {
    // The table holds positive figures, hence the minus sign.
    if (is_comprehensive(risk))
        points.add_unless_zero(BD_CAR_AGE, -rate_lookup(risk.car_age, comprehensive_points_off));
    if (is_third_party_fire_and_theft(risk) && risk.car_age >= 10)
        points.add(BD_CAR_AGE, OLD_CAR_FIRE_THEFT_POINTS);
}

bool may_protect_bonus(const RatingContext& rating) {
    return rating.rating_age > 29 && rating.ncd_years > 3;
}

void quote_on_points(RatingContext& rating, const RunningTotal& points, bool with_protected_bonus) {
    const int total = static_cast<int>(points.value());
    // Has to precede the lookups below, as a larger total could run past the table.
    if (total > MOST_POINTS) return stop_rating(rating, STATUS_DECLINE_POINTS);

    rating.premium = premium_for(total);
    record_step(rating, BD_TOTAL, total);
    record_note(rating, BD_BASE_PREMIUM);
    apply_ncd(rating, rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE), NcdSign::NEGATIVE);

    if (with_protected_bonus) {
        // Priced afresh from the total, not from the discounted premium. Ten points more raise a
        // premium by about 13 per cent, and 0.4 of that is charged.
        const double gross = premium_for(total + PROTECTED_BONUS_POINTS);
        offer_protected_bonus(rating, gross * PROTECTED_NET_FACTOR, 0);
    }
    if (is_comprehensive(rating) && main_driver_is_novice(rating))
        add_excess_to_both(rating, NOVICE_EXCESS);
    store_scheme_result(rating);
}

}  // namespace commercial_union
