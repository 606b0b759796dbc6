/*
 * Holds the ZENITH figures as compile-time constants: a base for each of seven areas, factors,
 * charges, excesses and points tables. Car group comes in as a factor on one row of bases and not
 * as a column of a grid. The points tables form a chain: claims and offences score by the driver's
 * age, bonus years take points off, and what remains picks a factor and an excess. Where
 * by_rate_set appears, the rate set decides between two values.
 */
#pragma once

#include "rating/kit.hpp"

namespace zenith {

// Whole pounds by area.
inline constexpr GridRow<7> ZENITH_COMPREHENSIVE_AREA_BASE{727, 768, 824, 866, 1015, 1128, 1267};
inline constexpr GridRow<7> ZENITH_OTHER_AREA_BASE{389, 410, 441, 462, 541, 599, 672};

// Group 2 is the level of the area bases, at 1.0. The table ends at 20 because underwriting
// refuses higher groups.
inline constexpr RateTable ZENITH_GROUP_FACTORS =
    "1,.95,2,1.0,3,1.07,4,1.14,5,1.26,6,1.37,7,1.4,8,1.63,9,1.78,10,1.93,11,2.03,12,2.14,13,2.29,"
    "14,2.57,15,2.76,16,3.03,17,3.25,18,3.53,19,3.88,20,4.33"_rates;
inline constexpr double SILVER_FACTOR = by_rate_set(0.95, 0.9);

// A car worth 20,000 is 50 units over the included value, which makes 100 pounds.
inline constexpr ValueCharge VALUE_CHARGE{.included = 15'000, .unit = 100, .pounds_per_unit = 2};
inline constexpr double FIRE_THEFT_SHARE_OF_VALUE = 0.05;
// Outweighs the 5 per cent share up to a value of 600, where both come to 30.
inline constexpr double LEAST_FIRE_THEFT_LOAD = 30;

inline constexpr double STARRED_CAR_FACTOR = 0.85;
inline constexpr double OCCUPATION_T_FACTOR = by_rate_set(0.95, 0.925);

// Ends at 69 in step with check_drivers, which refuses anyone older.
inline constexpr RateTable ZENITH_AGE_FACTORS =
    "17=18,2.25,19,2.0,20,1.75,21=24,1.5,25=29,1.15,30=34,.85,35=39,.75,40=49,.7,50=69,.6"_rates;
inline constexpr double OCCUPATION_J_AGE_ADDITION = 0.25;
inline constexpr int FIRMS_RATING_AGE = 25;
inline constexpr double DRIVER_UNDER_21_FACTOR = 1.65;
inline constexpr double DRIVER_UNDER_25_FACTOR = 1.4;

inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;

// These add up to one factor.
inline constexpr double OCCUPATION_F_FACTOR = 1.25;
inline constexpr double YOUNG_OCCUPATION_J_FACTOR = 1.35;

inline constexpr RateTable ZENITH_CAR_AGE_FACTORS =
    "0=1,1.1,2,1.05,3=4,.9,5=6,.85,7=8,.8,9=99,.75"_rates;

// By driving restriction.
inline constexpr LetterRateTable DRIVER_FACTORS_UNDER_25 = "1,.9,S,.95,2,.95"_letter_rates;
inline constexpr LetterRateTable DRIVER_FACTORS = "1,.8,S,.85,2,.9"_letter_rates;

// The bands rise by their starting sum. A choice of 75 falls in a band with neither excess nor
// discount, so it earns less than a choice of 50.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 5, .cap = 50},
    {.from = 75, .excess = 0, .percent = 0},
    {.from = 100, .excess = 100, .percent = 10, .cap = 100},
    {.from = 150, .excess = 150, .percent = 15, .cap = 150},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

inline constexpr RateTable ZENITH_NCD_SCALE = "1,30,2,40,3,50,4,60,5=9,65"_rates;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;

// Compulsory excesses.

inline constexpr RateTable ZENITH_GROUP_EXCESS =
    "12=13,50,14=15,100,16=17,150,18=19,200,20,225"_rates;
inline constexpr RateTable ZENITH_AREA_EXCESS = "1=3,50,4=5,75,6=7,100"_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 200, 200};
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;
inline constexpr double OCCUPATION_F_EXCESS = 50;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// Disabilities.

inline constexpr NumberList ZENITH_DISABILITY_CODES = "2,6,8,14,16,20,22,40,42,44"_numbers;
// These codes, and 16 and 44 below, must also stand in ZENITH_DISABILITY_CODES, for a code missing
// there is declined whatever terms it has here.
inline constexpr NumberList ZENITH_DISABILITY_ENDORSED_CODES = "2,6,8,40,42"_numbers;
inline constexpr int DISABILITY_WITH_EXCESS = 16;
inline constexpr int DISABILITY_LOADED_WHEN_RECENT = 44;
inline constexpr double DISABILITY_FACTOR = 1.5;
inline constexpr double DISABILITY_EXCESS = 75;

// Points for claims and convictions, by the age of the driver.

inline constexpr RateTable FIRST_CLAIM_IN_LAST_YEAR = "21=24,6,25=99,4"_rates;
inline constexpr RateTable FIRST_CLAIM_EARLIER = "21=24,4,25=99,2"_rates;
inline constexpr RateTable LATER_CLAIM_IN_LAST_YEAR = "21=24,8,25=29,6,30=99,4"_rates;
// The range from 0 serves ages 21 to 24 in practice, since later_claim_points stops younger
// drivers before the lookup.
inline constexpr RateTable LATER_CLAIM_IN_SECOND_YEAR = "0=24,6,25=99,4"_rates;
inline constexpr int LATER_CLAIM_IN_THIRD_YEAR = 4;

// The classes are tried in this order. An offence in none of them, such as BA, DD or UT, is
// referred.

inline constexpr CodeList MAJOR_OFFENCES = "DR,IN,XX,MS5"_codes;
// Serves offences from 24 to 35 months old; offence_points stops the rating for newer ones and for
// drivers under 21.
inline constexpr RateTable MAJOR_UNDER_3_YEARS = "21=24,24,25=30,22,31=99,20"_rates;
inline constexpr RateTable MAJOR_EARLIER = "21=24,22,25=30,20,31=99,16"_rates;

// In the last year, the second, the third, and earlier.
using PointsByYear = std::array<RateTable, 4>;

inline constexpr CodeList MIDDLING_OFFENCES = "AC,CD,PL"_codes;
// At age 23 an offence scores 8, 6, 6 and then 4 as it grows older.
inline constexpr PointsByYear MIDDLING_POINTS{"21=24,8,25=99,6"_rates, "21=24,6,25=99,4"_rates,
                                              "21=24,6,25=99,2"_rates,
                                              "17=20,6,21=24,4,25=99,2"_rates};

inline constexpr CodeList MINOR_OFFENCES = "CU,LC,MS,MW,PC,SP,TS"_codes;
// At age 30 the scores run 4, 4, 1 and 0; at 19 they run 4, 4, 4 and 1.
inline constexpr PointsByYear MINOR_POINTS{"0=99,4"_rates, "0=99,4"_rates, "17=20,4,21=99,1"_rates,
                                           "17=20,1,21=99,0"_rates};

// Points to take off the total, so four bonus years cancel 8.
inline constexpr RateTable ZENITH_NCD_POINT_CREDIT = "1,2,2,4,3,6,4=9,8"_rates;
// Begins at 6 because a lower total loads nothing, and ends at 22 because a higher one stops the
// rating. A total of 10 takes 1.33 here and 50 pounds of excess from the next table.
inline constexpr RateTable ZENITH_POINTS_FACTORS =
    "6=8,1.25,9=10,1.33,11=12,1.5,13=16,1.75,18=20,2.0,21=22,2.25"_rates;
inline constexpr RateTable ZENITH_POINTS_EXCESS = "10=20,50,21=24,100"_rates;

}  // namespace zenith
