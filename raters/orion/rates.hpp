/*
 * Holds the figures that both schemes are priced from, as compile-time constants: first the shared
 * ones, then ORION's, then START-UP's. Most tables are text that pairs a key, or a range of keys,
 * with a rate, so "19=20,2.34" gives 2.34 for 19 and 20. A gap in a table has meaning. Where the
 * code looks up an optional factor, a missing key leaves the premium alone, but where it requires
 * a rate, the tables must cover what the acceptance checks let through.
 */
#pragma once

#include "rating/kit.hpp"

namespace orion {

// Pairs the table for comprehensive cover with the one for the rest, so that one lookup can serve
// any cover. START-UP refuses third party only, which leaves its second tables to fire and theft.
struct CoverTables {
    RateTable comprehensive;
    RateTable other;
};

// Both schemes.

inline constexpr CoverTables AREA_FACTORS{
    "0,.92,1,1,2,1.07,3,1.13,4,1.21,5,1.27,6,1.37,7,1.44,8,1.59,9,1.82"_rates,
    "0,.92,1,1,2,1.07,3,1.13,4,1.21,5,1.27,6,1.45,7,1.56,8=9,1.86"_rates};

// The value included, the size of a unit and the pounds for each unit: 20 for each 1,000 above
// 15,000.
inline constexpr ValueCharge COMPREHENSIVE_VALUE_CHARGE{15'000, 1000, 20};
inline constexpr ValueCharge FIRE_THEFT_VALUE_CHARGE{3000, 1000, 20};
// Applied before the windscreen charge, so fire and theft cover with a windscreen costs at least
// 70.
inline constexpr double MINIMUM_PREMIUM = 50;
inline constexpr double WINDSCREEN_CHARGE = 20;

// Matched against the start of the occupation code, so an entry also catches longer codes that
// begin with it.
inline constexpr CodeList NO_CLASS_1_OCCUPATIONS = "E21,M31,MM9,M43"_codes;
inline constexpr CodeList NO_BUSINESS_USE_OCCUPATIONS = "N04,S34"_codes;

// clang-format off
inline constexpr OffencePoints OFFENCE_POINTS[] = {
    {12, "MS4,MS6,MS7,MS8"_codes},
    {10, "LC"_codes},
    {8, "AC2,AC3"_codes},
    {6, "PL,CD"_codes},
    {5, "CU1,CU2,CU4,MS1,MW1,PC2,SP"_codes},
    {4, "TS,CU3,CU6,MS3"_codes},
    {3, "CU5,MS2,PC1,PC3"_codes},
};
// clang-format on

// ORION.

inline constexpr double COMPREHENSIVE_BASE = 867;
inline constexpr double FIRE_THEFT_BASE = 598;
inline constexpr double THIRD_PARTY_BASE = 528;

// Group 8 is the level that the others are measured from. Acceptance lets groups up to 20 through,
// so raising that limit needs new rows in both tables.
inline constexpr CoverTables GROUP_FACTORS{
    "1,.60,2,.75,3,.79,4,.79,5,.84,6,.90,7,.94,8,1.0,9,1.04,10,1.17,11,1.24,12,1.33,13,1.39,"
    "14,1.54,15,1.65,16,1.75,17,2.00,18,2.50,19,3.58,20,3.93"_rates,
    "1,.68,2,.80,3,.82,4,.90,5,.90,6,.98,7,.98,8,1.0,9,1.13,10,1.26,11,1.36,12,1.47,13,1.62,"
    "14,1.77,15,2.03,16,2.30,17,2.77,18,3.25,19,3.58,20,3.93"_rates};

// By rating age.
inline constexpr CoverTables AGE_FACTORS{
    "17,2.730,18,2.730,19=20,2.34,21,1.56,22,1.48,23,1.42,24,1.39,25,1.39,26,1.37,27,1.31,28,1.29,"
    "29,1.20,30,1.18,31=34,1.10,35=49,1.0,50=55,.92,56=60,.85,61=69,.75,70=74,.8"_rates,
    "17,2.800,18,2.625,19=20,2.25,21,1.50,22,1.40,23,1.34,24,1.32,25,1.28,26,1.20,27,1.19,28,1.13,"
    "29,1.12,30,1.10,31=49,1.00,50=55,.95,56=60,.92,61=69,.85,70=74,.9"_rates};
// Comes on top of the age factor. On comprehensive cover a driver of 18 pays 2.73 * 1.75, about
// 4.78 times the group premium.
inline constexpr RateTable YOUNG_DRIVER_FACTORS = "17=18,1.75,19=20,1.5"_rates;
// The three discount sets start at 23 and end at 74. The code turns away younger drivers before
// the lookup, so a change to either end must be made there as well.
inline constexpr CoverTables INSURED_AND_SPOUSE_FACTORS{
    "23=30,.925,31=39,.875,40=60,.75,61=69,.80,70=74,.875"_rates,
    "23=30,.95,31=34,.925,35=39,.875,40=60,.75,61=69,.825,70=74,.875"_rates};
inline constexpr CoverTables MAN_ONLY_FACTORS{
    "23=30,.97,31=34,.95,35=39,.875,40=69,.8,70=74,.875"_rates,
    "23=30,.97,31=34,.95,35=39,.875,40=60,.8,61=74,.875"_rates};
inline constexpr CoverTables WOMAN_ONLY_FACTORS{
    "23=25,.925,26=30,.9,31=34,.925,35=39,.875,40=49,.8,50=60,.75,61=69,.8,70=74,.875"_rates,
    "23=30,.925,31=34,.875,35=39,.825,40=60,.75,61=74,.875"_rates};

// By year of make. Newer and older cars take no factor.
inline constexpr CoverTables YEAR_FACTORS{
    by_rate_set(
        "60=82,.56,83,.58,84,.60,85,.65,86,.70,87,.75,88,.81,89,.87,90,.91,91,.95"_rates,
        "60=81,.56,82,.57,83,.59,84,.62,85,.67,86,.73,87,.78,88,.85,89,.9,90,.95,91,.99"_rates),
    "60=82,.65,83=84,.7,85,.75,86,.8,87,.85,88,.9"_rates};

// By area.
inline constexpr CoverTables NO_GARAGE_FACTORS{"1=6,1.05,7=9,1.1"_rates, "1=5,1.15,6=9,1.25"_rates};

inline constexpr double BUSINESS_USE_FACTOR = 1.4;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double YOUNG_ADDITIONAL_DRIVER_FACTOR = 1.25;
inline constexpr double HIGH_RISK_ADDITIONAL_DRIVER_FACTOR = 1.5;
inline constexpr double TRACKER_FACTOR = 0.95;
// Multiplies a premium that has already had its no-claims discount, so 200 is quoted as 230.
inline constexpr double PROTECTED_BONUS_FACTOR = 1.15;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 30},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 60},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

