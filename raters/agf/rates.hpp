/*
 * Holds the scheme's figures as compile-time constants: base premiums by cover, points for
 * drivers, car and use, and excesses. In a rate table a key, or an inclusive range of keys, stands
 * before its value, so "17=18,69,19,55" gives 69 at 17 or 18 and 55 at 19. A key outside the
 * ranges has no row.
 */
#pragma once

#include "rating/points_plan.hpp"

namespace agf {

inline constexpr double COMPREHENSIVE_BASE = 120.77;
inline constexpr double FIRE_THEFT_BASE = 65.57;
inline constexpr double THIRD_PARTY_BASE = 48.16;
inline constexpr double MINIMUM_PREMIUM = 100;
// A premium of 1,000 before NCD has a protected share of 460.
inline constexpr double PROTECTED_SHARE = 0.46;  // of the premium before NCD

// Points for each driver.

inline constexpr RateTable AGF_AGE_POINTS =
    "17=18,69,19,55,20,50,21,47,22,44,23=24,41,25=26,37,27,36,28,32,29,32,30=32,32,"
    "33=35,30,36=39,29,40=41,28,42=47,27,48=49,26,50=51,25,52=53,24,54,23,55=56,22,"
    "57=58,21,59,20,60=74,20"_rates;
// The three age tables cover 17 to 74. They differ most for the young: at 17 they give 69, 72 here
// and 76 for the next table. From 60 this one is a point below the others.
inline constexpr RateTable AGF_AGE_POINTS_MARRIED_MALE =
    "17=18,72,19,60,20,54,21,50,22,48,23=24,46,25=26,39,27,39,28,36,29,36,30=32,33,"
    "33=35,31,36=39,29,40=41,28,42=47,27,48=49,26,50=51,25,52=53,24,54,23,55=56,22,"
    "57=58,21,59,20,60=74,19"_rates;
inline constexpr RateTable AGF_AGE_POINTS_MALE =
    "17=18,76,19,61,20,54,21,52,22,50,23=24,48,25=26,44,27,44,28,40,29,38,30=32,35,"
    "33=35,33,36=39,32,40=41,29,42=47,28,48=49,26,50=51,26,52=53,25,54,24,55=56,23,"
    "57=58,22,59,20,60=74,20"_rates;
inline constexpr int NOVICE_POINTS = 6;
inline constexpr int OCCUPATION_POINTS = 6;

inline constexpr CodeList AGF_REFUSED_OFFENCES =
    "AC1,BA,DD,DR,TT,XX,IN,UT,NE,CD4,CD5,CD6,CD7,LC4,LC5,MS5,MS6,MS9"_codes;
inline constexpr CodeList REFUSED_AT_ANY_AGE = by_rate_set("DR"_codes, CodeList{});

// Points for the car and its use.

inline constexpr points_plan::CarPoints<> AGF_CAR_POINTS_COMPREHENSIVE{
    .group = "1=2,0,3=4,4,5=6,9,7=8,15,9=10,21,11=12,29,13=14,34,15=16,43"_rates,
    .car_year = "60=81,0,82,1,83,2,84,3,85,5,86,7,87,8,88,11,89,12,90,13,91,14,92=94,18"_rates,
    .area = "K,0,L,1,M,2,N,3,O,4,P,6,Q,9,R,10,S,12,T,14,U,16,V,18,W,20,X,22,Y,24"_letter_rates,
};
// For group 10, year 88 and area R these rows hold 17, 7 and 10 points, against 21, 11 and 10 in
// the comprehensive tables.
inline constexpr points_plan::CarPoints<> AGF_CAR_POINTS_OTHER{
    .group = "1=2,0,3=4,5,5=6,10,7=8,13,9=10,17,11=12,24,13=14,30,15=16,36"_rates,
    .car_year = "60=81,0,82,2,83,4,84=86,5,87,6,88,7,89,8,90,9,91,10,92=94,11"_rates,
    .area = "K,0,L,1,M,2,N,3,O,4,P,6,Q,9,R,10,S,12,T,14,U,16,V,17,W,19,X,20,Y,22"_letter_rates,
};
// One point more than area K and the same as area L.
inline constexpr double UNLISTED_AREA_POINTS = 1;  // for an area that the tables lack

inline constexpr int CLASS_2_POINTS = 6;
inline constexpr int CLASS_3_POINTS = 10;
inline constexpr int FEW_DRIVERS_POINTS = -1;
inline constexpr int GARAGE_POINTS = -1;
inline constexpr int LEFT_HAND_DRIVE_POINTS = 2;
inline constexpr int HIGH_VALUE = 20'000;  // a point for each 1,000 above it, or part of 1,000

// Excesses, which add up.

inline constexpr RateTable AGF_INCIDENT_EXCESS =
    "0=9,0,10=19,50,20=29,100,30=39,150,40=49,200,50=59,250"_rates;
inline constexpr RateTable GROUP_EXCESS = "11=14,50,15=16,100"_rates;
inline constexpr double HIGH_VALUE_EXCESS = 50;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 100};

// The points shrink as the compulsory excess grows: key 3 earns 8, 4, 2, 0 and 0 down the rows.
inline constexpr points_plan::ExcessDiscountPoints AGF_EXCESS_DISCOUNT_POINTS{
    "1,4,2,6,3,8,4,9,5,10"_rates,  // no compulsory excess
    "1,0,2,2,3,4,4,5,5,6"_rates,   // 50
    "1,0,2,0,3,2,4,3,5,4"_rates,   // 100
    "1,0,2,0,3,0,4,1,5,2"_rates,   // 150
    "1,0,2,0,3,0,4,0,5,1"_rates,   // more
};

}  // namespace agf
