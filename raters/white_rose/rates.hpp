/*
 * Holds the base amounts, factor tables and loadings for this scheme. The base and factor tables
 * feed the multiplied premium in white_rose.cpp; the percentages further down are added together
 * in loadings.cpp. Table keys are single numbers, inclusive ranges or, in the letter tables, one
 * character.
 */
#pragma once

#include "rating/kit.hpp"

namespace white_rose {

inline constexpr double COMPREHENSIVE_BASE = 1677.5;
inline constexpr double FIRE_THEFT_BASE = 449.9;
inline constexpr double THIRD_PARTY_BASE = 375.1;

inline constexpr RateTable WHITE_ROSE_AREA_FACTORS =
    "0,.68,1,.8,2,.9,3,1.0,4,1.2,5,1.4,6,1.6"_rates;
// Four to nine years all earn the full 60 percent.
inline constexpr RateTable WHITE_ROSE_NCD_SCALE = "1,30,2,40,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD = 30;

// One set serves comprehensive and another the remaining covers. Groups run to 18 and ages from 21
// to 75, the same limits that check_acceptance enforces, so tables and checks have to change
// together.
struct CoverFactors {
    RateTable car_age;
    RateTable group;
    RateTable age;
};

inline constexpr CoverFactors COMPREHENSIVE_FACTORS{
    .car_age = "0=5,1.1,6=10,0.9,11=35,.8"_rates,
    .group =
        "1,.95,2,1.0,3,1.08,4,1.17,5,1.29,6,1.41,7,1.59,8,1.77,9,1.94,10,2.12,11,2.27,"
        "12,2.43,13,2.61,14,2.80,15,3.0,16,3.20,17,3.45,18,3.70"_rates,
    .age =
        "21=22,2.25,23=24,1.7,25=27,1.5,28=30,1.25,31=35,1.10,36=45,1.0,46=55,.90,"
        "56=75,.8"_rates};

inline constexpr CoverFactors OTHER_COVER_FACTORS{
    .car_age = "0=5,1.1,6=10,1.0,11=35,.85"_rates,
    .group =
        "1,.95,2,1.0,3,1.05,4,1.10,5,1.15,6,1.30,7,1.40,8,1.50,9,1.70,10,1.90,11,2.00,"
        "12,2.20,13,2.40,14,2.60,15,2.75,16,2.90,17,3.0,18,3.30"_rates,
    .age =
        "21=22,2.25,23=24,1.7,25=27,1.5,28=30,1.30,31=35,1.15,36=45,1.0,46=55,.90,"
        "56=75,.8"_rates};

inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.8;
inline constexpr int LEFT_HAND_DRIVE_GROUPS = 2;
// An upper limit and not a fixed age: a driver of 40 is rated at 28, while one of 25 stays at 25.
inline constexpr int OLDEST_FIRMS_RATING_AGE = 28;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{200, 100, 100};

// Disabilities. Most are loaded only for their first three years.

inline constexpr NumberList WHITE_ROSE_DISABILITY_CODES =
    "2,14,16,20,22,23,24,26,36,44,46,72,74"_numbers;
// Neither code is in the lighter table, so both take the full 1.25 however long they have lasted.
inline constexpr NumberList ALWAYS_LOADED_DISABILITIES = "2,36"_numbers;
inline constexpr RateTable LIGHTER_DISABILITY_FACTORS =
    "44,1.15,46,1.15,72,1.15,74,1.15,14,1.1,16,1.1,20,1.1,22,1.1"_rates;
// For accepted codes missing from the lighter table, such as 23.
inline constexpr double DISABILITY_FACTOR = 1.25;

// The parts of the net loading, in percent.

// H is loaded only under 25.
inline constexpr LetterRateTable OCCUPATION_LOADINGS = "A,10,B,15,C,20,H,20,F,25,E,50"_letter_rates;
inline constexpr double LICENCE_LOADING = 15;
inline constexpr double NEW_RESIDENT_LOADING = 20;
inline constexpr LetterRateTable CLASS_OF_USE_LOADINGS = "2,25,3,50"_letter_rates;

// By the value above what the premium includes; then the excess that goes with each loading.
inline constexpr int VALUE_INCLUDED = 20'000;
inline constexpr RateTable WHITE_ROSE_VALUE_LOADINGS =
    "1=5000,10.0,5001=10000,20.0,20001=25000,30.0"_rates;
// Keyed by the loading percentage from the table above, not by the car's value.
inline constexpr RateTable WHITE_ROSE_VALUE_EXCESS = "10,200,20,350,30,500"_rates;

// By the number of claims.
inline constexpr RateTable WHITE_ROSE_CLAIM_LOADINGS = "1,0,2,20,3,40,4,60"_rates;
// Comes on top of the loading for the number of claims, in which the thefts are counted too.
inline constexpr double TWO_THEFTS_LOADING = 40;

// Offences are matched by prefix and the rates are percentages. The five-year rate covers months
// 37 to 60. Longer prefixes must stand before shorter ones: DD5 takes 50 and DD2 takes 30 only
// because both come ahead of plain DD.
struct ConvictionClass {
    CodeList offences;
    double within_3_years;
    double within_5_years;
};

// The first class that holds the offence decides.
inline constexpr ConvictionClass WHITE_ROSE_CONVICTION_CLASSES[] = {
    {"CD4,CD5,CD6,CD7,DD5,DD6,DD7,DD8"_codes, 50, 20},
    {"DR8,XX"_codes, 40, 20},
    {"BA3,DD2,MS5"_codes, 30, 10},
    {"BA,DD,DR,IN"_codes, 30, 20},
    {"AC1,CD,MS4,MS7,MS8,MS9"_codes, 20, 10},
    {"AC,LC,PL1,PL2,PL5"_codes, 20, 0},
    {"CU,SP,TS,MS,MW,PC,PL"_codes, 10, 0},
};

}  // namespace white_rose
