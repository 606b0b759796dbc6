// The points that each scheme scores against a risk, and the loadings that they bring.
#include "raters/independent/common.hpp"

namespace independent {
namespace {

int points_for(const Risk& risk, const IncidentRecord& incident, const IncidentPoints& points) {
    // The age is that of the driver who had the incident, not the rating age. On the next line a
    // negative number of months is read as 0 and so falls in the dearest band.
    const bool young = driver_of(risk, incident).age < 25;
    return whole_lookup(std::max(incident.months_ago, 0), young ? points.under_25 : points.from_25);
}

int claims_points(RatingContext& rating, const ClaimPoints& scale,
                  SchemeStatus fire_or_theft_refusal) {
    // Cover for third party only allows one fire or theft, other cover none. The one allowed still
    // counts towards the three claims and still scores points.
    const int most_fires_or_thefts = is_third_party_only(rating) ? 1 : 0;
    int counted = 0;
    int fires_or_thefts = 0;
    int points = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        ++counted;
        if (is_fire_or_theft(claim)) ++fires_or_thefts;
        stop_if(rating, fires_or_thefts > most_fires_or_thefts, fire_or_theft_refusal);
        // A claim of exactly 5000 is referred, and so is a fourth claim within the 36 months,
        // however small.
        stop_if(rating, claim.claim_value >= LEAST_REFERRED_CLAIM || counted > 3,
                STATUS_REFER_CLAIMS);
        points += points_for(rating, claim, may_be_fault(claim) ? scale.fault : scale.no_fault);
    }
    return points;
}

// An offence on none of the lists falls to the other scale. For PRIVATE CAR that scale is empty,
// as such offences are referred first; for MOTOR BY DESIGN it is the dearest.
const IncidentPoints& points_of_offence(const Conviction& conviction,
                                        const ConvictionPoints& scale) {
    const std::string code = base_offence(conviction);
    if (code_in_list(code, INDEPENDENT_OFFENCES_MINOR)) return scale.minor;
    if (code_in_list(code, INDEPENDENT_OFFENCES_MAJOR)) return scale.major;
    return code_in_list(code, INDEPENDENT_OFFENCES_LICENCE) ? scale.licence : scale.other;
}

int convictions_points(const Risk& risk, const ConvictionPoints& scale) {
    int points = 0;
    for (const Conviction& conviction : convictions(risk)) {
        points += points_for(risk, conviction, points_of_offence(conviction, scale));
    }
    return points;
}

int less_ncd_credit(const Risk& risk, int points) {
    // The floor keeps the total within the loading tables, which have no rows below 0. One point
    // with 5 years of bonus gives 0, not -1.
    return std::max(points - whole_lookup(risk.ncd_years, NCD_POINTS_CREDITS), 0);
}

bool is_listed_offence(const Conviction& conviction) {
    const std::string code = base_offence(conviction);
    return code_in_list(code, INDEPENDENT_OFFENCES_MINOR) ||
           code_in_list(code, INDEPENDENT_OFFENCES_MAJOR) ||
           code_in_list(code, INDEPENDENT_OFFENCES_LICENCE);
}

void check_private_car_convictions(RatingContext& rating) {
    const auto listed = std::ranges::count_if(rating.conviction_records, is_listed_offence);
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    // Catches both an offence on none of the lists and a conviction that was declared but has no
    // record. With 3 declared and 2 listed ones on file, the risk is referred.
    stop_if(rating, listed != rating.convictions_count, STATUS_REFER_CONVICTIONS);
}

void check_design_convictions(RatingContext& rating) {
    int unlawful_takings = 0;
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
        if (conviction.offence_code.starts_with("UT")) ++unlawful_takings;
        decline_if_banned_over(rating, conviction, 12);
        stop_if(rating, unlawful_takings > 1, STATUS_REFER_CONVICTIONS);
    }
}

// Read only as far as the first driver whose occupation is on file without a class.
int occupation_points(const RatingContext& rating) {
    int points = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const OccupationClass occupation = occupation_class(rating, driver);
        if (occupation.text.starts_with(' ')) break;
        // Class A has a row of 5 in the points table, so without this skip it would score from 25
        // on as well.
        if (occupation.first() == 'A' && driver.age >= 25) continue;
        points +=
            static_cast<int>(find_rate(occupation.first(), DESIGN_OCCUPATION_POINTS).value_or(0));
    }
    return points;
}

