/*
 * Holds the rates of both MT schemes: first what they share, then MOTOR POLICIES and then SELECT.
 * MOTOR POLICIES starts from a grid by car group and area and changes it by the factors that
 * follow. SELECT's premiums are already net of the no-claims discount and go by car group, age
 * band and area, with the bands numbered from 0. Its special terms grid puts the age band before
 * the group and has no area, so the two grids must not be read with the same order of keys.
 */
#pragma once

#include "rating/kit.hpp"

namespace mt {

// Both schemes.

inline constexpr double UP_TO_1988_FACTOR = 0.875;
inline constexpr double UP_TO_1987_FACTOR = 0.825;
inline constexpr double UP_TO_1985_FACTOR = 0.75;
// This is for the letters E and F and comes on top of the factors above. An 87 car with the letter
// E gets .875 twice, or about .766.
inline constexpr double SPECIAL_TERMS_REGISTRATION_FACTOR = 0.875;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;

// These are the starts of codes, so DR takes in the whole family, while DD3, DD6 and DD7 leave
// other DD codes to be counted.
inline constexpr CodeList MT_REFER_OFFENCES =
    "AC,BA,DD3,DD6,DD7,DR,IN,LC1,MS4,MS5,MS6,MS7,MS8,MW,PL,UT,XX"_codes;
// Codes that start with TS1 or TS2 have a limit of their own, and other TS codes count among the
// remaining offences.
inline constexpr CodeList TRAFFIC_SIGN_OFFENCES = "TS1,TS2"_codes;

// MOTOR POLICIES.

// Whole pounds by car group and area (both 1 to 7).
// clang-format off
inline constexpr PremiumGrid<7, 7> MOTOR_POLICIES_GRID{
    {859, 895, 979, 1064, 1293, 1489, 1596},
    {956, 956, 1116, 1218, 1477, 1621, 1750},
    {1188, 1218, 1359, 1571, 1935, 2053, 2266},
    {1477, 1517, 1750, 1854, 2348, 2561, 2744},
    {1750, 1947, 2158, 2447, 2653, 2862, 3083},
    {2158, 2349, 2653, 2979, 3083, 3268, 3377},
    {2561, 2863, 3083, 3472, 3573, 3686, 3951}};
// clang-format on

// At some offices these districts rate as area 1.
inline constexpr CodeList AREA_1_DISTRICTS = "WR10,WR11,WR12"_codes;

// A car worth 13,000 is 3 units over, so the charge is 60 pounds.
inline constexpr ValueCharge VALUE_CHARGE{.included = 10'000, .unit = 1000, .pounds_per_unit = 20};
inline constexpr double PREFERRED_OCCUPATION_FACTOR = 0.825;
inline constexpr double CLASS_1_FACTOR = 1.15;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
// The key is the age of the youngest driver, and the table stops at 24.
inline constexpr RateTable YOUNG_DRIVER_FACTORS = "0=20,1.75,21=24,1.5"_rates;

inline constexpr double INTRO_NCD = 30;
inline constexpr double SPECIAL_TERMS_COMPANY_CAR_NCD = 50;

// The lowest band starts at 75. The bands name no breakdown code, so that member keeps its
// default.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 75, .excess = 75, .percent = 10, .cap = 25},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 33.33},
    {.from = 200, .excess = 200, .percent = 17.5, .cap = 66.66},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS};

inline constexpr double RESTRICTED_DRIVING_FACTOR = 0.825;
// The table ends at 70, the oldest main driver accepted, and starts at 30, although drivers are
// accepted from 25.
inline constexpr RateTable AGE_FACTORS = "30=39,.825,40=49,.65,50=70,.585"_rates;
inline constexpr double NO_GARAGE_PERCENT_OF_VALUE = 1;
// One per cent falls below this for cars worth under 1000, so a car worth 600 is loaded by 10 and
// not 6.
inline constexpr double LEAST_NO_GARAGE_LOAD = 10;

// SELECT.

inline constexpr RateTable SELECT_AGE_BANDS = "30=39,0,40=49,1,50=70,2"_rates;

// Net of the no-claims discount, by car group, age band and area.
// clang-format off
inline constexpr GridRow<7, PremiumGrid<3, 7, double>> SELECT_GRID{
    {{169.95, 176.22, 197.67, 213.84, 259.05, 297.99, 323.07},
     {133.90, 138.84, 155.74, 168.48, 204.10, 234.78, 254.54},
     {120.51, 124.96, 140.17, 151.63, 183.69, 211.30, 229.09}},
    {{185.46, 191.73, 216.48, 241.89, 291.72, 324.39, 355.08},
     {146.12, 151.06, 170.56, 190.58, 229.84, 255.58, 279.76},
     {131.51, 135.95, 153.50, 171.52, 206.86, 230.02, 251.78}},
    {{231.00, 241.89, 267.96, 308.88, 383.46, 407.88, 457.05},
     {182.00, 190.58, 211.12, 243.36, 302.12, 321.36, 360.10},
     {163.80, 171.52, 190.01, 219.02, 271.91, 289.22, 324.09}},
    {{282.81, 299.31, 339.57, 361.35, 463.32, 509.85, 551.76},
     {222.82, 235.82, 267.54, 284.70, 365.04, 401.70, 434.72},
     {200.54, 212.24, 240.79, 256.23, 328.54, 361.53, 391.25}},
    {{345.51, 378.51, 420.09, 478.50, 524.70, 566.28, 620.40},
     {272.22, 298.22, 330.98, 377.00, 413.40, 446.16, 488.80},
     {245.00, 268.40, 297.88, 339.30, 372.06, 401.54, 439.92}},
    {{415.47, 457.05, 519.75, 578.49, 607.20, 647.13, 677.16},
     {327.34, 360.10, 409.50, 455.78, 478.40, 509.86, 533.52},
     {294.61, 324.09, 368.55, 410.20, 430.56, 458.87, 480.17}},
    {{500.61, 561.66, 600.60, 679.47, 707.52, 729.96, 784.08},
     {394.42, 442.52, 473.20, 535.34, 557.44, 575.12, 617.76},
     {354.98, 398.27, 425.88, 481.81, 501.70, 517.61, 555.98}}};

// By age band and car group, for every area.
inline constexpr PremiumGrid<3, 7> SELECT_SPECIAL_TERMS_GRID{
    {168, 184, 230, 280, 345, 414, 498},
    {132, 145, 180, 220, 270, 325, 392},
    {119, 130, 160, 195, 240, 292, 353}};
// clang-format on

inline constexpr double SELECT_EXCESS = 75;

// Here only the insured and their spouse may drive.
inline constexpr CodeList SCOTTISH_AREAS = "G ,AB,DD,DG,EH,FK,IV,KA,KW,KY,ML,PA,PH,TD,ZE"_codes;

}  // namespace mt
