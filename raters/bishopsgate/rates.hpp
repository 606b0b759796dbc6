/*
 * Supplies the schemes with their amounts, factors, limits and offence lists as compile-time
 * constants, with no logic of its own. Most tables are string literals turned into lookups by
 * suffixes such as _rates: key and rate in turn, where a key like 37=38 spans a range. Some
 * constants depend on one another: the no-claims percentages have to be keys of NCD_FACTORS, and
 * the loading rows are laid out by points.
 */
#pragma once

#include "rating/kit.hpp"

namespace bishopsgate {

// Pounds, before the factors for area, car group and age.
struct BaseAmounts {
    double comprehensive;
    double other;
};

inline constexpr BaseAmounts STANDARD_BASE{by_rate_set(578.82, 590.63), 343.11};
inline constexpr BaseAmounts MOTORCARE_55_BASE{by_rate_set(413.37, 421.81), 252.62};
inline constexpr BaseAmounts LADYCARE_BASE{by_rate_set(420.96, 429.55), 244.61};

// One object holds all the factors for a kind of cover. The tables below span car groups 1 to 20,
// driver ages 17 to 79 and car ages 0 to 35.
struct CoverFactors {
    LetterRateTable area;
    RateTable group;
    RateTable age;
    RateTable young_woman_age;  // in place of `age`, under 25
    RateTable car_age;
};

// Worked through with the first standard base of 578.82: area B (.95), group 5 (1.28) and age 30
// (1.2) multiply to about 844.61, before rounding.
inline constexpr CoverFactors COMPREHENSIVE_FACTORS{
    .area =
        "A,.855,B,.95,C,.98,D,1.0,E,1.03,F,1.07,G,1.11,H,1.18,J,1.25,K,1.35,L,1.42,M,1.50,"
        "P,1.62,R,1.75,T,1.80"_letter_rates,
    .group =
        "1,.97,2,1.0,3,1.08,4,1.17,5,1.28,6,1.38,7,1.50,8,1.63,9,1.80,10,1.96,11,2.15,"
        "12,2.33,13,2.49,14,2.65,15,2.98,16,3.30,17,3.85,18,4.40,19,5.50,20,7.83"_rates,
    .age =
        "17,3.4,18,2.79,19,2.47,20,2.17,21,1.82,22,1.7,23,1.6,24,1.59,25,1.39,26,1.36,"
        "27,1.35,28,1.25,29,1.24,30,1.2,31,1.19,32,1.18,33,1.17,34,1.17,35,1.02,36,1.02,"
        "37=38,1.0,39=41,.99,42,.98,43=44,.97,45=46,.95,47=48,.94,49,.93,50=51,.85,52,.84,"
        "53,.83,54,.82,55,.81,56,.80,57=58,.79,59=66,.78,67,.79,68,.8,69,.81,70,.86,"
        "71=72,.87,73=74,.88,75,1.0,76,1.02,77,1.03,78,1.05,79,1.1"_rates,
    .young_woman_age = "17,2.26,18,1.82,19,1.61,20,1.41,21,1.33,22,1.24,23,1.17,24,1.16"_rates,
    .car_age =
        "0=2,1.05,3,.87,4,.79,5,.77,6,.73,7,.71,8,.63,9,.62,10,.61,11,.60,12,.59,"
        "13=35,.58"_rates,
};

inline constexpr CoverFactors OTHER_COVER_FACTORS{
    .area =
        "A,.900,B,.95,C,.98,D,1.0,E,1.07,F,1.12,G,1.17,H,1.26,J,1.41,K,1.56,L,1.79,M,2.00,"
        "P,2.17,R,2.33,T,2.38"_letter_rates,
    .group =
        "1,.97,2,1.0,3,1.07,4,1.13,5,1.21,6,1.28,7,1.36,8,1.46,9,1.65,10,1.86,11,2.03,"
        "12,2.18,13,2.40,14,2.85,15,3.21,16,3.57,17,4.08,18,4.59,19,5.37,20,7.39"_rates,
    .age =
        "17,4.16,18,3.54,19,2.91,20,2.65,21,1.90,22,1.74,23,1.62,24,1.59,25,1.42,26,1.39,"
        "27,1.37,28,1.31,29,1.29,30,1.16,31,1.15,32,1.14,33,1.13,34,1.13,35,1.02,36,1.02,"
        "37=38,1.0,39,.99,40=41,.98,42,.97,43=44,.96,45=46,.95,47=48,.94,49,.93,50=51,.90,"
        "52,.89,53,.88,54,.87,55,.88,56,.87,57=58,.86,59=66,.85,67,.86,68,.87,69,.88,"
        "70,.96,71=72,.97,73,.98,74,.99,75,1.15,76,1.17,77,1.18,78,1.20,79,1.25"_rates,
    .young_woman_age = "17,2.50,18,2.12,19,1.74,20,1.59,21,1.39,22,1.27,23,1.18,24,1.16"_rates,
    .car_age = "0=3,1.15,4,.93,5,.91,6,.85,7,.83,8,.82,9,.81,10,.80,11,.74,12,.73,13=35,.72"_rates,
};

// By the percentage of the discount.
inline constexpr RateTable NCD_FACTORS = "20,.8,30,.7,40,.6,50,.5,60,.4"_rates;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;
inline constexpr double NEW_RESIDENT_FACTOR = 1.25;

// The lowest band is compulsory.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 0, .excess = 50, .percent = 5, .cap = 30},
    {.from = 75, .excess = 75, .percent = 7.5, .cap = 45},
    {.from = 100, .excess = 100, .percent = 10, .cap = 60},
};
// In all three bands the percentage reaches its cap at a premium of 600: 5% is 30, 7.5% is 45, 10%
// is 60.
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS};
inline constexpr VoluntaryExcess LADYCARE_VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                           .step = WHOLE_POUNDS};

