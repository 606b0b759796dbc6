/*
 * Holds the rates, limits and factors behind the ROYAL schemes as compile-time constants. Most
 * tables are text in which a key, or a range such as 17=18, is followed by its rate, and the
 * raters look them up by age, group, area or car age. by_rate_set keeps a pair of figures where
 * the two rate sets differ. The CAR SHIELD 50 grid is worked out from three given rows, and its
 * areas are spaced by the AUTOSHIELD area factors, so a change to those factors also moves CAR
 * SHIELD 50 premiums.
 */
#pragma once

#include "rating/kit.hpp"

namespace royal {

// All three schemes.

// Areas 1 and 2 are divided, and the letter after the number then decides the rate.
struct SubArea {
    // Matched against the beginning of the area code, so no code here may begin with another one.
    std::string_view code;
    double motorshield_points;
    // The row serves both the AUTOSHIELD area factors and the CAR SHIELD 50 grid. Rows 1 to 4
    // belong to the divided areas; CAR_SHIELD_AREA_ROWS hands out 0 and 5 to 8.
    int shield_row;
};
inline constexpr SubArea SUB_AREAS[] = {{"1A", 6, 1}, {"1B", 18, 2}, {"2A", 24, 3}, {"2B", 29, 4}};

inline constexpr double ISLAND_B_FACTOR = 0.93;
inline constexpr double ISLAND_X_FACTOR = 0.875;
inline constexpr double NO_GARAGE_FACTOR = 1.05;
inline constexpr double TRACKER_FACTOR = 0.9;

// MOTORSHIELD. The premium is tenfold for every 200 points.

inline constexpr double PREMIUM_AT_NO_POINTS = 1.335;
// 400 points give 1.335 * 100 = 133.50, and 10 points more add about 12 per cent.
inline constexpr double POINTS_PER_TENFOLD = 200;

inline constexpr RateTable MOTORSHIELD_AGE_POINTS_COMPREHENSIVE =
    "17=18,628,19=22,611,23=24,573,25=29,546,30=39,529,40=47,525,48=52,520,53=57,513,"
    "58=62,508,63=67,500,68=73,500,74=80,509"_rates;
inline constexpr RateTable MOTORSHIELD_AGE_POINTS_TPFT =
    "17=18,579,19=22,560,23=24,543,25=29,516,30=39,495,40=47,491,48=52,488,53=57,483,"
    "58=62,478,63=67,470,68=73,470,74=80,480"_rates;
inline constexpr RateTable MOTORSHIELD_AGE_POINTS_THIRD_PARTY =
    "17=18,565,19=22,546,23=24,529,25=29,502,30=39,481,40=47,477,48=52,474,53=57,469,"
    "58=62,464,63=67,456,68=73,456,74=80,466"_rates;
inline constexpr RateTable MOTORSHIELD_GROUP_POINTS_COMPREHENSIVE =
    "1,0,2,4,3,12,4,18,5,27,6,29,7,35,8,39,9,46,10,51,11,61,12,66,13,72,14,82,15,85"_rates;
inline constexpr RateTable MOTORSHIELD_GROUP_POINTS_OTHER =
    "1,1,2,4,3,19,4,20,5,25,6,29,7,35,8,39,9,46,10,51,11,61,12,66,13,66,14,80,15,83"_rates;
inline constexpr RateTable MOTORSHIELD_AREA_POINTS = "1,0.0,3,37.0,4,39.0,5,41.0,6,51.0"_rates;

// Both may be charged on one risk, when the occupation calls for one class and the use asked for
// is the other.
struct UsePoints {
    double class_2;
    double class_3;
};
inline constexpr UsePoints COMPREHENSIVE_USE_POINTS{19, 35};
inline constexpr UsePoints OTHER_COVER_USE_POINTS{15, 28};

// These are taken off.
inline constexpr RateTable MOTORSHIELD_CAR_AGE_POINTS_COMPREHENSIVE =
    "0,0,1,1,2,3,3,6,4,15,5,18,6,21,7,27,8,38,9,41,10=12,44,13=20,48,21=99,0"_rates;
inline constexpr RateTable MOTORSHIELD_CAR_AGE_POINTS_OTHER =
    "0,0,1,1,2,3,3,6,4,15,5,18,6,21,7,27,8,30,9,33,10=12,36,13=20,40,21=99,0"_rates;
// The keys are characters, so 3=4 spans '3' and '4'. A restriction that is not listed takes
// nothing off.
inline constexpr LetterRateTable RESTRICTED_DRIVING_POINTS = "1,25,S,25,2,19,3=4,12"_letter_rates;
// The bands must stay in step with VOLUNTARY_EXCESSES: a request for 120 takes off 8 points here
// and makes the client bear 100 there.
inline constexpr RateTable VOLUNTARY_EXCESS_POINTS =
    "50=99,2,100=149,8,150=199,12,200=249,15,250=999,18"_rates;

// What the client bears, by the voluntary excess asked for.
inline constexpr RateTable VOLUNTARY_EXCESSES =
    "50=99,50,100=149,100,150=199,150,200=249,200,250=999,250"_rates;

// By the youngest driver's age.
inline constexpr RateTable ONE_CAR_YOUNG_DRIVER_FACTORS = "17=18,1.5,19=20,1.35,21=24,1.2"_rates;
inline constexpr RateTable OTHER_YOUNG_DRIVER_FACTORS = "17=18,2.0,19=20,1.75,21=24,1.4"_rates;

// MOTORSHIELD refuses groups above 15, so its high groups are 13 to 15.
inline constexpr int FIRST_HIGH_GROUP = 13;
inline constexpr double HIGH_GROUP_FACTOR = 1.19;
inline constexpr double HIGH_GROUP_OLDER_CLAIM_FACTOR = 1.16;
inline constexpr double HIGH_GROUP_EXCESS = 50;
inline constexpr double HIGH_GROUP_UNDER_30_EXCESS = 75;

// These replace NO_GARAGE_FACTOR in the marked areas and are not added to it.
inline constexpr double AREA_X_NO_GARAGE_FACTOR = 1.2;
inline constexpr double AREA_Z_COMPREHENSIVE_NO_GARAGE_FACTOR = 1.15;
inline constexpr double AREA_Z_FIRE_THEFT_NO_GARAGE_FACTOR = 1.25;

inline constexpr RateTable MOTORSHIELD_NCD_SCALE = "1,30,2,40,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD = 30;
inline constexpr double MOTORSHIELD_PROTECTED_FACTOR = 1.175;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 150, 150};

