#include "raters/norwich_union/common.hpp"

namespace norwich_union {
namespace {

bool has_inexperienced_driver(const Risk& risk) {
    return any_driver(risk, is_novice) || (risk.main_non_uk_licence && risk.main_licence_years < 2);
}

bool is_first_drivers(const IncidentRecord& incident) {
    return incident.driver_slot == 0;
}

double check_letters_under_25(RatingContext& rating) {
    const bool comprehensive = is_comprehensive(rating);
    double load = GROUP_LETTER_LOAD;

    if (group_has(rating, 'A')) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        refuse_if(rating, comprehensive && rating.rating_age < 23, STATUS_REFER_AGE_COVER);
        load = rating.rating_age < 23 ? LETTER_A_UNDER_23_LOAD : LETTER_A_UNDER_25_LOAD;
        if (!is_insured_only(rating) &&
            (has_inexperienced_driver(rating) || rating.youngest_driver_age < 23)) {
            rating.endorsement_code = ENDORSEMENT_NOVICES_AND_UNDER_29_TPFT;
        }
    }
    if (group_has_any(rating, "BCE")) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        refuse_if(rating, comprehensive, STATUS_REFER_AGE_COVER);
    }
    refuse_if(rating, group_has(rating, 'D'), STATUS_REFER_AGE_CAR_GROUP);
    return load;
}

double letter_a_load(const RatingContext& rating) {
    if (has_inexperienced_driver(rating)) return LETTER_A_INEXPERIENCE_LOAD;
    if (has_named_driver_under(rating, 30))
        return rate_lookup(rating.youngest_driver_age, NORWICH_UNION_YOUNG_GROUP_LOAD);
    return rating.rating_age < 30 ? GROUP_LETTER_LOAD : 0;
}

// Comprehensive cover in the letters B, D and E needs a good record of the first driver.
void check_first_drivers_record(RatingContext& rating, int least_ncd_years, auto bars_cover) {
    const auto is_barring_claim = [&](const Claim& claim) {
        return is_first_drivers(claim) && bars_cover(claim);
    };
    rating.endorsement_code = ENDORSEMENT_UNDER_25_TP_ONLY;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    refuse_if(rating, rating.ncd_years < least_ncd_years, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, any_claim(rating, is_barring_claim), STATUS_REFER_CLAIMS);
    refuse_if(rating, count_convictions(rating, is_first_drivers) > 1, STATUS_REFER_CONVICTIONS);
}

double check_letters_from_25(RatingContext& rating) {
    const bool comprehensive = is_comprehensive(rating);
    const bool inexperienced = has_inexperienced_driver(rating);
    // Without comprehensive cover, the letters B to E load young or inexperienced drivers alike.
    const bool loads_other_cover = !comprehensive && (rating.young_driver || inexperienced);
    double load = 0;

    if (group_has(rating, 'A')) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        load = letter_a_load(rating);
        rating.endorsement_code = ENDORSEMENT_NOVICES_AND_UNDER_29_TPFT;
    }
    if (group_has_any(rating, "BE")) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        if (loads_other_cover) load = GROUP_LETTER_LOAD;
        if (comprehensive) {
            rating.excess = group_has(rating, 'E') ? LETTER_E_EXCESS : LETTER_B_EXCESS;
            check_first_drivers_record(rating, 4, within_months(48));
        }
    }
    if (group_has(rating, 'C')) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        if (loads_other_cover) load = GROUP_LETTER_LOAD;
        if (comprehensive) rating.excess = LETTER_C_EXCESS;
        if (inexperienced || (rating.young_driver && rating.youngest_driver_age < 23))
            rating.endorsement_code = ENDORSEMENT_NOVICES_AND_UNDER_29_TPFT;
    }
    if (group_has(rating, 'D')) {
        refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_AGE_COVER);
        if (rating.rating_age < 30 || inexperienced || has_named_driver_under(rating, 30) ||
            loads_other_cover)
            load = GROUP_LETTER_LOAD;
        if (comprehensive)
            check_first_drivers_record(rating, 2, within_months(24, is_fault_fire_or_theft));
    }
    return load;
}

// The insurer rounds to whole pounds, but up only from 55 pence here and from 60 pence at the end.
double premium_for_points(double base, double points) {
    return round_to_step(percent_of(base, points) - FIVE_PENCE, WHOLE_POUNDS);
}