// The standard scheme.

inline constexpr LetterRateTable GROUP_LETTER_EXCESSES =
    "E,50,K,100,L,200,M,250,P,300,Q,500"_letter_rates;
inline constexpr int FIRM_RATING_AGE = 35;
// A car worth 15,000 is two units over the included 10,000, which makes 50 pounds.
inline constexpr ValueCharge COMPREHENSIVE_VALUE_CHARGE{
    .included = 10'000, .unit = 2500, .pounds_per_unit = 25};
inline constexpr ValueCharge FIRE_THEFT_VALUE_CHARGE{
    .included = 10'000, .unit = 2500, .pounds_per_unit = 19};
inline constexpr double FIRM_USE_FACTOR = 1.45;
inline constexpr double CLASS_3_FACTOR = 1.8;
inline constexpr double DRIVER_UNDER_21_FACTOR = 2.0;
inline constexpr double DRIVER_UNDER_25_FACTOR = 1.5;
inline constexpr double RESTRICTED_DRIVING_FACTOR = 0.775;
inline constexpr double MATURE_RESTRICTED_DRIVING_FACTOR = 0.9;
inline constexpr double NO_UNDER_25_FACTOR = 0.9;
// Both introductory discounts are keys of NCD_FACTORS: 20 gives .8 and 40 gives .6. A new
// percentage needs an entry there.
inline constexpr int INTRO_NCD = 20;
inline constexpr int COMPANY_CAR_INTRO_NCD = 40;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 200, 200};

// Disability codes. One that is in no list is declined.
inline constexpr NumberList SEVERE_DISABILITIES = "4,18,48,50,52,54,56,58,60,62"_numbers;
inline constexpr NumberList MODERATE_DISABILITIES = "2,10,12,26,30,34,37,64,70"_numbers;
inline constexpr NumberList MODERATE_FOR_3_YEARS = "44,46,72,74,8,36"_numbers;
inline constexpr NumberList MODERATE_FOR_10_YEARS = "32"_numbers;
inline constexpr NumberList UNLOADED_DISABILITIES = "6,14,16,20=24,28,38,53,61,66,68"_numbers;
inline constexpr double SEVERE_DISABILITY_LOADING = 35;
inline constexpr double MODERATE_DISABILITY_LOADING = 15;

// MOTORCARE 55 and LADYCARE.

inline constexpr int MOTORCARE_55_NCD = 60;
// These caps are reached at a premium of 240, which is 40% of 600: this scheme applies its excess
// after the 60% discount, while LADYCARE applies the shared bands before its own.
inline constexpr ExcessBand MOTORCARE_55_EXCESS_BANDS[] = {
    {.from = 0, .excess = 50, .percent = 5, .cap = 12},
    {.from = 75, .excess = 75, .percent = 7.5, .cap = 18},
    {.from = 100, .excess = 100, .percent = 10, .cap = 24},
};
inline constexpr VoluntaryExcess MOTORCARE_55_VOLUNTARY_EXCESS{.bands = MOTORCARE_55_EXCESS_BANDS};
// Equals .4, the factor for a 60% discount, times PROTECTED_BONUS_FACTOR, so it has to change
// along with either of them.
inline constexpr double LADYCARE_PROTECTED_FACTOR = 0.45;  // of the premium before the discount
// Both loading rows are zero up to 4 points, so a record within this limit has no loading there.
// By the claims table one claim scores 2 and passes, while two score 5 and do not.
inline constexpr int MOST_POINTS_FOR_NARROW_SCHEMES = 4;

// Claims and convictions.

// By the number of claims.
inline constexpr RateTable BISHOPSGATE_CLAIM_POINTS = "0,0,1,2,2,5,3,11,4,17,5,23"_rates;

// Whole offence codes, or their beginnings, named after the points that they score.
inline constexpr CodeList BISHOPSGATE_OFFENCES_2 = "CU60,MS10,MS20,MS30,PC30,CU50,PL30,PL40"_codes;
inline constexpr CodeList BISHOPSGATE_OFFENCES_3 =
    "AC20,AC30,CU10,CU20,CU30,CU40,MS40,MS60,MS60,MS80,MW10,PC10,PC20,PL10,PL20,PL50,"
    "TS10,TS20,TS30,TS40,TS50,TS60,TS70"_codes;
inline constexpr CodeList BISHOPSGATE_OFFENCES_4 = "BA20,CD10,CD20,CD30,LC10,LC20,LC30,LC40"_codes;
inline constexpr CodeList BISHOPSGATE_OFFENCES_8 =
    "AC10,DD30,DD40,DD60,DD70,DR10,DR20,DR30,DR40,DR50,DR60,DR80,DR90,DR70"_codes;
inline constexpr CodeList PREFIXES_6 = "MS5,MS9,LC5"_codes;
inline constexpr CodeList PREFIXES_7 = "IN1,BA1,BA3"_codes;
// DD60 and DD70 stand whole in the list for 8 and also begin with DD6 and DD7 here, so their score
// depends on which list is tested first.
inline constexpr CodeList PREFIXES_10 = "UT1,UT4,UT5,DD6,DD7,DD8,CD4,CD5,CD6,CD7,TT,XX"_codes;

// Pounds for 1 to 25 points, before the factor for the years of NCD.
inline constexpr int MOST_POINTS = 25;
using PointsRow = GridRow<MOST_POINTS>;
// The first entry is for 1 point, so the row has nothing for zero points. The charge begins at the
// fifth entry: 5 points cost 140 or 143, by rate set.
inline constexpr PointsRow COMPREHENSIVE_CONVICTION_LOADINGS =
    by_rate_set(PointsRow{0,   0,   0,   0,   140, 228, 267, 304, 345, 381, 416, 459, 495,
                          532, 573, 610, 646, 687, 722, 762, 805, 840, 875, 918, 953},
                PointsRow{0,   0,   0,   0,   143, 233, 272, 310, 352, 389, 424, 468, 505,
                          543, 585, 622, 659, 701, 737, 778, 821, 857, 893, 937, 972});
inline constexpr PointsRow OTHER_COVER_CONVICTION_LOADINGS{
    0,   0,   0,   0,   68,  80,  94,  109, 124, 134, 149, 162, 175,
    192, 204, 216, 232, 245, 259, 272, 286, 300, 312, 328, 341};
// Ten points on the first comprehensive row are 381; with two years of NCD that becomes 228.60.
inline constexpr RateTable BISHOPSGATE_LOADING_NCD = "0,1.0,1,.7,2,.6,3,.5,4=9,.4"_rates;
inline constexpr RateTable POINTS_EXCESSES = "5=10,125,11=15,150,16=20,175,21=25,200"_rates;

}  // namespace bishopsgate
