// The points plan that CLOVERLEAF, AGF and CITY OF WESTMINSTER follow, each with its own tables.
//
// Every driver is scored, and the highest score is rated on. The car, the area and the use add to
// it, and each point of the total raises a base amount by 3 %.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "rating/kit.hpp"

namespace points_plan {

inline double premium_for(double points, double base_amount) {
    constexpr double GROWTH_PER_POINT = 1.03;
    return base_amount * std::pow(GROWTH_PER_POINT, points);
}

// A marked car is two groups lower when its own damage is not covered.
inline void lower_group_off_comprehensive(RatingContext& rating) {
    if (!is_comprehensive(rating) && rating.group_number > 2) rating.group_number -= 2;
}

// Sets the scheme up and checks acceptance, a car whose group holds one of the marks lowered
// first. False when the risk is refused.
inline bool accepts(RatingContext& rating, int setup_row, std::string_view marks,
                    void (*check_acceptance)(RatingContext&)) {
    set_up_scheme(rating, setup_row);
    if (group_has_any(rating, marks)) lower_group_off_comprehensive(rating);
    check_acceptance(rating);
    return !is_refused(rating);
}

inline bool every_allowed_driver_is_a_learner(const Risk& risk) {
    constexpr LetterRateTable DRIVERS_ALLOWED = "1,1,2,2,3,3,4,4,5,5,S,2"_letter_rates;
    constexpr double ONE_DRIVER = 1;  // for a restriction that the table lacks
    return count_drivers(risk, is_provisional) ==
           rate_lookup(risk.driving_restriction, DRIVERS_ALLOWED, ONE_DRIVER);
}

inline bool may_have_over_three_drivers(const Risk& risk) {
    return allows_any_driver(risk) || has_fourth_driver(risk);
}

inline bool is_married_man(const Risk& risk, const DriverRecord& driver) {
    return (driver.slot == 0 && risk.proposer_sex == 'M' && risk.proposer_marital_status == 'M') ||
           (driver.sex == 'M' && driver.relation == 'H');
}

// The driver's own claims of under three years ago. A third one refers.
inline int claim_points(RatingContext& rating, const DriverRecord& driver) {
    int counted = 0;
    int points = 0;
    for (const Claim& claim : claims_within(rating, 35)) {
        if (!belongs_to(claim, driver)) continue;
        ++counted;
        note_if(rating, is_fire_or_theft(claim) && !is_third_party_only(rating),
                STATUS_NOTE_CLAIMS);

        const bool in_last_year = claim.months_ago <= 12;
        if (claim.fault == 'N') points += in_last_year ? 2 : 1;
        if (claim.fault == 'Y') points += in_last_year ? 6 : 4;
    }
    stop_if(rating, counted > 2, STATUS_REFER_CLAIMS);
    return points;
}

// For an offence that is accepted and recent.
inline int offence_points(const Conviction& conviction) {
    if (starts_with_any(conviction.offence_code, "CD,LC,MS4,MS7,MS8"_codes)) return 8;
    if (starts_with_any(conviction.offence_code, "AC,CU,MW,PC,TS,PL1,PL2,PL3"_codes)) return 6;
    return 5;
}

struct IncidentPoints {
    int of_rated_driver = 0;
    int highest = 0;
    int of_last_driver = 0;
    int of_last_driver_with_any = 0;
};

struct DriverScores {
    int highest = 0;
    int rated_slot = 0;  // the first driver with that score
    IncidentPoints incidents;

    void add(const DriverRecord& driver, int personal_points, int incident_points) {
        incidents.highest = std::max(incidents.highest, incident_points);
        incidents.of_last_driver = incident_points;
        if (incident_points > 0) incidents.of_last_driver_with_any = incident_points;

        if (personal_points + incident_points <= highest) return;
        highest = personal_points + incident_points;
        rated_slot = driver.slot;
        incidents.of_rated_driver = incident_points;
    }
};

// Scores every present driver: first the claims and convictions, whose count may stop the scheme,
// then the driver's own points.
inline DriverScores score_drivers(RatingContext& rating, const auto& incident_points,
                                  const auto& personal_points) {
    DriverScores scores;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const int for_incidents = incident_points(rating, driver);
        scores.add(driver, personal_points(rating, driver), for_incidents);
    }
    return scores;
}

// The total of points, which begins with the highest score.
struct Total {
    Total(RatingContext& rating, const DriverScores& driver_scores)
        : scores(driver_scores), points(rating) {
        points.add(BD_BASE_POINTS, scores.highest);
    }

    DriverScores scores;
    RunningTotal points;
    int more_when_protected = 0;  // see take_voluntary_excess
};

// The points for the car's group and year and for its area, under one cover.
template <typename AreaTable = LetterRateTable>
struct CarPoints {
    RateTable group;
    RateTable car_year;
    AreaTable area;
};

// The points off by band of total excess, for a compulsory excess of 0, 50, 100, 150 and more.
using ExcessDiscountPoints = std::array<RateTable, 5>;

inline constexpr int EXCESS_STEP = 50;
inline constexpr int PROTECTED_EXTRA_EXCESS = 50;

inline int excess_discount_points(const ExcessDiscountPoints& tables, int compulsory,
                                  int voluntary) {
    constexpr RateTable EXCESS_BANDS = "50,1,100,2,150,3,200,4,250=600,5"_rates;
    const std::size_t table = std::min<std::size_t>(compulsory / EXCESS_STEP, tables.size() - 1);
    return whole_lookup(whole_lookup(compulsory + voluntary, EXCESS_BANDS), tables[table]);
}

// Adds the voluntary excess to the compulsory one and takes its points off. The protected bonus has
// a higher compulsory excess and so earns less: the total keeps the points by which it is the
// dearer.
inline void take_voluntary_excess(RatingContext& rating, Total& total,
                                  const ExcessDiscountPoints& tables) {
    constexpr int LARGEST_VOLUNTARY_EXCESS = 250;
    if (!is_comprehensive(rating) || rating.voluntary_excess < EXCESS_STEP) return;

    const int compulsory = static_cast<int>(rating.excess);
    const int voluntary =
        std::min(rating.voluntary_excess / EXCESS_STEP * EXCESS_STEP, LARGEST_VOLUNTARY_EXCESS);
    const int points_off = excess_discount_points(tables, compulsory, voluntary);
    total.points.add_unless_zero(BD_EXCESS_DISCOUNT, -points_off);
    rating.excess += voluntary;
    total.more_when_protected =
        points_off - excess_discount_points(tables, compulsory + PROTECTED_EXTRA_EXCESS, voluntary);
}

inline bool may_protect_bonus(const Risk& risk, const IncidentPoints& incidents) {
    return risk.ncd_years >= 4 && risk.class_of_use != '3' && incidents.of_last_driver == 0 &&
           incidents.of_last_driver_with_any <= 6 &&
           count_claims(risk, within_months(59, may_be_fault_fire_or_theft)) <= 2;
}

inline void offer_protection(RatingContext& rating, double protected_premium) {
    offer_protected_bonus(rating, protected_premium, 0, PROTECTED_EXTRA_EXCESS);
    if (!is_comprehensive(rating)) rating.protected_excess = 0;
}

// Prices the total, and then the protected bonus on its own points when the records allow it.
inline void price(RatingContext& rating, const Total& total,
                  void (*set_premium)(RatingContext&, double points),
                  void (*quote_protected_bonus)(RatingContext&, double points)) {
    set_premium(rating, total.points.value());
    if (may_protect_bonus(rating, total.scores.incidents))
        quote_protected_bonus(rating, total.points.value() + total.more_when_protected);
}

}  // namespace points_plan