// A code covers whatever begins with it: DR takes in all DR offences, but AC1 leaves the other AC
// codes to the 0.25 class below.
inline constexpr CodeList REFERRED_OFFENCES =
    "DD,UT,XX,AC1,BA1,BA3,CD4,CD5,CD6,CD7,LC3,LC4,LC5,MS5,DR"_codes;

struct OffenceClass {
    CodeList offences;
    double loading;  // a fraction of the premium
};
// No code may begin like one in another class, or a single conviction would count twice and be
// referred. The class with loading 0 still matters, because its convictions count towards the
// limit of one.
inline constexpr OffenceClass OFFENCE_CLASSES[] = {
    {"PC,CU,MS1"_codes, 0.1},
    {"AC,BA,CD,TS,LC,IN,MS7,MS4,MS8,MS9"_codes, 0.25},
    {"PL,MW,MS2,MS3,MS6"_codes, 0},
};

// AUTOSHIELD and CAR SHIELD 50.

inline constexpr double SHIELD_NCD = 60;

// The area row, by area number. Any other area takes row 0.
inline constexpr RateTable CAR_SHIELD_AREA_ROWS = "1,0,3,5,4,6,5,7,6,8"_rates;

// AUTOSHIELD.

inline constexpr double AUTOSHIELD_BASE_AMOUNT = 76.74;
inline constexpr int AUTOSHIELD_YOUNGEST_DRIVER = by_rate_set(25, 30);
// The group table chosen for the same rate set must reach this group: the first runs to 19, the
// second to 16. The age table must likewise start at AUTOSHIELD_YOUNGEST_DRIVER.
inline constexpr int AUTOSHIELD_TOP_GROUP = by_rate_set(19, 16);
inline constexpr int AUTOSHIELD_OTHER_CLAIMS_ALLOWED = by_rate_set(1, 0);
// These rows come before any row found by area number, and lie beyond the 0 to 8 that CAR SHIELD
// 50 uses.
inline constexpr LetterRateTable AUTOSHIELD_LETTERED_AREA_ROWS = "A,9,B,10"_letter_rates;
inline constexpr RateTable AUTOSHIELD_AREA_FACTORS =
    "0,1.0,1,1.0779,2,1.2145,3,1.3007,4,1.3337,5,1.4771,6,1.5089,7,1.5407,8,1.6351,"
    "9,.79,10,.93"_rates;
inline constexpr RateTable AUTOSHIELD_GROUP_FACTORS = by_rate_set(
    "1,1.0,2,1.1922,3,1.3080,4,1.3953,5,1.4885,6,1.5603,7,1.6355,8,1.7143,9,1.8033,"
    "10,1.8971,11,2.2297,12,2.3714,13,2.4637,14,3.0291,15,3.1039,16,4.1851,17,4.4562,"
    "18,6.7466,19,7.3477"_rates,
    "1,1.0,2,1.1922,3,1.3080,4,1.3953,5,1.4885,6,1.5603,7,1.6355,8,1.7143,9,1.8033,"
    "10,1.8971,11,2.2297,12,2.3714,13,2.4637,14,3.0291,15,3.1039,16,3.2482"_rates);
inline constexpr RateTable AUTOSHIELD_CAR_AGE_FACTORS =
    "0=1,1.0,2,.9775,3,.9230,4,.8762,5,.8209,6,.7361,7,.6936,8,.6536,9,.5825,10,.5627,"
    "11=99,.5313"_rates;

