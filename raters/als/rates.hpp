#pragma once

#include "rating/kit.hpp"

namespace als {

// All five schemes.

// Accepted from an experienced driver with a clean record.
inline constexpr NumberList BIIBA_DISABILITY_CODES = "2,4,14,16,28,38,44,46,72,74"_numbers;

inline constexpr double DRIVER_DISCOUNT_FACTOR = 0.8;
inline constexpr double SELF_EMPLOYED_FACTOR = 1.3;

// In percent. Class X is loaded by just under one; 0.95 is not a factor.
inline constexpr LetterRateTable CLASS_OF_USE_LOADINGS = "X,0.95,1,10,2,30,3,60"_letter_rates;

inline constexpr double OCCUPATION_W_FACTOR = 1.2;
inline constexpr double OCCUPATION_J_FACTOR = 0.8;

// Referred for a main driver under 30, and never given the driver discount.
inline constexpr std::string_view RESTRICTED_OCCUPATION = "F13";

inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double ALARM_FACTOR = 0.95;
inline constexpr double IMMOBILISER_OR_TRACKER_FACTOR = 0.9;
inline constexpr RateTable NCD_SCALE = "1,35,2,45,3,55,4=9,65"_rates;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.15;

// Claims and convictions.

inline constexpr int LARGEST_CLAIMS_TOTAL = 1500;
inline constexpr int SMALL_CLAIMS_TOTAL = 1000;

// By the main driver's age: for one small claim, and for two claims or a larger one.
inline constexpr RateTable ALS_CLAIM_POINTS_ONE = "17=20,3,21=24,2,25=65,0"_rates;
inline constexpr RateTable ALS_CLAIM_POINTS_MORE = "21=24,3,25=65,2"_rates;

inline constexpr CodeList FREE_WHEN_ALONE_OFFENCES = "CU,PL,SP,TS"_codes;
inline constexpr CodeList REFERRED_OFFENCES =
    "AC1,CD4,CD5,CD6,CD7,DD6,DD7,DD8,LC3,LC4,LC5,MS6,UT5,IN"_codes;

struct OffenceGroup {
    CodeList offences;
    int points_within_3_years;
    int points_within_5_years;
};

// The first group that holds an offence scores it.
inline constexpr OffenceGroup OFFENCE_GROUPS[] = {
    {"DD1,DD2,DD3,DD4,MS4,MS7,MS8,MS9,DR"_codes, 5, 3},
    {"LC1,LC2,BA"_codes, 15, 10},
    {"UT"_codes, 15, 12},
    {"XX,TT"_codes, 8, 6},
    {"AC4"_codes, 4, 2},
    {"CD,MW,TS1,TS4,TS5,TS6,TS7"_codes, 3, 1},
    {"MS5"_codes, 10, 10},
    {"CU2"_codes, 1, 0},
    {"AC2,PC,CU,PL,SP6,MS1"_codes, 2, 0},
    {"SP3,SP4,SP5,TS2,TS3"_codes, 1, 0},
};

// In percent, by points. More points than the main driver's table holds are referred.
inline constexpr RateTable ALS_POINTS_LOADING_UNDER_21 = "1,0,2,30,3,50"_rates;
inline constexpr RateTable ALS_POINTS_LOADING_21_TO_24 = "1,0,2,30,3,40,4,50"_rates;
inline constexpr RateTable ALS_POINTS_LOADING_FROM_25 =
    "2,20,3,30,4,40,5,50,6,60,7,70,8,80,9,90,10,100"_rates;

// ALS and BIIBACover.

struct BasePremiums {
    double comprehensive;
    double other;
};
inline constexpr BasePremiums ALS_ECONOMY_BASE{1961, 1423};
inline constexpr BasePremiums ALS_STANDARD_BASE{2084, 1512};
inline constexpr BasePremiums BIIBA_ECONOMY_BASE{1862, 1350};
inline constexpr BasePremiums BIIBA_STANDARD_BASE{1980, 1436};

// There is no area 5.
inline constexpr RateTable AREA_FACTORS =
    "1,.75,2,.80,3,.85,4,.90,6,.97,7,1.06,8,1.15,9,1.25,10,1.31,11,1.37,12,1.43,13,1.50,"
    "14,1.60,15,1.75"_rates;
inline constexpr RateTable THIRD_PARTY_AREA_FACTORS =
    "1,.64,2,.68,3,.71,4,.76,6,.81,7,0.88,8,0.95,9,1.03,10,1.07,11,1.11,12,1.16,13,1.20,"
    "14,1.28,15,1.40"_rates;
inline constexpr RateTable GROUP_FACTORS =
    "1,.53,2,.56,3,.6,4,.63,5,.67,6,.71,7,.77,8,.85,9,.93,10,1.0,11,1.12,12,1.25,13,1.37,"
    "14,1.51,15,1.57,16,1.65,17,1.72,18,1.80"_rates;

// One man among the drivers is enough for the men's rates.
inline constexpr RateTable MEN_AGE_FACTORS =
    "18,3.21,19,2.59,20,2.21,21,1.73,22,1.62,23,1.41,24,1.26,25,1.1,26,1.03,27,.97,28,.90,"
    "29,.87,30,.84,31=32,.83,33=34,.82,35=36,.81,37,.79,38,.77,39,.75,40=42,.73,43=45,.72,"
    "46,.71,47,.70,48=49,.69,50,.68,51,.67,52,.66,53=54,.65,55=70,.64"_rates;
inline constexpr RateTable WOMEN_AGE_FACTORS_COMPREHENSIVE =
    "18,2.25,19,1.94,20,1.75,21,1.37,22,1.31,23,1.17,24,1.06,25,.95,26,.91,27,.87,28,.84,"
    "29,.81,30,.78,31=32,.77,33=34,.76,35=36,.75,37,.73,38=42,.71,43=45,.70,46,.69,47,.68,"
    "48=49,.67,50,.66,51,.65,52,.64,53=54,.63,55=70,.62"_rates;
inline constexpr RateTable WOMEN_AGE_FACTORS_OTHER =
    "18,2.09,19,1.81,20,1.63,21,1.27,22,1.22,23,1.09,24,.99,25,.88,26,.85,27,.81,28,.78,"
    "29,.75,30=32,.72,33=34,.71,35=36,.70,37,.68,38=42,.66,43=45,.65,46,.64,47,.63,"
    "48=49,.62,50,.61,51=52,.60,53=54,.59,55=70,.58"_rates;

inline constexpr RateTable CAR_AGE_FACTORS_COMPREHENSIVE =
    "0,1.1,1,1.0,2,0.98,3,.95,4,.91,5,.89,6,.87,7,.83,8,.81,9,.79,10,.77,11,.74,12,.73,"
    "13=15,.72"_rates;
inline constexpr RateTable CAR_AGE_FACTORS_OTHER =
    "0,1.2,1,1.1,2,1.05,3,1.0,4,.96,5,.92,6,.87,7,.83,8,.81,9,.79,10,.77,11,.74,12,.73,"
    "13=25,.72"_rates;

inline constexpr double SECOND_CAR_NCD = 45;

// Shares of the premium, for each such driver.
inline constexpr double UNDER_21_LOAD = 0.25;
inline constexpr double UNDER_25_LOAD = 0.10;

// One percent for each started thousand above the value included, once 50 pounds into it.
inline constexpr int VALUE_INCLUDED = 10'000;
inline constexpr int VALUE_LEEWAY = 50;
inline constexpr int VALUE_UNIT = 1000;
inline constexpr char FIRST_AREA_OF_DOUBLE_VALUE_LOADING = 'I';

// Pounds, by the voluntary excess that is asked for.
inline constexpr RateTable VOLUNTARY_EXCESSES = "50=100,50,101=999,100"_rates;
inline constexpr RateTable VOLUNTARY_EXCESS_DISCOUNTS = "50=100,12,101=999,24"_rates;

inline constexpr double WINDSCREEN_CHARGE = 35;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// BIIBA YOUNG DRIVER.

inline constexpr int BIIBA_YOUNG_DRIVER_OLDEST = by_rate_set(25, 70);

// Whole pounds by car group (1 to 12) and area (A to N).
inline constexpr PremiumGrid<12, 14> BIIBA_YOUNG_DRIVER_GRID{
    {463, 474, 486, 503, 520, 553, 586, 618, 650, 689, 728, 767, 807, 888},
    {500, 513, 526, 544, 562, 598, 634, 668, 702, 745, 787, 830, 872, 960},
    {540, 554, 568, 578, 587, 621, 655, 691, 726, 768, 810, 853, 897, 987},
    {581, 596, 611, 620, 629, 653, 676, 712, 749, 790, 832, 877, 922, 1014},
    {640, 650, 660, 669, 679, 708, 737, 778, 819, 865, 910, 951, 991, 1090},
    {685, 696, 707, 717, 726, 752, 778, 823, 868, 922, 976, 1017, 1059, 1165},
    {736, 743, 751, 764, 777, 814, 851, 892, 933, 997, 1061, 1100, 1139, 1253},
    {778, 786, 793, 818, 843, 880, 916, 957, 999, 1067, 1135, 1178, 1220, 1342},
    {831, 844, 857, 894, 930, 958, 986, 1044, 1102, 1177, 1252, 1285, 1318, 1449},
    {894, 908, 921, 961, 1000, 1030, 1061, 1122, 1184, 1265, 1345, 1381, 1416, 1558},
    {961, 976, 991, 1033, 1075, 1107, 1140, 1206, 1272, 1359, 1446, 1484, 1523, 1675},
    {1033, 1049, 1065, 1110, 1155, 1190, 1225, 1296, 1368, 1461, 1555, 1596, 1637, 1800},
};

inline constexpr RateTable BIIBA_YOUNG_DRIVER_AGE_FACTORS =
    "18,2.18,19,1.76,20,1.51,21,1.18,22,1.12,23,1.06,24,1.02,25=70,1.0"_rates;
inline constexpr RateTable BIIBA_YOUNG_DRIVER_LADY_FACTORS =
    "18,.7,19,.75,20,.8,21,.85,22,.9,23=25,.95,26=70,1.0"_rates;
inline constexpr RateTable BIIBA_YOUNG_DRIVER_CAR_AGE_FACTORS =
    "0=3,1.0,4,.77,5,.73,6,.7,7,.68,8,.67,9,.65,10,.64,11,.63,12,.61,13=29,.6"_rates;
inline constexpr double BIIBA_YOUNG_DRIVER_LOAD = 0.25;  // for each driver under 25
inline constexpr double BIIBA_YOUNG_DRIVER_MINIMUM = 110;
inline constexpr RateTable BIIBA_YOUNG_DRIVER_EXCESSES =
    by_rate_set("18=20,250,21=24,150,25,100"_rates, RateTable{});

}  // namespace als
