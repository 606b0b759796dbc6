// What the two IRON TRADES schemes share.
#pragma once

#include "raters/iron_trades/rates.hpp"

namespace iron_trades {

inline constexpr int SETUP_ROW = setup_row_of(35);

void check_occupation_and_use(RatingContext& rating);
bool is_value_too_high(const Risk& risk);

// The base amount with its factors for car group, area and rating age, cut to whole pounds. The
// supplement goes on before the last cut.
double iron_trades_factors(RatingContext& rating, double supplement = 0);

// Starts the breakdown from that premium and applies the age of the car.
void start_from_base_premium(RatingContext& rating, double premium);

bool needs_garage_loading(const RatingContext& rating);
bool has_loaded_occupation(const RatingContext& rating);
void apply_tracker_discount(RatingContext& rating);

// What both schemes ask before they protect a bonus.
bool may_protect_bonus(const Risk& risk);

inline bool belongs_to_first_driver(const IncidentRecord& incident) {
    return incident.driver_slot == 0;
}

inline bool counts_against_intro_ncd(const Claim& claim) {
    return belongs_to_first_driver(claim) && is_fault_fire_or_theft(claim);
}

}  // namespace iron_trades
