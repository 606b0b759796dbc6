/*
 * Sets out the figures for rating a risk on points, all of them compile-time constants with no
 * logic. One half scores the drivers, by age, disability, occupation and offences; the other
 * scores the car, by group, year, area and use. A separate set gives the excesses in money. In the
 * text tables a key or a range of keys is followed by its figure, so "17=18,53" gives 53 at 17 and
 * at 18.
 */
#pragma once

#include "rating/points_plan.hpp"

namespace cloverleaf {

inline constexpr double COMPREHENSIVE_BASE = 52.76;
inline constexpr double FIRE_THEFT_BASE = 28.97;
inline constexpr double THIRD_PARTY_BASE = 22.01;
inline constexpr double FINAL_MULTIPLIER = 4.0;
inline constexpr double MINIMUM_PREMIUM = 100;

// Points for each driver.

inline constexpr RateTable CLOVERLEAF_AGE_POINTS_FEMALE =
    "17=18,53,19,39,20,34,21,31,22,28,23=24,25,25=26,21,27,20,28=32,16,33=41,14,"
    "42=47,13,48=49,12,50=53,10,54,9,55=56,8,57=58,7,59,6,60=74,5"_rates;
// From 36 upwards these figures equal the female ones; below that they are the same or higher. As
// in the other two age tables, the rows run from 17 to 74 without a gap and there is none outside
// those ages.
inline constexpr RateTable CLOVERLEAF_AGE_POINTS_MARRIED_MALE =
    "17=18,56,19,44,20,38,21,34,22,32,23=24,30,25=26,23,27,23,28,20,29,20,30=32,17,"
    "33=35,15,36=39,14,40=41,14,42=47,13,48=49,12,50=53,10,54,9,55=56,8,57=58,7,59,6,"
    "60=74,5"_rates;
// At no age lower than the married figure: 60 against 56 at 17, level at 20, and level again from
// 59.
inline constexpr RateTable CLOVERLEAF_AGE_POINTS_SINGLE_MALE =
    "17=18,60,19,45,20,38,21,36,22,34,23=24,32,25=26,28,27,28,28,24,29,22,30=32,19,"
    "33=35,17,36=39,16,40=41,15,42=47,14,48=49,12,50=53,11,54,10,55=56,9,57=58,8,59,6,"
    "60=74,5"_rates;

inline constexpr int NEWCOMER_POINTS = 12;
inline constexpr int NOVICE_POINTS = 6;

// By car group.
inline constexpr RateTable UNDER_25_GROUP_POINTS = "7=8,4,9=14,8,15=20,12"_rates;
inline constexpr RateTable UNDER_30_GROUP_POINTS = "7,4,9=20,4"_rates;

// By the letters of the occupation class, which add up.
inline constexpr LetterRateTable OCCUPATION_POINTS = "V,6,X,10,Y,14,Z,12"_letter_rates;
// A class holding both T and W scores 2 + 6 = 8.
inline constexpr LetterRateTable UNDER_25_OCCUPATION_POINTS = "T,2,W,6"_letter_rates;

// Not declined at once; some of them are declined on a closer look.
inline constexpr NumberList CLOVERLEAF_ACCEPTED_DISABILITIES =
    "2,6,14,16,20,22,23,24,26,36,44,46,72,74"_numbers;
inline constexpr NumberList DECLINED_ON_REVIEW = "26"_numbers;
// DISABILITY_POINTS starts codes 2 and 36 at one year, so a driver in the first year has no row
// there. Change the two together.
inline constexpr NumberList DECLINED_IN_FIRST_YEAR = "2,36"_numbers;
// Codes 23 and 24 also have rows in DISABILITY_POINTS; 20 and 22 have none.
inline constexpr NumberList CLOVERLEAF_ENDORSED_DISABILITIES = "20,22,23,24"_numbers;

// The points of a disability, by the years for which the driver has had it.
struct DisabilityPoints {
    NumberList codes;
    RateTable by_years;
};

// A range of years ending in 99 is open-ended in effect. Code 6 scores 8 for the first years, up
// to 2, and 4 from 3 onwards, while codes 44, 46, 72 and 74 have no row after 2 years.
inline constexpr DisabilityPoints DISABILITY_POINTS[] = {
    {"44,46,72,74"_numbers, "0,8,1=2,4"_rates},
    {"23"_numbers, "0=99,8"_rates},
    {"24"_numbers, "0=99,14"_rates},
    {"16"_numbers, "0,6"_rates},
    {"2,36"_numbers, "1=4,6"_rates},
    {"6"_numbers, "0=2,8,3=99,4"_rates},
};

// Three characters, where the offence lists below have full codes of four.
inline constexpr CodeList REFERRED_OFFENCES = "DD1,DD2,DD4,DD5"_codes;
inline constexpr CodeList CLOVERLEAF_OFFENCES_SERIOUS =
    "AC10,BA10,BA20,BA30,CD40,CD50,CD60,CD70,DD30,DD40,DD60,DD70,DD80,IN10,MS50,DR10,"
    "DR20,DR30,DR40,DR50,DR60,DR70,DR80,DR90,LC30,LC50,MS90,UT50,NE99,XX99"_codes;
inline constexpr CodeList CLOVERLEAF_OFFENCES_8 =
    "LC10,LC20,LC40,MS40,MS60,CD10,CD20,CD30,MS70,MS80"_codes;
inline constexpr CodeList CLOVERLEAF_OFFENCES_6 =
    "AC20,AC30,CU10,CU20,CU30,CU40,CU50,CU60,MW10,PC10,PC20,PC30,PL10,PL20,PL30,TS10,"
    "TS20,TS50,TS60,TS70,TS30,TS40"_codes;
inline constexpr CodeList CLOVERLEAF_OFFENCES_5 = "MS10,MS20,MS30,PL40,PL50"_codes;

struct OffenceClass {
    CodeList offences;
    int recent_points;  // within three years
    // Zero means that the offence scores nothing once it is more than three years old.
    int older_points;   // within five
};

// The serious class is the one that still scores after three years: 13 points while recent, then
// 8.
inline constexpr OffenceClass OFFENCE_CLASSES[] = {
    {CLOVERLEAF_OFFENCES_SERIOUS, 13, 8},
    {CLOVERLEAF_OFFENCES_8, 8, 0},
    {CLOVERLEAF_OFFENCES_6, 6, 0},
    {CLOVERLEAF_OFFENCES_5, 5, 0},
};
inline constexpr int OLD_TAKING_OFFENCE_POINTS = 13;
inline constexpr int REPEATED_SPEEDING_POINTS = 5;

// Points for the car and its use.

// Area K is the first.
inline constexpr int AREAS_BEFORE_K = 10;

inline constexpr points_plan::CarPoints<RateTable> CLOVERLEAF_CAR_POINTS_COMPREHENSIVE{
    .group = "1=2,0,3=4,4,5=6,9,7=8,15,9=10,21,11=12,29,13=14,32,15=16,37,17=18,43,19=20,51"_rates,
    .car_year = "60=81,0,82,1,83,2,84,3,85,5,86,7,87,8,88,11,89,12,90,13,91,14,92=94,18"_rates,
    .area = "1,0,2,1,3,2,4,3,5,4,6,6,7,9,8,10,9,12,10,14,11,16,12,18,13,20,14,22,15,24"_rates,
};
// Areas 1 to 11 score the same as under comprehensive cover; from 12 the figures are lower, 17
// against 18. The newest cars differ more, 11 points against 18.
inline constexpr points_plan::CarPoints<RateTable> CLOVERLEAF_CAR_POINTS_OTHER{
    .group = "1=2,0,3=4,5,5=6,10,7=8,13,9=10,17,11=12,22,13=14,25,15=16,31,17=18,36,19=20,41"_rates,
    .car_year = "60=81,0,82,2,83,4,84=86,5,87,6,88,7,89,8,90,9,91,10,92=94,11"_rates,
    .area = "1,0,2,1,3,2,4,3,5,4,6,6,7,9,8,10,9,12,10,14,11,16,12,17,13,19,14,20,15,22"_rates,
};

inline constexpr int LETTER_L_POINTS = 2;
inline constexpr int LETTER_C_POINTS = 5;
inline constexpr int CLASS_2_POINTS = 6;
inline constexpr int CLASS_3_POINTS = 10;
inline constexpr int LEFT_HAND_DRIVE_POINTS = 2;
// A car worth 22,000 is 2,000 above this and gets 2 points.
inline constexpr int HIGH_VALUE = 20'000;  // a point for each 1,000 above it

// Excesses, which add up.

inline constexpr double LETTER_X_EXCESS = 25;
// With the other excesses, a group 15 car worth 18,000 whose group has the letter X would bear 100
// + 50 + 25 = 175.
inline constexpr RateTable CLOVERLEAF_GROUP_EXCESS =
    "1=10,0,11=14,50,15=16,100,17=18,150,19=20,200"_rates;
// Starts at 16,001, below HIGH_VALUE, so a car worth 18,000 bears an excess of 50 without scoring
// points for its value.
inline constexpr RateTable VALUE_EXCESS = "16001=20000,50,20001=25000,100"_rates;
// Rises by 50 for every ten points: 13 points fall in the band 10 to 19 and give 50. The rows end
// at 79.
inline constexpr RateTable CLOVERLEAF_INCIDENT_POINTS_EXCESS =
    "0=9,0,10=19,50,20=29,100,30=39,150,40=49,200,50=59,250,60=69,300,70=79,350"_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 100};

}  // namespace cloverleaf
