// Percentages are added up and applied together; a negative one is a discount.
#pragma once

#include "raters/legal_general/grids.hpp"
#include "rating/kit.hpp"

namespace legal_general {

// The column of the premium grids, by rating age.
inline constexpr RateTable AGE_BANDS = by_rate_set(
    "17=18,1,19=20,2,21=22,3,23=24,4,25=29,5,30=34,6,35=39,7,40=44,8,45=49,9,50=70,10"_rates,
    "17=18,0,19=20,1,21=22,2,23=24,3,25=29,4,30=34,5,35=39,6,40=44,7,45=49,8,50=75,9,76=99,10"_rates);

// Of each pair, the first table is rate set A and the second rate set B. A key such as 11=99
// covers both ends, so a car five years old gets -17 in set A but -10 in set B, where it falls in
// 4=6.
inline constexpr RateTable COMPREHENSIVE_CAR_AGE_PERCENTS = by_rate_set(
    "0,0.0,1,-3.0,2,-5.0,3,-7.0,4,-15.0,5,-17.0,6,-19.0,7,-23.0,8,-27.0,9,-31.0,"
    "10,-33.0,11=99,-35.0"_rates,
    "0=3,0.0,4=6,-10.0,7=9,-18.0,10=99,-26.0"_rates);
// Rate set B has an empty table here, so it holds no car age percentage for cover other than
// comprehensive.
inline constexpr RateTable OTHER_COVER_CAR_AGE_PERCENTS = by_rate_set(
    "0=3,0.0,4,-7.0,5,-8.0,6,-9.0,7,-10.0,8,-12.0,9,-14.0,10,-16.0,11=99,-20.0"_rates, RateTable{});

// Bands run in rising order of from, and the percentage grows with the excess, from 5 at 50 to 15
// at 250.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS_A[] = {
    {.from = 50, .excess = 50, .percent = 5},    {.from = 75, .excess = 75, .percent = 7},
    {.from = 100, .excess = 100, .percent = 9},  {.from = 150, .excess = 150, .percent = 11},
    {.from = 250, .excess = 250, .percent = 15},
};
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS_B[] = {
    {.from = 50, .excess = 50, .percent = 10},
    {.from = 100, .excess = 100, .percent = 14},
};
// The two arrays have different lengths, and so different types. Naming ExcessBands gives both
// choices one common type.
inline constexpr ExcessBands VOLUNTARY_EXCESS_BANDS =
    by_rate_set<ExcessBands>(VOLUNTARY_EXCESS_BANDS_A, VOLUNTARY_EXCESS_BANDS_B);
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS};

inline constexpr double CLASS_2_LOADING = by_rate_set(30, 35);
inline constexpr double CLASS_3_LOADING = by_rate_set(50, 55);

// By rating age.
inline constexpr RateTable WOMAN_ONLY_PERCENTS =
    by_rate_set("21=24,-6.0,25=29,-11.0,30=39,-14.0,40=49,-16.0,50=59,-18.0,60=99,-20.0"_rates,
                "21=99,-14"_rates);
// Like the woman and spouse tables, this has no entry below 21. At rating age 45 the three give
// -16 for a woman, -14 for a man and -12 with a spouse in set A, against -14, -10 and -10 in set
// B.
inline constexpr RateTable MAN_ONLY_PERCENTS =
    by_rate_set("21=24,-3.0,25=29,-6.0,30=39,-10.0,40=49,-14.0,50=59,-16.0,60=99,-18.0"_rates,
                "21=99,-10"_rates);
inline constexpr RateTable SPOUSE_PERCENTS =
    by_rate_set("21=24,-2.0,25=29,-5.0,30=39,-9.0,40=49,-12.0,50=59,-14.0,60=99,-16.0"_rates,
                "21=99,-10"_rates);

// By the lower of the rating age and the youngest driver's.
inline constexpr RateTable NAMED_DRIVERS_PERCENTS =
    by_rate_set("30=39,-7,40=49,-9,50=59,-11,60=99,-14"_rates, "30=99,-10"_rates);

// A loading shares one sum with the discounts: 22 with -14 gives 8 percent more, not 1.22 times
// 0.86.
inline constexpr double YOUNG_DRIVER_LOADING = 22;
inline constexpr double COMPREHENSIVE_NO_GARAGE_LOADING = 10;
inline constexpr double FIRE_THEFT_NO_GARAGE_LOADING = 16;
inline constexpr double INCIDENT_LOADING = 28;
inline constexpr double OCCUPATION_LOADING = 22;
// This is an amount of excess, not a percentage, so it must stay out of that sum.
inline constexpr double OCCUPATION_EXCESS = 50;

// Letter B is on the list in rate set A but not in set B. The type is spelled out because string
// literals of different lengths have different types.
inline constexpr std::string_view REFERRED_GROUP_LETTERS =
    by_rate_set<std::string_view>("BCDEF", "CDEF");
inline constexpr double LETTER_A_EXCESS = 50;  // ages 21 to 24
inline constexpr double LETTER_B_EXCESS = 100;
inline constexpr double LETTER_B_HIGH_RISK_EXCESS = 250;
inline constexpr double LETTER_B_LOADING = 35;

inline constexpr double INTRO_NCD = by_rate_set(0, 20);
// A multiplier, unlike the percentages above: a premium of 200 becomes 228 in set A and 220 in set
// B.
inline constexpr double PROTECTED_BONUS_FACTOR = by_rate_set(1.14, 1.1);
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 100};

inline constexpr int LARGEST_CLAIMS_TOTAL = 2000;
inline constexpr int LARGEST_UNLOADED_CLAIM = 1000;
inline constexpr CodeList MINOR_OFFENCES =
    "CU10,CU20,CU30,CU40,CU50,CU60,MS10,MS30,MW10,PC10,PC20,PC30,SP10,SP20,SP30,SP40,"
    "SP50,SP60,TS10,TS20,TS30,TS40,TS50,TS60,TS70,PL40"_codes;
// No code is in both lists. The letters alone do not decide, since MS20 is here while MS10 and
// MS30 are minor, so a new code has to be placed by its full form.
inline constexpr CodeList MAJOR_OFFENCES = "CD10,CD20,CD30,MS20,PL10,PL20,PL30"_codes;

// OVER 60.

inline constexpr double OVER_60_RETIRED_FACTOR = 0.9;
// From here on the rates multiply one after another instead of being summed, so 0.95 means 5
// percent off.
inline constexpr double OVER_60_INSURED_ONLY_FACTOR = 0.95;
inline constexpr double OVER_60_SPOUSE_FACTOR = 0.98;
inline constexpr RateTable OVER_60_CAR_AGE_FACTORS =
    "0,0.0,1,.98,2,.97,3,.95,4,.93,5,.92,6,.91,7,.9,8,.88,9,.86,10,.84,11=99,.8"_rates;
inline constexpr double OVER_60_EXCESS = 50;
inline constexpr double OVER_60_NOVICE_EXCESS = 100;

}  // namespace legal_general
