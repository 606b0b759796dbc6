/*
 * Holds the factors, bands and limits that wellington.cpp applies to the figure taken from its
 * premium grids. Factors multiply the premium, while the no-claims scale and the voluntary excess
 * bands are in percent.
 */
#pragma once

#include "rating/kit.hpp"

namespace wellington {

// On the grid's figure, one after the other, each to whole pounds.
inline constexpr double COMPREHENSIVE_INCREASE = 1.1;
inline constexpr double OTHER_COVER_INCREASE = 1.15;
// Follows the increase for the cover: a comprehensive grid figure of 200 becomes 220 and then 231.
inline constexpr double GENERAL_INCREASE = 1.05;

// A share of the car's value above what the premium includes.
struct ValueRate {
    int included;
    double share;
};

// A comprehensive car worth 25,000 is charged 1% of 5,000, which is 50 pounds.
inline constexpr ValueRate COMPREHENSIVE_VALUE_RATE{20'000, 0.01};
inline constexpr ValueRate FIRE_THEFT_VALUE_RATE{4000, 0.02};

inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
// Keyed on the main driver's age and ends at 75, the oldest that check_acceptance takes.
inline constexpr RateTable WELLINGTON_AGE_FACTORS =
    "17=18,1.89,19=21,1.49,22=24,1.1,25=29,0.0,30=34,.9,35=44,.77,45=75,.68"_rates;
inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.925;
inline constexpr double NO_DRIVER_UNDER_25_FACTOR = 0.95;

// The band from 75 gives neither excess nor discount, and keeps such amounts out of the band from
// 50.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 50},
    {.from = 75, .excess = 0, .percent = 0},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 100},
    {.from = 250, .excess = 250, .percent = 20, .cap = 250},
    {.from = 500, .excess = 500, .percent = 30, .cap = 500},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

// A car of more than 35 years has no band, and the lookup is a required one.
inline constexpr RateTable WELLINGTON_CAR_AGE_FACTORS =
    "0=3,1.0,4=5,.97,6=7,.94,8=9,.92,10=35,.9"_rates;
inline constexpr double TRACKER_FACTOR = 0.9;
inline constexpr RateTable WELLINGTON_NCD_SCALE = "1,30,2,40,3,50,4=9,60"_rates;
inline constexpr double MINIMUM_PREMIUM = 100;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;
inline constexpr double LEFT_HAND_DRIVE_COMPREHENSIVE_FACTOR = 1.05;
inline constexpr double LEFT_HAND_DRIVE_OTHER_FACTOR = 1.15;

// Not used for third party only cover.
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "D,100,E,100,F,250,G,500"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{200, 100, 100};

// One conviction for these offences is accepted, and none for any other.
inline constexpr CodeList WELLINGTON_CONVICTION_PREFIXES = "CU,SP,PL,PC"_codes;

}  // namespace wellington
