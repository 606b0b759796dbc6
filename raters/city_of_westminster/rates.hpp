#pragma once

#include "rating/points_plan.hpp"

namespace city_of_westminster {

inline constexpr double COMPREHENSIVE_BASE = by_rate_set(117.27, 126.78);
inline constexpr double FIRE_THEFT_BASE = by_rate_set(66.69, 70.2);
inline constexpr double THIRD_PARTY_BASE = by_rate_set(62.86, 66.17);
inline constexpr double MINIMUM_PREMIUM = 80;
inline constexpr double PROTECTED_SHARE = 0.46;  // of the premium before NCD

// Points for each driver.

struct AgePoints {
    RateTable married_male;
    RateTable female;
    RateTable others;
};

inline constexpr AgePoints WESTMINSTER_AGE_POINTS_COMPREHENSIVE{
    .married_male =
        "21,50,22,48,23=24,46,25=26,39,27,37,28,37,29,36,30,34,31=34,33,35=36,32,37=39,30,"
        "40=41,29,42,28,43=48,27,49,26,50=51,25,52=53,24,54=55,23,56,22,57=59,21,60=61,20,"
        "62=63,19,64=68,20,69=74,21"_rates,
    .female =
        "21,47,22,44,23=24,41,25=26,37,27,34,28=29,32,30,31,31=34,30,35=40,28,41=42,29,"
        "43,28,44,27,45=50,25,51,23,52=55,22,56=58,20,59=61,19,62=63,18,64=66,19,67,20,"
        "68=74,22"_rates,
    .others =
        "21=27,44,28,40,29,38,30=31,35,32=33,34,34,33,35=36,32,37=39,30,40=41,29,42=44,28,"
        "45=48,27,49,26,50=53,24,54=59,23,60=61,22,62=63,21,64=68,20,69=74,21"_rates,
};
inline constexpr AgePoints WESTMINSTER_AGE_POINTS_OTHER{
    .married_male =
        "21,50,22,48,23=24,46,25=26,39,27=28,36,29,35,30,33,31=34,32,35=36,31,37=39,29,"
        "40=42,28,43=48,26,49,25,50=51,24,52=53,23,54=57,22,58=59,23,60=63,22,64,23,"
        "65=69,24,70=74,26"_rates,
    .female =
        "21,47,22,44,23=24,41,25=26,37,27,34,28=29,32,30,31,31=34,30,35=40,28,41=42,29,"
        "43,28,44,27,45=50,25,51,23,52=55,22,56=58,20,59=61,19,62=63,18,64=66,19,67,20,"
        "68=71,21,72=74,22"_rates,
    .others =
        "21=27,44,28,40,29,38,30=31,35,32=33,34,34,33,35=36,32,37=39,30,40=41,29,42=44,28,"
        "45=48,27,49,26,50=52,24,53=59,23,60=63,22,64,23,65=69,24,70=74,26"_rates,
};

inline constexpr int NOVICE_POINTS = 6;
inline constexpr RateTable LICENCE_YEARS_POINTS = "1,4,2,2"_rates;

inline constexpr CodeList REFERRED_OFFENCES =
    "AC1,BA,DD,DR,TT,XX,IN,UT,NE,CD4,CD5,CD6,CD7,LC3,LC4,LC5,MS5,MS6,MS9"_codes;
inline constexpr int OLD_OFFENCE_POINTS = 2;

inline constexpr CodeList OCCUPATIONS_DECLINED_UNDER_25 = "S34,F13"_codes;
inline constexpr CodeList OCCUPATIONS_REFERRED_FOR_CLASS_1 = "E21,M31,MM9,M43"_codes;

// Points for the car and its use.

inline constexpr points_plan::CarPoints<> WESTMINSTER_CAR_POINTS_COMPREHENSIVE{
    .group = "1=2,0,3=4,5,5=6,9,7=8,15,9=10,20,11=12,27,13=14,34,15=16,43"_rates,
    .car_year = by_rate_set(
        "60=82,0,83,1,84,2,85,3,86,6,87,8,88,10,89,11,90,12,91,13,92,14,93=94,15"_rates,
        "60=81,0,82,1,83,2,84,3,85,6,86,8,87,10,88,11,89,12,90,13,91,14,92=94,15"_rates),
    .area = "K,0,L,1,M,2,N,3,O,4,P,6,Q,9,R,10,S,12,T,14,U,16,V,18,W,20,X,22,Y,24"_letter_rates,
};
inline constexpr points_plan::CarPoints<> WESTMINSTER_CAR_POINTS_OTHER{
    .group = "1=2,0,3=4,5,5=6,11,7=8,14,9=10,17,11=12,23,13=14,31,15=16,36"_rates,
    .car_year = by_rate_set(
        "60=82,0,83,0,84,3,85,4,86,6,87,9,88,10,89,13,90,15,91,17,92,17,93=94,17"_rates,
        "60=81,0,82,0,83,3,84,4,85,6,86,9,87,10,88,13,89,15,90,17,91,17,92=94,17"_rates),
    .area = "K,0,L,1,M,2,N,3,O,4,P,6,Q,9,R,10,S,12,T,14,U,16,V,18,W,19,X,20,Y,22"_letter_rates,
};
inline constexpr double UNLISTED_AREA_POINTS = 1;  // for an area that the tables lack

inline constexpr int LEFT_HAND_DRIVE_POINTS = 2;
inline constexpr int HIGH_VALUE = 20'000;  // a point for each 1,000 above it, to the nearest
inline constexpr int INSURED_OR_SPOUSE_POINTS = -3;
inline constexpr int TWO_DRIVERS_POINTS = -2;
inline constexpr int CLASS_2_POINTS = 7;
inline constexpr int CLASS_3_POINTS = 12;
inline constexpr int COMPREHENSIVE_GARAGE_POINTS = -4;
inline constexpr int OTHER_COVER_GARAGE_POINTS = -2;

// Excesses, which add up.

inline constexpr LetterRateTable GROUP_LETTER_EXCESS = "B,50,C,100"_letter_rates;
inline constexpr RateTable WESTMINSTER_GROUP_EXCESS = "1=10,0,11=14,50,15=16,100"_rates;
inline constexpr RateTable WESTMINSTER_INCIDENT_EXCESS = "0=9,0,10=19,50,20=29,100"_rates;
inline constexpr double HIGH_VALUE_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 100};

inline constexpr points_plan::ExcessDiscountPoints WESTMINSTER_EXCESS_DISCOUNT_POINTS{
    "1,2,2,4,3,7,4,9,5,10"_rates,  // no compulsory excess
    "1,0,2,2,3,4,4,5,5,6"_rates,   // 50
    "1,0,2,0,3,2,4,3,5,4"_rates,   // 100
    "1,0,2,0,3,0,4,1,5,2"_rates,   // 150
    "1,0,2,0,3,0,4,0,5,1"_rates,   // more
};

}  // namespace city_of_westminster
