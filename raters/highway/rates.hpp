/*
 * Holds the figures from which HIGHWAY prices a risk, as compile-time constants without logic. A
 * RateTable pairs a key, or a range of keys such as 25=29, with its figure. Some figures multiply
 * the premium, so that 1.25 adds a quarter and 0.9 takes off a tenth; others are percentages,
 * pounds or points, and the unit must be known before one is changed. The letter excesses and the
 * claims tables are read by the checks in underwriting.cpp.
 */
#pragma once

#include "raters/highway/grids.hpp"

namespace highway {

// For the office that rates these districts by their postcode.
inline constexpr CodeList AREA_C_DISTRICTS = "DA05,DA06,DA07,DA16"_codes;
inline constexpr CodeList AREA_D_DISTRICTS = "DA14,DA15"_codes;

inline constexpr double ISLAND_FACTOR = 0.9;
inline constexpr ValueCharge FIRE_THEFT_CHARGE{.included = 0, .unit = 500, .pounds_per_unit = 20};
// The first 10,000 of value is free and the rest costs 5 pounds for every 500: a car worth 12,000
// is four units over and pays 20 pounds.
inline constexpr ValueCharge VALUE_CHARGE{.included = 10'000, .unit = 500, .pounds_per_unit = 5};
inline constexpr double BEFORE_1988_FACTOR = 0.825;
inline constexpr double BEFORE_1991_FACTOR = 0.85;

inline constexpr RateTable HIGHWAY_YOUNG_AGE_FACTORS_COMPREHENSIVE =
    "17,1.90,18,1.90,19,1.80,20,1.70,21,1.6,22,1.5,23,1.4,24,1.3,25=29,1.1"_rates;
inline constexpr RateTable HIGHWAY_YOUNG_AGE_FACTORS_OTHER =
    "17,1.80,18,1.75,19,1.65,20,1.55,21,1.5,22,1.3,23,1.2,24,1.2,25=29,1.1"_rates;
inline constexpr RateTable HIGHWAY_EXPERIENCED_AGE_FACTORS_COMPREHENSIVE =
    "21,1.5,22,1.4,23,1.3,24,1.15,25=29,1.05"_rates;
inline constexpr RateTable HIGHWAY_EXPERIENCED_AGE_FACTORS_OTHER =
    "21,1.3,22,1.2,23,1.15,24,1.1,25=29,1.05"_rates;
inline constexpr double DRIVER_UNDER_21_FACTOR = 1.25;
inline constexpr double DRIVER_UNDER_25_FACTOR = 1.1;

inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double OCCUPATION_W_FACTOR = 1.15;
inline constexpr double OCCUPATION_X_FACTOR = 1.25;

// Referred for a main driver under 25, with less than a year of a full licence, or with
// incidents declared.
inline constexpr CodeList OCCUPATIONS_REFERRED_WHEN_INEXPERIENCED = "F13,FF0"_codes;

// The scheme discount, by the main driver's age. The last table is for a proposer of no stated sex.
inline constexpr double OCCUPATION_SCHEME_FACTOR = 0.825;
inline constexpr RateTable WOMAN_SCHEME_FACTORS = "0=39,.9,40=49,.875,50=54,.85,55=70,.825"_rates;
inline constexpr RateTable MARRIED_MAN_SCHEME_FACTORS =
    "30=39,.9,40=49,.875,50=54,.85,55=70,.825"_rates;
// Single men stay at .9 until 50, where married men move to .875 at 40. Like the other scheme
// tables it stops at 70, and check_acceptance refuses an older main driver.
inline constexpr RateTable SINGLE_MAN_SCHEME_FACTORS = "30=49,.9,50=54,.85,55=70,.825"_rates;
inline constexpr RateTable PLAIN_SCHEME_FACTORS = "0=49,.925,50=54,.85,55=70,.825"_rates;

inline constexpr RateTable HIGHWAY_DRIVER_DISCOUNTS = "25=29,.925,30=44,.85,45=70,.75"_rates;
inline constexpr RateTable TWO_DRIVERS_DISCOUNTS = "30=44,.85,45=70,.75"_rates;

// Each row's cap equals its own excess, so the saving cannot outgrow what the driver takes on: 20
// percent of 1,200 would be 240, and the 200 row holds it to 200.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 50},
    {.from = 75, .excess = 75, .percent = 10, .cap = 75},
    {.from = 100, .excess = 100, .percent = 15, .cap = 100},
    {.from = 200, .excess = 200, .percent = 20, .cap = 200},
    {.from = 400, .excess = 400, .percent = 25, .cap = 400},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

inline constexpr ValueCharge NO_GARAGE_CHARGE{.included = 0, .unit = 100, .pounds_per_unit = 1};
inline constexpr ValueCharge HIGH_AREA_NO_GARAGE_CHARGE{
    .included = 0, .unit = 100, .pounds_per_unit = 2};

inline constexpr RateTable HIGHWAY_NCD_SCALE = "1,35,2,40,3,50,4=9,60"_rates;
inline constexpr double PREFERRED_5_YEARS_NCD = 65;
inline constexpr double INTRO_NCD = 25;
inline constexpr double YOUNG_MAN_INTRO_NCD = 15;

inline constexpr double COMPREHENSIVE_MINIMUM = 75;
inline constexpr double FIRE_THEFT_MINIMUM = 55;
inline constexpr double THIRD_PARTY_MINIMUM = 40;
inline constexpr double PROTECTION_CHARGE = 20;
inline constexpr double WINDSCREEN_CHARGE = 25;

inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "B,25,C,50,D,100,G,200"_letter_rates;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 200, 150};

// Claims and convictions.

inline constexpr int LARGEST_CLAIM = 2000;
inline constexpr int NON_FAULT_CLAIM_POINTS = 1;
// Not proportional: a second fault claim brings the total to 5, not 4. More than two recent claims
// are referred, so there is no third row.
inline constexpr RateTable FAULT_CLAIM_POINTS = "1,2,2,5"_rates;  // by their number

// Offence codes are matched by their beginnings. The three-character entries pick out part of a
// family: MS5 is referred, MS4 is serious, and another MS code scores as an ordinary offence.
inline constexpr CodeList REFERRED_OFFENCES = "DD,UT,XX,AC1,BA1,MS5"_codes;
inline constexpr CodeList SERIOUS_OFFENCES = "LC,IN,CD,MS4"_codes;
inline constexpr int SERIOUS_OFFENCE_POINTS = 4;
inline constexpr int OTHER_OFFENCE_POINTS = 2;
inline constexpr RateTable HIGHWAY_DRINK_DRIVE_POINTS = "0=36,10,37=60,8,61=120,2"_rates;

inline constexpr RateTable HIGHWAY_POINTS_EXCESS_YOUNG =
    "0=3,0,4=5,50,6=7,100,8=9,150,10,200"_rates;
inline constexpr RateTable HIGHWAY_POINTS_EXCESS = "0=7,0,8=9,100,10,150"_rates;
// The points tables end at 10 because a higher total is referred. At 6 points a driver under 25
// pays 1.5 times the premium with 100 more excess, an older one 1.25 times with none.
inline constexpr RateTable HIGHWAY_POINTS_FACTORS_YOUNG =
    "0=2,0.0,3,1.15,4=5,1.25,6=7,1.5,8=9,1.75,10,2.0"_rates;
inline constexpr RateTable HIGHWAY_POINTS_FACTORS =
    "0=3,0.0,4=5,1.15,6=7,1.25,8=9,1.5,10,1.75"_rates;

}  // namespace highway
