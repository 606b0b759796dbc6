/*
 * Supplies the premiums, factors, percentages and points that the link_motor raters price with,
 * all fixed at compile time. A text table pairs a key, or an inclusive range of keys, with a
 * figure, so "3=4,0.95" gives 0.95 for 3 and for 4. Base premiums are multiplied by grid and age
 * factors, and later steps apply the remaining figures to the running premium. Units differ from
 * table to table: a factor of 1.2 and a loading of 20 percent mean the same rise, so a figure
 * cannot be moved between tables unchanged.
 */
#pragma once

#include "raters/link_motor/grids.hpp"
#include "rating/kit.hpp"

namespace link_motor {

// The tables of this type are filled by position, so reordering the fields would silently swap
// prices between covers.
struct PoundsByCover {
    double comprehensive;
    double fire_and_theft;
    double third_party;
};

// Both schemes.

inline constexpr PoundsByCover MINIMUM_PREMIUMS{80, 60, 50};
// Ends at 25, the oldest car that either scheme accepts. Raising that limit in the acceptance
// checks needs a further range here.
inline constexpr RateTable CAR_AGE_FACTORS = "0=2,0.0,3=4,0.95,5=6,0.89,7=8,0.79,9=25,0.64"_rates;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.2;

inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "J,100,K,200"_letter_rates;
inline constexpr double LETTER_Z_FACTOR = 1.5;
inline constexpr double LETTER_Z_EXCESS = 50;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 50},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 100},
    {.from = 150, .excess = 150, .percent = 17.5, .cap = 150},
    {.from = 250, .excess = 250, .percent = 22.5, .cap = 250},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

// Percent off by years of bonus. Zero years has no entry, as introductory terms cover that case.
// SCHEME 60 also reads this scale with the first car's years when it grants a second car bonus.
inline constexpr RateTable NCD_SCALE = "1,35,2,45,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD_UNDER_25 = 15;
inline constexpr double INTRO_NCD = 25;
inline constexpr double INTRO_NCD_EXPERIENCED = 35;

// SCHEME 60.

inline constexpr PoundsByCover BASE_PREMIUMS{437, 264, 224};
// Starts at 25 because comprehensive cover is refused when a driver is younger. It ends at 71
// because the oldest accepted driver is 69 and a woman proposer adds two years.
inline constexpr RateTable COMPREHENSIVE_AGE_FACTORS =
    "25=26,1.6,27=29,1.4,30=32,1.3,33=34,1.2,35=71,1.0"_rates;
inline constexpr RateTable OTHER_COVER_AGE_FACTORS =
    "17=19,2.40,20,2.1,21,1.9,22,1.65,23,1.6,24,1.5,25=26,1.45,27=29,1.25,30=34,1.1,"
    "35=71,1.0"_rates;
// Added to the rating age only, not to the ages used in acceptance. For other covers, 24 becomes
// 26 and the factor falls from 1.5 to 1.45.
inline constexpr int YEARS_ADDED_FOR_A_WOMAN = 2;

inline constexpr double SCHEME_FACTOR = 0.91;
inline constexpr double REDUCED_RATE_FACTOR = 0.865;
inline constexpr double INSURED_AND_SPOUSE_FACTOR = 0.975;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
inline constexpr double UNDER_27_HIGH_GROUP_FACTOR = 1.15;

// In percent, by the additional driver's age.
inline constexpr RateTable SPOUSE_LOADINGS = "1=19,60,20=22,50,23=24,30"_rates;
// Unlike the scale for a spouse, which stops at 24, this one runs on to 99, so a named driver of
// 40 still adds 5 percent.
inline constexpr RateTable NAMED_DRIVER_LOADINGS =
    "1=19,60,20=22,50,23=24,30,25=29,10,30=99,5"_rates;

// By the age of the younger driver.
inline constexpr RateTable MATURE_DRIVER_FACTORS = "40=44,0.9,45=49,0.85,50=99,0.8"_rates;

// The last letter that applies gives the factor.
inline constexpr LetterRateTable OCCUPATION_FACTORS =
    "P,1.25,V,1.4,F,1.25,T,1.25,W,1.4,B,1.25,X,1.5,U,1.15,Z,1.5,Y,1.5"_letter_rates;

