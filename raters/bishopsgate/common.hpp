// What the three BISHOPSGATE schemes share.
#pragma once

#include "raters/bishopsgate/rates.hpp"

namespace bishopsgate {

inline constexpr int SETUP_ROW = setup_row_of(2);

// Every scheme holds fire and theft cover to this value.
inline constexpr int FIRE_THEFT_VALUE_LIMIT = 3000;

// The base amount with its factors for area, car group and age, in whole pounds.
double bishopsgate_base_premium(RatingContext& rating, const BaseAmounts& base, int age, char sex);

// Starts the breakdown from that premium and applies the age of the car.
void start_from_base_premium(RatingContext& rating, double premium);

void set_occupation_endorsement(RatingContext& rating);
bool is_too_old_for_cover(const Risk& risk);
bool has_claim_against_bonus(const Risk& risk);

struct DrivingRecord {
    int points = 0;
    std::optional<SchemeStatus> refusal;
};

// The points of all claims and convictions together, or why they cannot be accepted.
DrivingRecord assess_driving_record(const Risk& risk);

}  // namespace bishopsgate
