#pragma once

#include "rating/kit.hpp"

namespace renown {

// Whole pounds by area (A, B, C, D and E, F, G) and car group (1 to 16).
using AreaRow = GridRow<16>;
using CoverGrid = PremiumGrid<6, 16>;

inline constexpr AreaRow COMPREHENSIVE_AREA_A{550, 578,  609,  640,  708,  776,  845,  914,
                                              976, 1037, 1132, 1227, 1338, 1449, 1594, 1667};
inline constexpr AreaRow COMPREHENSIVE_AREA_G{912,  958,  1039, 1120, 1203, 1286, 1414, 1541,
                                              1612, 1682, 1785, 1887, 2016, 2145, 2360, 2467};
inline constexpr AreaRow OTHER_COVER_AREA_A{268, 282, 296, 309, 339, 368, 390, 413,
                                            447, 481, 510, 538, 569, 600, 660, 690};
inline constexpr AreaRow OTHER_COVER_AREA_G{455, 478, 493, 507, 538, 568, 619,  670,
                                            729, 787, 811, 834, 902, 970, 1066, 1116};

inline constexpr CoverGrid COMPREHENSIVE_GRID =
    estimated_evenly<6>(given(0, COMPREHENSIVE_AREA_A), given(5, COMPREHENSIVE_AREA_G));
inline constexpr CoverGrid OTHER_COVER_GRID =
    estimated_evenly<6>(given(0, OTHER_COVER_AREA_A), given(5, OTHER_COVER_AREA_G));

// Areas X, Y and Z are area A with a discount.
inline constexpr LetterRateTable ISLAND_FACTORS = "X,.85,Y,.9"_letter_rates;
inline constexpr double AREA_Z_FACTOR = 0.95;

// A lower base premium for some occupations, under which the quotation is listed.
struct SchemeRate {
    double comprehensive_factor;
    double other_cover_factor;
    double addition;  // before rounding
    RestrictionCode listed_as;
};

inline constexpr SchemeRate GENERAL_SCHEME{0.78, 0.853, 0.49, RESTRICTION_GENERAL_SCHEME_RATE};
inline constexpr SchemeRate ELECTRIC_SCHEME{0.83, 0.902, 0.49, RESTRICTION_ELECTRIC_SCHEME_RATE};
inline constexpr SchemeRate GLAXO_SCHEME{0.825, 0.825, 0, RESTRICTION_GLAXO_SCHEME_RATE};
inline constexpr double CLASSES_B_T_FACTOR = 0.925;

// Occupations that earn the general scheme: one when only the insured drives, the other for social
// use with a full licence and every driver 30 or over.
inline constexpr std::string_view INSURED_ONLY_GENERAL_SCHEME_OCCUPATION = "F13";
inline constexpr std::string_view EXPERIENCED_GENERAL_SCHEME_OCCUPATION = "PPB";
// Earns the Glaxo scheme for social use.
inline constexpr std::string_view GLAXO_OCCUPATION = "GG5";

// By voluntary excess: what the client then bears, and the pounds that come off.
inline constexpr RateTable VOLUNTARY_EXCESSES = "50=99,50,100=999,100"_rates;
inline constexpr RateTable VOLUNTARY_EXCESS_DEDUCTIONS = "50=99,25,100=999,50"_rates;

inline constexpr RateTable YEAR_OF_MAKE_FACTORS = "50=84,.85,85=89,.9"_rates;
inline constexpr RateTable AGE_LOADINGS =
    "17=18,150.0,19,100.0,20,75.0,21=23,50.0,24=26,35.0,27=29,15.0"_rates;

inline constexpr int FIRE_THEFT_LOW_VALUE = 2000;
inline constexpr double FIRE_THEFT_LOW_VALUE_LOAD = 45;
inline constexpr double FIRE_THEFT_LOAD = 60;

inline constexpr RateTable INTRO_NCD_BY_LICENCE_YEARS = "1,20,2,25,3=99,30"_rates;
inline constexpr double FULL_BONUS_FACTOR = 0.4;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

inline constexpr double SOCIAL_USE_FACTOR = 0.925;
inline constexpr double SPECIAL_SOCIAL_USE_FACTOR = 0.875;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
inline constexpr double PROVISIONAL_FACTOR = 1.25;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double TRACKER_FACTOR = 0.9;
inline constexpr double NO_GARAGE_FACTOR = 1.15;
inline constexpr double LOAD_PER_DRIVER_UNDER_21 = 50;
inline constexpr double MINIMUM_PREMIUM = 100;

// For the insured only or with their spouse.
inline constexpr double YOUNGER_DRIVER_FACTOR = 0.9;
inline constexpr double MATURE_DRIVER_FACTOR = 0.8;
inline constexpr double MATURE_DRIVER_OLD_CAR_FACTOR = 0.7;
inline constexpr double TWO_DRIVERS_FROM_25_FACTOR = 0.9;

inline constexpr double HIGH_RISK_CAR_EXCESS = 50;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

inline constexpr double THEFT_DISTRICT_EXCESS = 100;
inline constexpr DistrictRange THEFT_DISTRICTS[] = {
    {"BR01", "BR06"}, {"BD10", "BD19"}, {"DH02", "DH06"}, {"HD01", "HD02"}, {"HD05", "HD06"},
    {"HX01", "HX01"}, {"HX03", "HX03"}, {"HX05", "HX05"}, {"LS14", "LS18"}, {"LS26", "LS26"},
    {"NE01", "NE09"}, {"NE10", "NE13"}, {"NE15", "NE17"}, {"NE21", "NE40"}, {"PR01", "PR02"},
    {"PR08", "PR09"}, {"SR01", "SR08"}, {"TS06", "TS09"}, {"TS14", "TS14"}, {"TS17", "TS20"},
    {"TS24", "TS24"}, {"WF01", "WF03"}, {"WF05", "WF05"}, {"WF14", "WF16"},
};

// Claims and convictions.

inline constexpr int LARGEST_CLAIM = 3000;
inline constexpr double LARGEST_UNLOADED_CLAIMS_TOTAL = 2000;
inline constexpr double ONE_CLAIM_LOADING = 25;
inline constexpr double TWO_CLAIMS_LOADING = 50;
inline constexpr double CONVICTIONS_LOADING = 25;

inline constexpr CodeList REFERRED_OFFENCES =
    "MS9,LC3,LC4,LC5,CD4,CD5,CD6,CD7,IN,AC,DR,UT,BA,DD,NE,XX,TT"_codes;
inline constexpr CodeList MINOR_OFFENCES = "CU,LC,PL,MW,SP,TS"_codes;
inline constexpr CodeList OTHER_OFFENCES = "CD,PC"_codes;

// PELLOWBY SENIOR: the general scheme's premium with these discounts built in.

inline constexpr double SENIOR_OCCUPATION_FACTOR = 0.925;
inline constexpr double SENIOR_EXCESS = 100;
inline constexpr double SENIOR_EXCESS_DEDUCTION = 50;
inline constexpr double SENIOR_NCD = 60;
inline constexpr double SENIOR_DRIVER_FACTOR = 0.7;
inline constexpr double SENIOR_PROTECTED_BONUS_FACTOR = 1.125;
inline constexpr RateTable SENIOR_YEAR_OF_MAKE_FACTORS = "60=83,.85,84=88,.9,89=94,1.0"_rates;

// SELECT.

// Whole pounds by area (A, A1, B, C) and car group (1 to 10).
inline constexpr PremiumGrid<4, 10> SELECT_GRID{
    {311, 329, 349, 368, 410, 453, 496, 538, 578, 615},
    {328, 346, 371, 397, 447, 497, 546, 594, 626, 659},
    {346, 366, 393, 419, 472, 524, 575, 626, 661, 695},
    {368, 388, 417, 445, 496, 547, 595, 642, 703, 765},
};
inline constexpr RateTable SELECT_NCD_FACTORS = "3,.5,4=9,.4"_rates;
inline constexpr double SELECT_BEFORE_1985_FACTOR = 0.85;
inline constexpr double SELECT_BEFORE_1990_FACTOR = 0.9;
inline constexpr double SELECT_PROTECTED_BONUS_FACTOR = 1.125;
inline constexpr double SELECT_EXCESS = 50;

}  // namespace renown