// Declined for any driver, in the areas from D to Q.
inline constexpr std::string_view OCCUPATION_DECLINED_FROM_AREA_D = "U03";

// A car worth 8000 is charged 80 pounds. One worth 3000 would come to 30 and is raised to the
// least charge of 50.
inline constexpr double CAR_VALUE_PER_NO_GARAGE_POUND = 100;
inline constexpr double LEAST_NO_GARAGE_CHARGE = 50;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.15;
inline constexpr double PROTECTED_BONUS_EXCESS = 50;
inline constexpr double NOVICE_EXCESS = 100;

// LINK LOVES LADY.

inline constexpr PoundsByCover LADY_BASE_PREMIUMS{518, 242, 206};
inline constexpr double LADY_SCHEME_FACTOR = 0.925;
inline constexpr double LADY_ADDITIONAL_DRIVER_SHARE = 0.1;
inline constexpr LetterRateTable LADY_OCCUPATION_FACTORS =
    "J,0.95,P,1.25,V,1.4,T,1.25,W,1.4,X,1.5,U,1.15,Z,1.5"_letter_rates;
inline constexpr double LADY_FIRE_THEFT_EXCESS = 100;
inline constexpr YoungDriverScale LADY_YOUNG_DRIVER_EXCESSES{"0=18,250,19=20,200,21=24,150"_rates,
                                                             100};
inline constexpr CodeList LADY_REFERRED_POSTCODES = "CF,LD,NP,SA"_codes;

// Claims and convictions.

inline constexpr int LARGEST_CLAIM = 3000;
inline constexpr int LARGEST_SMALL_CLAIM = 1000;

// By the age of the driver who claimed.
struct ClaimPoints {
    RateTable small;
    RateTable large;
    RateTable small_at_fault;
    RateTable large_at_fault;
};

inline constexpr ClaimPoints FIRST_CLAIM_POINTS{
    .small = "17=21,2,22=70,0"_rates,
    .large = "17=21,3,22=70,1"_rates,
    .small_at_fault = "17=21,5,22=70,2"_rates,
    .large_at_fault = "17=21,8,22=30,6,31=70,4"_rates,
};
// A later claim scores more than a first one of the same kind: at 25, a large claim at fault
// scores 8 here against 6 in the first table.
inline constexpr ClaimPoints LATER_CLAIM_POINTS{
    .small = "0=99,2"_rates,
    .large = "17=21,4,22=30,3,31=70,2"_rates,
    .small_at_fault = "17=21,7,22=30,4,31=70,3"_rates,
    .large_at_fault = "17=21,12,22=30,8,31=70,5"_rates,
};

// Each prefix here also has its row in CONVICTION_POINTS. Keep the two lists in step when adding a
// code.
inline constexpr CodeList LINK_OFFENCE_PREFIXES = "PL,LC,SP,MS,CU,IN,PC,CD,TS,AC,MW"_codes;
inline constexpr CodeList REFERRED_OFFENCES = "MS4,MS5,MS6,MS7,MS8"_codes;

// A learner scores for these offences alone, however old they are.
inline constexpr CodeList LEARNER_OFFENCES = "PL,LC"_codes;
inline constexpr int LEARNER_OFFENCE_POINTS = 5;

struct ConvictionPoints {
    CodeList offences;
    int within_24_months;
    int within_36_months;
};

// An IN offence within 24 months scores 12, which by itself loads 30 percent under three years of
// bonus and 20 percent from three years.
inline constexpr ConvictionPoints CONVICTION_POINTS[] = {
    {"PL,LC,SP,MS"_codes, 2, 1},
    {"CU,PC"_codes, 5, 4},
    {"IN"_codes, 12, 11},
    {"CD,TS,AC,MW"_codes, 6, 4},
};

// In percent, by points.
inline constexpr RateTable LOADINGS_UNDER_3_YEARS_NCD =
    "5=8,20,9=12,30,13=16,50,17=19,75,20=22,100"_rates;
// The zero entry keeps 5 to 8 points inside the table without a loading, where the scale for a
// shorter bonus charges 20 percent.
inline constexpr RateTable LOADINGS_FROM_3_YEARS_NCD =
    "5=8,0,9=12,20,13=16,30,17=19,50,20=22,75"_rates;

}  // namespace link_motor