// The last letter that the group code holds gives the excess.
inline constexpr LetterRateTable COMPREHENSIVE_LETTER_EXCESSES =
    "B,75,b,75,C,100,c,100,D,150,d,150,G,250,g,250"_letter_rates;
// These replace an excess from the comprehensive letters and do not add to it.
inline constexpr LetterRateTable ALL_COVERS_LETTER_EXCESSES =
    "H,100,h,100,J,150,j,150"_letter_rates;
inline constexpr double DISABILITY_EXCESS = 50;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// The only disabilities that are accepted, named for their terms.
inline constexpr int DISABILITY_WITH_CERTIFICATE = 20;
inline constexpr int DISABILITY_WITH_EXCESS = 44;
inline constexpr int DISABILITY_FOR_OWN_CAR_ONLY = 46;

// The only offences that the named-driver terms allow.
inline constexpr CodeList MINOR_OFFENCES = "CU,MW,PC,SP,TS,MS1,MS2,MS3"_codes;

// These come before OFFENCE_POINTS.
inline constexpr OffencePoints GRAVE_OFFENCE_POINTS[] = {
    {18, "AC1,BA2,LC3,MS9"_codes},
    {12, "LC4"_codes},
};
// Doubled for a driver under 21, which matters for a single claim: 6 points fall short of the
// first loading band, but 12 reach it.
inline constexpr int FAULT_OR_THEFT_CLAIM_POINTS = 6;
inline constexpr int NO_FAULT_CLAIM_POINTS = 2;