int disability_points(const DriverRecord& driver) {
    // Code 44 scores 5 at 2 years and 3 once 3 years are reached. Code 36 goes on scoring 5 until
    // it reaches 5 years.
    const auto until_settled = [&](int years) {
        return driver.disability_years < years ? DISABILITY_POINTS : SETTLED_DISABILITY_POINTS;
    };
    if (number_in_list(driver.disability, SETTLED_AFTER_3_YEARS)) return until_settled(3);
    if (number_in_list(driver.disability, SETTLED_AFTER_5_YEARS)) return until_settled(5);
    // Accepted codes that are on none of the three lists, such as 20 and 25, score 0.
    return number_in_list(driver.disability, LASTING_DISABILITIES) ? DISABILITY_POINTS : 0;
}

int disabilities_points(RatingContext& rating) {
    int points = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.disability == 0) continue;
        stop_if(rating, !number_in_list(driver.disability, DESIGN_ACCEPTED_DISABILITIES),
                STATUS_DECLINE_DISABILITY);
        points += disability_points(driver);
    }
    return points;
}

int residency_points(RatingContext& rating) {
    const int years = min_years_resident(rating);
    const bool full_licence = rating.main_licence_type == 'F';
    // Under 3 years a full licence is a condition, and the risk still scores 5. From 3 to 5 years
    // it is the lack of one that scores, with 9. After that residency adds nothing.
    stop_if(rating, years < 3 && !full_licence, STATUS_REFER_LICENCE_TYPE);
    if (years < 3) return NEW_RESIDENT_POINTS;
    return years <= 5 && !full_licence ? RECENT_RESIDENT_WITHOUT_LICENCE_POINTS : 0;
}

// Left-hand drive also takes its factor of 1.25 in apply_loadings, so these points come on top of
// it.
int car_points(const Risk& risk) {
    return (is_left_hand_drive(risk) ? LEFT_HAND_DRIVE_POINTS : 0) +
           whole_lookup(risk.vehicle_value, DESIGN_VALUE_POINTS);
}

}  // namespace

void independent_incident_points(RatingContext& rating) {
    int points = claims_points(rating, PRIVATE_CAR_CLAIM_POINTS, STATUS_REFER_DRIVER_EXPERIENCE);
    // Has to run before the convictions are scored, since this scheme has no bands for an unlisted
    // offence.
    if (rating.convictions_count > 0) check_private_car_convictions(rating);
    points += convictions_points(rating, PRIVATE_CAR_CONVICTION_POINTS);
    // A driver of 40 with a fault claim 10 months ago (4) and a minor offence 6 months ago (2) has
    // 6 points. Three years of bonus leave 5, which brings a factor of 1.25 and 50 more excess.
    // Four years leave 4, which brings neither.
    points = less_ncd_credit(rating, points);
    stop_if(rating, points > 12, STATUS_REFER_DRIVER_EXPERIENCE);

    if (const auto factor = optional_factor(points, PRIVATE_CAR_POINTS_FACTORS)) {
        apply_factor_to_both(rating, BD_CLAIMS_CONVICTIONS, *factor);
        rating.excess += rate_lookup(points, PRIVATE_CAR_POINTS_EXCESS);
    }
}

void independent_design_points_loading(RatingContext& rating) {
    int points = occupation_points(rating);
    points += claims_points(rating, DESIGN_CLAIM_POINTS, STATUS_REFER_CLAIMS);
    check_design_convictions(rating);
    points += convictions_points(rating, DESIGN_CONVICTION_POINTS);
    // Judged on occupation, claims and convictions alone, and before the credit. Five such points
    // lose the protection, even though 5 years of bonus then bring them down to 3.
    if (points > 4) withdraw_protected_bonus(rating);

    if (rating.disabled_driver) points += disabilities_points(rating);
    // The credit cannot reach the residency and car points. With 1 point for a claim, 4 years of
    // bonus and 5 points as a new resident, the total is 0 + 5 = 5 and is loaded by 25 percent.
    // Taken off the whole sum it would leave 4, which is not loaded.
    points = less_ncd_credit(rating, points) + residency_points(rating) + car_points(rating);
    // Both design tables end at 21, so this limit has to move with them.
    stop_if(rating, points > 21, STATUS_DECLINE_POINTS);

    if (is_comprehensive(rating)) rating.excess += rate_lookup(points, DESIGN_POINTS_EXCESS);
    const double percent = rate_lookup(points, DESIGN_POINTS_LOAD);
    if (percent == 0) return;
    apply_loading(rating, BD_DEMERIT_POINT_LOAD, percent, WHOLE_POUNDS);
    rating.protected_premium =
        round_to_step(plus_percent(rating.protected_premium, percent), WHOLE_POUNDS);
}

}  // namespace independent