// Both by the main driver's age; the second when someone under 30 is among two drivers.
inline constexpr RateTable AUTOSHIELD_AGE_FACTORS = by_rate_set(
    "25,1.996,26,1.821,27,1.749,28,1.854,29,1.8,30,1.445,31,1.4386,32,1.4326,33,1.4267,"
    "34,1.4208,35,1.4150,36,1.4092,37,1.4033,38,1.3857,39,1.3684,40,1.3512,41,1.3342,"
    "42,1.3175,43,1.3010,44,1.2787,45,1.2568,46,1.2353,47,1.2142,48,1.1934,49,1.1845"_rates,
    "30,1.4445,31,1.4386,32,1.4326,33,1.4267,34,1.4208,35,1.4150,36,1.4092,37,1.4033,"
    "38,1.3857,39,1.3684,40,1.3512,41,1.3342,42,1.3175,43,1.3010,44,1.2787,45,1.2568,"
    "46,1.2353,47,1.2142,48,1.1934,49,1.1845"_rates);
inline constexpr RateTable AUTOSHIELD_YOUNG_DRIVER_FACTORS =
    "25=39,1.05,40=47,1.1,48=49,1.15"_rates;

inline constexpr double AUTOSHIELD_CLASS_1_FACTOR = 1.05;
inline constexpr double AUTOSHIELD_PROTECTED_FACTOR = 1.175;
inline constexpr double AUTOSHIELD_EXCESS = 100;

// From the product of the factors to what the client pays.
constexpr double autoshield_gross_premium(double amount) {
    // The 32 is flat, and the division makes the sum before it nine tenths of the result. The base
    // amount alone gives (76.74 * 1.035 + 32) / 9 * 10, about 123.81.
    return (amount * 1.035 + 32) / 9 * 10;
}

// CAR SHIELD 50. Pounds by age band, area row (0 to 8) and car group.

inline constexpr RateTable CAR_SHIELD_AGE_BANDS = "50=52,4,53=57,3,58=62,2,63=67,1,68=73,0"_rates;

using AreaRow = GridRow<16, double>;
using BandGrid = GridRow<9, AreaRow>;

inline constexpr AreaRow BAND_4_ROW_0{135.78, 140.55, 154.11, 157.7,  170.94, 174.92,
                                      185.28, 205.51, 215.19, 230.59, 270.91, 297.05,
                                      321.98, 373.97, 396.12, 389.54};
inline constexpr AreaRow BAND_1_ROW_0{115.57, 119.63, 131.17, 134.22, 145.49, 148.88,
                                      157.7,  174.92, 183.16, 196.26, 230.59, 252.83,
                                      274.05, 318.3,  337.16, 331.55};
inline constexpr AreaRow BAND_4_ROW_8{235.96, 244.25, 267.81, 274.05, 297.05, 303.97,
                                      321.98, 357.13, 373.97, 400.71, 470.79, 516.22,
                                      559.54, 649.88, 688.38, 676.95};

// The areas are spaced as those of AUTOSHIELD.
inline constexpr auto AREA_PROFILE = [] {
    GridRow<9, double> factors;
    // The profile has nine entries, so the loop stops at row 8 and the lettered rows 9 and 10 stay
    // out.
    for (int row = 0; double& factor : factors)
        factor = rate_lookup(row++, AUTOSHIELD_AREA_FACTORS);
    return factors;
}();
// Rows 0 and 8 are given, and the area profile spaces the rows between them.
inline constexpr BandGrid BAND_4 =
    estimated_along(AREA_PROFILE, given(0, BAND_4_ROW_0), given(8, BAND_4_ROW_8));
// Only row 0 is given, so the other areas follow the spread of the first group's column in BAND_4.
inline constexpr BandGrid BAND_1 = estimated_along(column_of(BAND_4, 0), given(0, BAND_1_ROW_0));
// The index is the age band, 4 for the youngest drivers and 0 for the oldest. Bands 2 and 3 are
// spaced evenly between the given ones, and band 0 is set 0.15 of the way from band 1 towards band
// 4.
inline constexpr GridRow<5, BandGrid> CAR_SHIELD_GRID = estimated_evenly<5>(
    given(0, estimated_between(BAND_1, BAND_4, 0.15)), given(1, BAND_1), given(4, BAND_4));

inline constexpr int CAR_SHIELD_TOP_GROUP = 16;
// The given rows hold less for group 16 than for group 15, and this factor restores the order:
// 396.12 * 0.95 = 376.31, below 389.54.
inline constexpr double CAR_SHIELD_BELOW_TOP_GROUP_FACTOR = 0.95;
inline constexpr RateTable CAR_SHIELD_CAR_AGE_FACTORS =
    "2,.98,3,.9,4,.85,5,.82,6,.79,7,.76,8,.73,9=30,.7"_rates;
inline constexpr double CAR_SHIELD_PROTECTED_FACTOR = 1.125;
inline constexpr double CAR_SHIELD_EXCESS = 50;

}  // namespace royal
