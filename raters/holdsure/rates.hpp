#pragma once

#include "rating/kit.hpp"

namespace holdsure {

// The row of the grids. Each half area takes the row after that of its number.
inline constexpr RateTable AREA_ROWS = "0,0,1,1,2,3,3,5,4,7,5,9,6,11,7,13"_rates;
inline constexpr CodeList HALF_AREAS = "1A,2A,3A,4A,5A,6A,7A"_codes;

// The grids are laid out as ENTERPRISE's, and the half groups are read from its set-up row.
inline constexpr int HALF_GROUP_ROW = setup_row_of(43);

// Whole pounds by area row and group column, up to that of group 15.
using AreaRow = GridRow<23>;
using CoverGrid = PremiumGrid<15, 23>;

inline constexpr CoverGrid HOLDSURE_COMPREHENSIVE_GRID = estimated_evenly<15>(
    given(0, AreaRow{720,  740,  750,  760,  830,  890,  940,  980,  1030, 1070, 1120, 1170,
                     1220, 1270, 1360, 1440, 1520, 1600, 1690, 1780, 1870, 1950, 2140}),
    given(14, AreaRow{1920, 1970, 2040, 2100, 2240, 2370, 2490, 2600, 2710, 2820, 2940, 3060,
                      3180, 3300, 3450, 3590, 3740, 3880, 4060, 4240, 4420, 4590, 5050}));
inline constexpr CoverGrid HOLDSURE_THIRD_PARTY_GRID = estimated_evenly<15>(
    given(0, AreaRow{320, 320, 320, 320, 330, 340, 360, 370, 390, 400, 430, 460,
                     490, 510, 540, 560, 590, 610, 630, 650, 670, 680, 750}),
    given(14, AreaRow{760,  760,  760,  760,  840,  920,  940,  960,  980,  990,  1060, 1120,
                      1190, 1250, 1310, 1370, 1430, 1490, 1550, 1600, 1660, 1710, 1880}));

// Pounds for each 1,000 of the car's value, by area row.
inline constexpr RateTable FIRE_THEFT_RATES =
    "0,60,1,63,2,68,3,73,4,78,5,83,6,85,7,90,8,100,9,110,10,123,11,135,12,148,13,169,14,186"_rates;
inline constexpr int LEAST_FIRE_THEFT_VALUE = 2000;

// Discount points.

inline constexpr int POINTS_PER_DISCOUNT = 5;
inline constexpr double POINTS_DISCOUNT_FACTOR = 0.95;

inline constexpr RateTable DRIVER_AGE_POINTS =
    "17=34,0.0,35=39,10.0,40=45,15.0,46=50,20.0,51=69,25"_rates;
inline constexpr RateTable CAR_AGE_POINTS = "0=1,0,2=3,5,4=5,10,6=7,15,8=15,20"_rates;

// By the voluntary excess that is asked for: what the client then bears, and its points.
inline constexpr RateTable VOLUNTARY_EXCESSES = "100=174,100,175=249,175,250=999,250"_rates;
inline constexpr RateTable VOLUNTARY_EXCESS_POINTS = "100=174,10,175=249,15,250=999,20"_rates;

// By the main driver's age, but a woman and her partner go by the younger of the two.
inline constexpr RateTable WOMAN_ONLY_POINTS = "25=29,20,30=99,25"_rates;
inline constexpr RateTable WOMAN_AND_PARTNER_POINTS = "25=29,10,30=99,15"_rates;
inline constexpr RateTable MAN_ONLY_POINTS = "25=29,10,30=49,15,50=99,25"_rates;
inline constexpr RateTable MAN_AND_PARTNER_POINTS = "25=29,5,30=99,10"_rates;
inline constexpr int MAN_AND_PARTNER_FROM_50_POINTS = 15;
inline constexpr int B_RATES_POINTS = 10;

// Factors.

struct PlanFactors {
    double standard;
    double class_o;
    double class_j;
};

inline constexpr PlanFactors STANDARD_FACTORS{1.0, 0.85, 0.8};
inline constexpr PlanFactors POLICY_250_FACTORS{0.675, 0.625, 0.575};
inline constexpr PlanFactors BROKER_GROUP_100_FACTORS{0.75, 0.7, 0.65};
inline constexpr PlanFactors BROKER_GROUP_250_FACTORS{0.65, 0.6, 0.55};
inline constexpr double SUPER_B_FACTOR = 0.775;

inline constexpr RateTable NCD_SCALE = "1,33.33,2,40,3,50,4,60,5=9,62.5"_rates;
inline constexpr double LOWEST_INTRO_NCD = 20;
inline constexpr double UNDER_35_INTRO_NCD = 33;
inline constexpr double FULL_INTRO_NCD = 40;

inline constexpr RateTable YOUNG_DRIVER_FACTORS =
    "17=18,2.50,19,2.25,20,2.00,21,1.75,22,1.50,23,1.25,24,1.2,25=29,1.15"_rates;
inline constexpr RateTable YOUNG_NOVICE_FACTORS =
    "17=18,2.75,19,2.50,20,2.25,21,2.00,22,1.75,23,1.50,24,1.3,25=29,1.25"_rates;

// Shares of the premium, for each young additional driver.
inline constexpr double ADDITIONAL_UNDER_21_LOAD = 0.75;
inline constexpr double ADDITIONAL_UNDER_25_LOAD = 0.5;
inline constexpr double ADDITIONAL_DRIVER_NCD_RELIEF = 0.25;

inline constexpr double OLDER_LEARNER_FACTOR = 1.25;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.75;
inline constexpr double LOADED_OCCUPATION_FACTOR = 1.25;

inline constexpr double PROTECTED_BONUS_LOAD = 0.075;
inline constexpr double LEAST_PROTECTED_BONUS_CHARGE = 30;
inline constexpr double MINIMUM_PROTECTED_PREMIUM = 65;
inline constexpr double MINIMUM_PREMIUM = 60;

// Excesses.

inline constexpr LetterRateTable LETTER_EXCESSES = "E,100,F,150,J,250"_letter_rates;
inline constexpr double SUPER_B_EXCESS = 100;
inline constexpr double POLICY_250_EXCESS = 250;
inline constexpr double BROKER_GROUP_LOW_EXCESS = 100;
inline constexpr double BROKER_GROUP_HIGH_EXCESS = 250;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 200, 200};

// Claims and convictions.

inline constexpr int LARGEST_CLAIMS_TOTAL = 2000;
inline constexpr CodeList REFERRED_OFFENCES = "TS7,MS1,MS5"_codes;
inline constexpr CodeList MINOR_OFFENCES = "SP,PC,PL,TS,CU"_codes;

}  // namespace holdsure
