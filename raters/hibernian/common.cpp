/*
 * Turns the facts of a risk into points and the points into a premium, in steps that both schemes
 * call. The schemes pass a RunningTotal from step to step, and set_premium_from_points then
 * converts its sum. The steps also write to the shared RatingContext: excess, endorsement, premium
 * and status. The protected bonus needs the total that set_premium_from_points returns, so it is
 * quoted last.
 */
#include "raters/hibernian/common.hpp"

namespace hibernian {
namespace {

// Points compound: 40 points on 103.9848 give 103.9848 * 1.02^40, about 229.60.
double premium_for(double points, double base_amount) {
    return base_amount * std::pow(GROWTH_PER_POINT, points);
}

// A started unit counts in full. On the TPFT scale a car worth 5,500 is 1,500 over the 4,000
// included, so two units of 1,000 give 10 points.
int value_points(const Risk& risk, const ValuePoints& scale) {
    if (risk.vehicle_value <= scale.included) return 0;
    return scale.points_per_unit * started_units(risk.vehicle_value - scale.included, scale.unit);
}

}  // namespace

void check_occupation(RatingContext& rating, bool use_is_barred) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, occupation == 'S' && use_is_barred, STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation == 'A', STATUS_DECLINE_OCCUPATION);
    if (occupation == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

void add_base_points(RatingContext& rating, RunningTotal& points, LetterRateTable area_points) {
    // Y borrows X's row both for the area points and for the island discount. Only this local copy
    // changes; the rating keeps its own letter.
    const char area = rating.area_char == 'Y' ? 'X' : rating.area_char;
    const std::optional<double> for_area = find_rate(area, area_points);
    stop_if(rating, !for_area, NO_RATE_FOR_AREA);

    const RateTable group_points = by_cover(rating, COMPREHENSIVE_GROUP_POINTS, TPFT_GROUP_POINTS);
    points.add(BD_BASE_POINTS,
               for_area.value_or(0) + rate_lookup(rating.group_number, group_points));
    points.add_unless_zero(BD_ISLAND_DISCOUNT, find_rate(area, ISLAND_POINTS).value_or(0));
}

// Occupation class X is charged as class 1 at the least.
void add_class_of_use_points(RatingContext& rating, RunningTotal& points) {
    const bool raised = first_occupation_class(rating).first() == 'X' && !is_business_use(rating);
    const char use = raised ? '1' : rating.class_of_use;
    points.add_unless_zero(BD_CLASS_OF_USE, find_rate(use, CLASS_OF_USE_POINTS).value_or(0));
}

// Only the last three years' claims are counted, but the cost is that of all of them.
double claim_points(RatingContext& rating) {
    const int recent = count_claims(rating, within_months(36));
    const int at_fault = count_claims(rating, within_months(36, is_fault));
    // Claims at fault are also among the recent ones, so two recent claims pass only if at most
    // one was at fault.
    stop_if(rating, recent > 2 || at_fault > 1, STATUS_REFER_CLAIMS);
    stop_if(rating, at_fault == 1 && rating.claims_total > 1000, STATUS_REFER_CLAIMS);

    double points = at_fault == 1 ? FAULT_CLAIM_POINTS : 0;
    // Cost is charged only if some recent claim was not at fault. One of each kind, costing 900
    // together, gives 5 + 1 = 6 points.
    if (recent > at_fault)
        points += started_units(static_cast<int>(rating.claims_total), CLAIMS_COST_PER_POINT);
    return points;
}

// One in five years is allowed. Penalty points count however old they are.
double minor_conviction_points(RatingContext& rating, CodeList minor_offences) {
    if (rating.convictions_count == 0) return 0;
    const int minor = count_convictions(rating, within_months(60, offence_begins(minor_offences)));
    stop_if(rating, minor > 1 || rating.conviction_points > 6, STATUS_REFER_CONVICTIONS);
    // The charge is flat: 3 penalty points and 6 cost the same 5 rating points.
    return rating.conviction_points > 0 ? CONVICTION_POINTS : 0;
}

void take_voluntary_excess(RatingContext& rating, RunningTotal& points) {
    const int excess = whole_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    // Adds to the excess already set, so the caller must settle that first. A chosen 175 counts as
    // 150 and earns -5 points.
    rating.excess += excess;
    points.add_unless_zero(BD_EXCESS_DISCOUNT, rate_lookup(excess, VOLUNTARY_EXCESS_POINTS));
}

void add_car_value_points(RatingContext& rating, RunningTotal& points) {
    if (is_third_party_fire_and_theft(rating))
        points.add_unless_zero(BD_CAR_VALUE_ADJUSTMENT, value_points(rating, TPFT_VALUE_POINTS));

    const int high_value_points = value_points(rating, HIGH_VALUE_POINTS);
    // Two points a unit makes 26 the first total refused, which is a value above 75,000.
    stop_if(rating, high_value_points > 25, STATUS_REFER_VEHICLE_VALUE);
    points.add_unless_zero(BD_CAR_VALUE_ADJUSTMENT, high_value_points);
}

double set_premium_from_points(RatingContext& rating, const RunningTotal& points) {
    if (points.value() < MINIMUM_POINTS) record_note(rating, BD_MINIMUM, MINIMUM_POINTS);
    const double total = std::max(points.value(), MINIMUM_POINTS);
    rating.premium = premium_for(total, BASE_AMOUNT);
    record_note(rating, BD_TOTAL, total);
    return total;
}

// Without a discount, the premium is shown as the base premium.
void apply_no_claims_discount(RatingContext& rating, double percent) {
    apply_ncd(rating, percent, NcdSign::NEGATIVE, WHOLE_POUNDS);
    if (percent == 0) start_premium(rating, round_to_step(rating.premium, WHOLE_POUNDS));
}

void quote_protected_bonus(RatingContext& rating, double total_points, double base_amount) {
    if (rating.ncd_years < 4 || any_claim(rating, within_months(35))) return;
    // Priced afresh from the points, not from rating.premium, which already carries the discount.
    // With 100 points on 103.9848 the offer is 0.4 * 103.9848 * 1.02^107, about 346.
    const double gross = premium_for(total_points + PROTECTED_BONUS_POINTS, base_amount);
    offer_protected_bonus(rating, round_to_step(gross * PROTECTED_BONUS_FACTOR, WHOLE_POUNDS), 0);
}

}  // namespace hibernian