double round_final_premium(double premium) {
    return round_to_step(premium - TEN_PENCE, WHOLE_POUNDS);
}

}  // namespace

double check_group_letters(RatingContext& rating) {
    if (!group_is_lettered(rating)) return 0;
    if (rating.rating_age >= 25 || is_firms_vehicle(rating)) return check_letters_from_25(rating);
    return rating.firms_vehicle == 'N' ? check_letters_under_25(rating) : 0;
}

// The last driver whose disability carries a load sets it.
double check_disabilities(RatingContext& rating) {
    if (!rating.disabled_driver) return 0;
    double load = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const int code = driver.disability;
        if (code == 0) continue;
        const bool too_recent =
            number_in_list(code, DECLINED_IN_FIRST_YEAR) && driver.disability_years == 0;
        refuse_if(rating, !number_in_list(code, NORWICH_UNION_ACCEPTED_DISABILITIES) || too_recent,
                  STATUS_DECLINE_DISABILITY);
        load = find_rate(code, DISABILITY_LOADS).value_or(load);
    }
    return load;
}

bool lacks_required_alarm(const RatingContext& rating) {
    return group_has(rating, 'S') && security_answer(rating, Device::APPROVED_ALARM) == 'N';
}

bool is_value_too_high(const Risk& risk) {
    return risk.vehicle_value > by_cover(risk, 200'000, 5000);
}

void take_car_age_points(const RatingContext& rating, RunningTotal& points) {
    if (rating.rating_age < 25) return;
    points.add_unless_zero(BD_CAR_AGE,
                           -rate_lookup(rating.car_age, NORWICH_UNION_CAR_AGE_DISCOUNT));
}

void take_security_points(const RatingContext& rating, RunningTotal& points) {
    if (is_third_party_only(rating)) return;
    const char alarm = security_answer(rating, Device::APPROVED_ALARM);
    if (alarm == 'Y') {
        points.add(BD_APPROVED_SECURITY_DISCOUNT,
                   group_has(rating, 'S') ? -LETTER_S_ALARM_DISCOUNT : -APPROVED_ALARM_DISCOUNT);
    } else if (alarm == 'N' && is_fitted(rating, Device::TRACKER)) {
        points.add(BD_TRACKER_FITTED, -TRACKER_DISCOUNT);
    }
}

double at_least_minimum(RatingContext& rating, const RunningTotal& points) {
    if (points.value() >= LEAST_POINTS) return points.value();
    record_note(rating, BD_MINIMUM, LEAST_POINTS);
    return LEAST_POINTS;
}

// The fire and theft part of a premium takes the discount, but not the points.
double price_points(RatingContext& rating, const SchemeGrids& grids, double points,
                    double ncd_percent) {
    const auto cell = [&](const CoverGrid& grid) -> double {
        return at_group(rating, at_area(rating, grid));
    };
    const double base = is_comprehensive(rating) ? cell(grids.comprehensive)
                                                 : cell(grids.tpft) - cell(grids.fire_theft_part);
    const double fire_theft =
        is_third_party_fire_and_theft(rating) ? cell(grids.fire_theft_part) : 0;
    const auto after_discount = [&](double premium) {
        return less_percent(premium, ncd_percent) +
               round_to_step(less_percent(fire_theft, ncd_percent), WHOLE_POUNDS);
    };

    const double gross = premium_for_points(base, points);
    add_breakdown_step(rating, BD_TOTAL, points, gross + fire_theft);
    rating.premium = round_final_premium(after_discount(gross));
    if (ncd_percent != 0) rating.ncd_percent = -ncd_percent;
    record_step(rating, take_ncd_step_code(rating), rating.ncd_percent);
    return after_discount(premium_for_points(base, points + PROTECTED_BONUS_POINTS));
}

bool may_protect_bonus(const RatingContext& rating) {
    return !is_firms_vehicle(rating) && rating.rating_age >= 30 && rating.ncd_years >= 4;
}

void quote_protected_bonus(RatingContext& rating, double protected_premium) {
    offer_protected_bonus(rating, round_final_premium(protected_premium), 0);
}

}  // namespace norwich_union