// By points.
inline constexpr RateTable POINTS_FACTORS = "10=15,1.25,16=20,1.5,21=25,1.75"_rates;
// Must cover the same points as POINTS_FACTORS, since it is read once a factor has been found
// there. The steps differ: the factor rises at 16 points, the excess not until 21.
inline constexpr RateTable POINTS_EXCESSES = "10=20,50,21=25,75"_rates;

// START-UP.

inline constexpr double START_UP_COMPREHENSIVE_BASE = 839;
inline constexpr double START_UP_FIRE_THEFT_BASE = 525;

// Stops at group 10 because START-UP refuses higher groups.
inline constexpr CoverTables START_UP_GROUP_FACTORS{
    "1,.60,2,.75,3,.79,4,.79,5,.84,6,.90,7,.94,8,1.0,9,1.08,10,1.18"_rates,
    "1,.68,2,.80,3,.82,4,.90,5,.90,6,.98,7,.98,8,1.0,9,1.13,10,1.26"_rates};
// Ends at 29, the oldest main driver that the scheme takes.
inline constexpr CoverTables START_UP_AGE_FACTORS{
    "17,2.46,18,2.02,19,1.67,20,1.57,21,1.38,22,1.31,23,1.23,24,1.20,25,1.13,26,1.12,27,1.07,"
    "28,1.05,29,.98"_rates,
    "17,2.73,18,2.35,19,1.98,20,1.68,21,1.47,22,1.37,23,1.27,24,1.25,25,1.21,26,1.14,27,1.13,"
    "28,1.07,29,1.06"_rates};
// Cars newer than the last row take no factor. That is from 91 for comprehensive cover but already
// from 86 for fire and theft.
inline constexpr CoverTables START_UP_YEAR_FACTORS{
    "60=82,.58,83,.60,84,.70,85,.75,86,.80,87,.85,88,.90,89,.95,90,.98"_rates,
    "60=81,.75,82,.8,83,.85,84,.9,85,.95"_rates};
// The lookup requires a row, so these ages have to span the same 17 to 29 as the age factors.
inline constexpr RateTable START_UP_LADY_FACTORS = "17=24,.85,25=29,.88"_rates;

// By the number of parents who drive.
inline constexpr RateTable START_UP_PARENT_FACTORS = "1,1.05,2=3,1.1"_rates;
inline constexpr double START_UP_SPOUSE_FACTOR = 0.95;
inline constexpr double START_UP_NO_GARAGE_FACTOR = 1.2;

// Both bands come to their caps at a premium of 600.
inline constexpr ExcessBand START_UP_VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 5, .cap = 30},
    {.from = 100, .excess = 100, .percent = 10, .cap = 60},
};
inline constexpr VoluntaryExcess START_UP_VOLUNTARY_EXCESS{.bands = START_UP_VOLUNTARY_EXCESS_BANDS,
                                                           .by_share = true};
inline constexpr double START_UP_LETTER_B_EXCESS = 75;
inline constexpr double START_UP_UNDER_25_EXCESS = 300;
inline constexpr double START_UP_EXCESS = 200;

// Matched by prefix and referred whatever the age of the conviction, before points are added up.
inline constexpr CodeList START_UP_REFERRED_OFFENCES = "BA,MS5,AC1,UT,XX,IN,DR,DD"_codes;
// A fault or theft claim of 749 scores the small claim's 5 points; one of 750 scores the usual 6.
inline constexpr int START_UP_LARGE_CLAIM = 750;
inline constexpr int START_UP_SMALL_CLAIM_POINTS = 5;
// One flat factor for all scores that are loaded, where ORION has three bands.
inline constexpr double START_UP_POINTS_FACTOR = 1.25;
inline constexpr double START_UP_POINTS_EXCESS = 50;

}  // namespace orion
