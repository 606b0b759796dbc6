// A point is one per cent of the grid premium. Discounts are listed as the points taken off.
#pragma once

#include "raters/norwich_union/grids.hpp"
#include "rating/kit.hpp"

namespace norwich_union {

// Both schemes.

inline constexpr double STARTING_POINTS = 100;
inline constexpr double LEAST_POINTS = 35;
inline constexpr double PROTECTED_BONUS_POINTS = 10;

inline constexpr RateTable NORWICH_UNION_CAR_AGE_DISCOUNT = "0=3,0,4=7,5,8=12,10,13=99,15"_rates;
inline constexpr double INSURED_ONLY_DISCOUNT = 15;
inline constexpr double APPROVED_ALARM_DISCOUNT = 5;
inline constexpr double LETTER_S_ALARM_DISCOUNT = 20;
inline constexpr double TRACKER_DISCOUNT = 5;

inline constexpr int COMPREHENSIVE_VALUE_INCLUDED = 50'000;
inline constexpr int COMPREHENSIVE_VALUE_UNIT = 2500;
inline constexpr double POINTS_PER_VALUE_UNIT = 5;

inline constexpr double GROUP_LETTER_LOAD = 20;
inline constexpr double LETTER_A_INEXPERIENCE_LOAD = 30;
inline constexpr double LETTER_A_UNDER_23_LOAD = 30;  // when the rating age is under 25
inline constexpr double LETTER_A_UNDER_25_LOAD = 25;
inline constexpr RateTable NORWICH_UNION_YOUNG_GROUP_LOAD = "17=22,30,23=24,25,25=29,20"_rates;
inline constexpr double LETTER_B_EXCESS = 250;
inline constexpr double LETTER_C_EXCESS = 150;
inline constexpr double LETTER_E_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// By disability code.
inline constexpr NumberList NORWICH_UNION_ACCEPTED_DISABILITIES = "16,44,46,72,74"_numbers;
inline constexpr NumberList DECLINED_IN_FIRST_YEAR = "44,46"_numbers;
inline constexpr RateTable DISABILITY_LOADS = "16,10,44,25,46,25"_rates;

// Claims and convictions, which score nothing after three years.

struct PointsByYear {
    int first;
    int second;
    int third;
};

inline constexpr PointsByYear CLAIM_POINTS{15, 10, 5};
inline constexpr PointsByYear MINOR_OFFENCE_POINTS{10, 5, 0};
inline constexpr PointsByYear MAJOR_OFFENCE_POINTS{30, 20, 15};
inline constexpr int POINTS_PER_BAN = 5;
inline constexpr int MOST_FREE_POINTS = 15;

inline constexpr CodeList NORWICH_UNION_MINOR_PREFIXES = "CU,LC,MW,PC,PL,SP,MS"_codes;
inline constexpr CodeList UNSCORED_PREFIXES = "MS5,MS6,MS9"_codes;
inline constexpr CodeList NORWICH_UNION_MAJOR_OFFENCES =
    "AC10,AC20,AC30,IN10,BA20,CD10,CD20,CD30,TS10,TS20,TS30,TS40,TS50,TS60,TS70"_codes;
inline constexpr CodeList NORWICH_UNION_REFUSED_OFFENCES =
    "DD10,DD20,DD30,DD40,DD50,DD60,DD70,DR30,DR60,DR70,MS50,MS60,BA10,BA30,XX99,TT99,UT10,UT20,"
    "UT30,UT40,UT50"_codes;

// By the months since a drink-driving ban ended.
inline constexpr RateTable NORWICH_UNION_BAN_POINTS = "0=12,75,13=24,50,25=36,25,37=999,0"_rates;
inline constexpr double DRIVING_RECORD_EXCESS = 100;

// The standard scheme.

inline constexpr RateTable NORWICH_UNION_AGE_LOAD =
    "17=18,90,19,70,20,50,21,30,22=24,15,25=29,10"_rates;
inline constexpr RateTable NORWICH_UNION_MATURE_DISCOUNT =
    "30=34,0,35=39,10,40=49,15,50=54,20,55=59,25,60=69,30,70=75,25"_rates;
inline constexpr double FIRMS_VEHICLE_LOAD = 10;
inline constexpr double SPOUSE_DISCOUNT = 10;
inline constexpr double ANY_DRIVER_LOAD = 5;

// For a young named driver: in a family with one car, and by their age in a family with two.
inline constexpr double ONE_CAR_YOUNG_DRIVER_LOAD = 25;
inline constexpr RateTable NORWICH_UNION_YOUNG_DRIVER_LOAD =
    "17=18,90,19,70,20,50,21,30,22=24,15"_rates;

struct UseLoads {
    double class_2;
    double class_3;
};

inline constexpr UseLoads PRIVATE_USE_LOADS{5, 25};
inline constexpr UseLoads FIRMS_USE_LOADS{10, 20};

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 5, .code = BD_VOL_XS_50},
    {.from = 100, .excess = 100, .percent = 10, .code = BD_VOL_XS_100},
    {.from = 250, .excess = 250, .percent = 15, .code = BD_VOL_XS_250},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS};
inline constexpr double NEW_NON_UK_LICENCE_EXCESS = 100;

// Pounds for each unit of value, by area.
inline constexpr int TPFT_VALUE_INCLUDED = 7000;
inline constexpr int TPFT_VALUE_UNIT = 1000;
inline constexpr RateTable NORWICH_UNION_TPFT_VALUE_RATE =
    "1=3,35,4,36,5,55,6=7,56,8,94,9,102,10,108,11,111"_rates;

inline constexpr double SECOND_CAR_NCD = 40;
inline constexpr RateTable NORWICH_UNION_COMPANY_CAR_NCD = "0,0,1,30,2,40,3,50,4=9,60"_rates;

// LADY MOTORING.

inline constexpr RateTable NU_LADY_AGE_POINTS =
    "17=18,80,19,60,20,45,21,20,22=29,10,30=34,0,35=39,-10,40=49,-15,50=54,-20,55=59,-25,"
    "60=75,-30"_rates;
inline constexpr double LADY_COMPULSORY_EXCESS = 50;

// The value points go up by five for each 2,500 over the value included, counted from 1,249 more
// than the car's value and rounded to a whole point only after the times five, so that they move by
// single points where the standard scheme's move by fives.
inline constexpr int LADY_VALUE_COUNTED_FROM = 1249;

}  // namespace norwich_union
