#pragma once

#include "raters/crowe_swan/grids.hpp"
#include "rating/kit.hpp"

namespace crowe_swan {

// The highest car group for each kind of driver. Last month's scale had ten groups, not twenty.
inline constexpr int TOP_GROUP = by_rate_set(20, 10);
inline constexpr int TOP_GROUP_UNDER_21 = by_rate_set(8, 4);
inline constexpr int TOP_GROUP_UNDER_25 = by_rate_set(10, 5);
inline constexpr int TOP_GROUP_UNDER_30 = by_rate_set(14, 7);
inline constexpr int TOP_GROUP_OVER_70 = by_rate_set(14, 7);
// The years of full licence that every driver needs above the top group for those under 30.
inline constexpr int TOP_GROUPS_LICENCE_YEARS = by_rate_set(3, 2);

inline constexpr double ECONOMY_FACTOR = 0.95;  // this month only
inline constexpr double AREA_X_FACTOR = 0.9;
inline constexpr double THIRD_PARTY_FACTOR = 0.75;

// A share of the car's value above what the premium includes.
struct ValueLoading {
    int included;
    double share;
};

inline constexpr ValueLoading COMPREHENSIVE_VALUE_LOADING{10'000, 0.02};
inline constexpr ValueLoading FIRE_THEFT_VALUE_LOADING{1000, 0.03};

inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
inline constexpr RateTable AGE_FACTORS =
    "17=18,2.45,19,2.15,20,2.05,21,1.65,22,1.55,23,1.45,24,1.35,"
    "25=29,1.25,30=35,1.15,36=39,1.0,40=49,.85,50=69,.8,70=75,.9,76=90,1.15"_rates;

inline constexpr double OCCUPATION_DISCOUNT_FACTOR = 0.9;
inline constexpr double OCCUPATION_X_FACTOR = 1.2;
inline constexpr double OCCUPATION_LOAD_FACTOR = 1.25;
inline constexpr double HEAVY_OCCUPATION_LOAD_FACTOR = 1.5;

inline constexpr double INSURED_ONLY_FACTOR = 0.8;
inline constexpr double SPOUSE_FACTOR = 0.85;
inline constexpr double NAMED_DRIVERS_FACTOR = 0.9;
inline constexpr double PEN_INSURED_ONLY_FACTOR = 0.7;
inline constexpr double PEN_NAMED_DRIVERS_FACTOR = 0.85;

inline constexpr ExcessBand EXCESS_50{.from = 50, .excess = 50, .percent = 5, .cap = 37.5};
inline constexpr ExcessBand EXCESS_100{.from = 100, .excess = 100, .percent = 10, .cap = 75};
inline constexpr ExcessBand EXCESS_150{.from = 150, .excess = 150, .percent = 15, .cap = 112.5};
inline constexpr ExcessBand COMPREHENSIVE_EXCESS_BANDS_A[] = {EXCESS_100, EXCESS_150};
inline constexpr ExcessBand COMPREHENSIVE_EXCESS_BANDS_B[] = {EXCESS_50, EXCESS_100, EXCESS_150};
inline constexpr ExcessBands COMPREHENSIVE_EXCESS_BANDS =
    by_rate_set<ExcessBands>(COMPREHENSIVE_EXCESS_BANDS_A, COMPREHENSIVE_EXCESS_BANDS_B);
inline constexpr ExcessBand OTHER_COVER_EXCESS_BANDS[] = {EXCESS_100};
inline constexpr VoluntaryExcess COMPREHENSIVE_VOLUNTARY_EXCESS{.bands = COMPREHENSIVE_EXCESS_BANDS,
                                                                .by_share = true};
// Unusually, the other covers have one too.
inline constexpr VoluntaryExcess OTHER_COVER_VOLUNTARY_EXCESS{
    .bands = OTHER_COVER_EXCESS_BANDS, .by_share = true, .every_cover = true};

inline constexpr RateTable COMPREHENSIVE_CAR_AGE_FACTORS = "0=2,0.0,3=5,.9,6=9,.85,10=25,.8"_rates;
inline constexpr RateTable OTHER_COVER_CAR_AGE_FACTORS = "0=6,0.0,7=9,.9,10=25,.85"_rates;

// By the main driver's age.
inline constexpr RateTable INTRO_NCD_BY_AGE =
    by_rate_set("0=20,15,21=24,25,25=90,30"_rates, "0=24,15,25=90,25"_rates);

inline constexpr double APPROVED_SECURITY_FACTOR = 0.925;  // this month only
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double PROTECTED_EXTRA_EXCESS = 100;

// By area number.
inline constexpr RateTable COMPREHENSIVE_MINIMUMS = "1=3,120,4,140,5=8,150"_rates;
inline constexpr RateTable OTHER_COVER_MINIMUMS = "1=3,100,4,110,5,120,6=8,130"_rates;

inline constexpr RateTable GROUP_EXCESSES =
    by_rate_set("11=14,100,15=20,250"_rates, "6,50,7,75,8=10,150"_rates);
// The youngest driver that a lettered group takes.
inline constexpr LetterRateTable GROUP_LETTER_LEAST_AGES = "A,21,B,25,F,30"_letter_rates;
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "C,50,D,75,G,150"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES =
    by_rate_set(YoungDriverExcesses{350, 200, 200}, YoungDriverExcesses{250, 150, 100});

// Disabilities. One that is not listed, or has not lasted so many years, is declined.

inline constexpr RateTable DISABILITY_YEARS_NEEDED =
    "2,0,20,0,22,0,24,0,44,0,6,1,12,1,36,1,70,1,64,3,66,3,68,3"_rates;
inline constexpr NumberList LOADED_DISABILITIES = "24,44"_numbers;
inline constexpr double DISABILITY_FACTOR = 1.25;
inline constexpr NumberList DISABILITIES_WITH_EXCESS = "12,36"_numbers;  // in their first 3 years
inline constexpr double DISABILITY_EXCESS = 100;

// Claims and convictions. "Young" is a main driver under 21.

inline constexpr int THEFT_POINTS = by_rate_set(3, 0);  // for one theft or two
inline constexpr int MOST_THEFTS = by_rate_set(2, 1);
inline constexpr RateTable YOUNG_CLAIM_POINTS = "1,4,2,10"_rates;
inline constexpr RateTable CLAIM_POINTS = "1,0,2,4,3,14"_rates;

inline constexpr CodeList MINOR_OFFENCES = "SP,PC,PL,MS1,MS2,MS3"_codes;
inline constexpr CodeList REFERRED_FOR_11_YEARS = "DD,UT"_codes;
inline constexpr CodeList REFERRED_FOR_5_YEARS =
    "XX,TT,NE,CD4,CD5,CD6,CD7,LC3,LC4,LC5,DR8,DR9,MS4,MS5,MS6,MS7,MS8,MS9"_codes;

struct OffenceClass {
    CodeList offences;
    int young;
    int otherwise;
    int off_for_full_licence = 0;
};

inline constexpr OffenceClass DRINK_DRIVING_POINTS{"DR"_codes, 20, 9};  // for 11 years

// For 3 years. The first row that fits gives the points.
inline constexpr OffenceClass OFFENCE_POINTS[] = {
    {"AC1"_codes, 15, 9},  {"BA1,BA3"_codes, 15, 15},
    {"IN"_codes, 10, 10},  {"LC1"_codes, 10, 5},
    {"LC2"_codes, 10, 0},  {"AC2,AC3,CD"_codes, 5, 3},
    {"BA2"_codes, 5, 0},   {"SP5"_codes, 5, 2},
    {"CU1"_codes, 4, 2},   {"CU3,SP"_codes, 3, 2},
    {"CU4"_codes, 3, 1},   {"TS1,TS2,MW,PL4"_codes, 2, 2},
    {"PL"_codes, 4, 2, 2}, {"CU2,CU5,CU6,MS,PC,TS"_codes, 2, 1},
};

inline constexpr RateTable POINTS_FACTORS =
    "5=9,1.25,10=14,1.35,15=19,1.5,20=24,1.75,25=29,2.0,30=34,2.25"_rates;
inline constexpr RateTable POINTS_EXCESSES = "0=9,0,10=24,100,25=34,150"_rates;

}  // namespace crowe_swan
