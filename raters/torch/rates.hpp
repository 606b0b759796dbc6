/*
 * Holds the factors, shares, scales and excesses that torch.cpp applies to the grid premiums, with
 * the age bands that choose a grid.
 */
#pragma once

#include "raters/torch/grids.hpp"

namespace torch {

// Gives the index into TORCH_PREMIUM_GRID, so the bands and the grids must change together.
inline constexpr RateTable TORCH_AGE_BANDS = "25=29,0,30=39,1,40=49,2,50=65,3"_rates;
inline constexpr RateTable GOLDSTAR_AGE_BANDS = "21=22,0,23=24,1"_rates;
// Used instead of the economy factors, not on top of them.
inline constexpr double NON_COMPREHENSIVE_FACTOR = 0.6;
inline constexpr double ECONOMY_FACTOR = 0.95;
inline constexpr double ECONOMY_PLUS_FACTOR = 0.9;

inline constexpr double CLASS_2_FACTOR = 1.5;
inline constexpr double CLASS_3_FACTOR = 1.75;
inline constexpr double OCCUPATION_FACTOR = 1.25;
inline constexpr double INSURED_ONLY_FACTOR = 0.8;
inline constexpr double INSURED_AND_SPOUSE_FACTOR = 0.85;
inline constexpr double GOLDSTAR_INSURED_ONLY_FACTOR = 0.9;
inline constexpr double GOLDSTAR_LADY_FACTOR = 0.85;
inline constexpr double BEFORE_1990_FACTOR = 0.9;

// Shares of the car's value.
inline constexpr double FIRE_THEFT_SHARE = 0.02;
inline constexpr double NO_GARAGE_SHARE = 0.01;
// Lifts the fire and theft loading for cars worth under 500 pounds, and the garage loading for
// those under 1,000.
inline constexpr double LEAST_VALUE_LOADING = 10;

inline constexpr RateTable TORCH_NCD_SCALE = "1,33.33,2,40,3,50,4=9,60"_rates;
inline constexpr double PROTECTED_SHARE = 0.4;  // of the premium before NCD
inline constexpr double PROTECTION_CHARGE_SHARE = 0.15;
// Takes effect when the premium before NCD is below about 333 pounds.
inline constexpr double LEAST_PROTECTION_CHARGE = 20;

// The cap is reached at a premium of 400 pounds.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 50},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};
inline constexpr RateTable GROUP_EXCESSES = "9=10,100,11=12,150"_rates;
// Added to the excess above, so group 9 bears 100 + 275 = 375.
inline constexpr RateTable GOLDSTAR_GROUP_EXCESSES = "1=8,175,9=10,275"_rates;
inline constexpr double PROTECTED_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{150, 125, 125};

inline constexpr int LARGEST_CLAIM = 2500;

}  // namespace torch
