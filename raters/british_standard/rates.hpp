#pragma once

#include "rating/kit.hpp"

namespace british_standard {

struct CoverRates {
    double base_premium;
    LetterRateTable area;
    RateTable group;
    RateTable age;  // of the main driver
    RateTable car_age;
};

inline constexpr CoverRates COMPREHENSIVE_RATES{
    .base_premium = 914.0,
    .area = "A,.875,B,.925,C,1.0,D,1.075,E,1.130,F,1.175,G,1.29,H,1.4,J,1.66,K,1.78"_letter_rates,
    .group =
        "1,.834,2,.853,3,.926,4,1.0,5,1.100,6,1.220,7,1.320,8,1.395,9,1.508,10,1.621,11,1.780,"
        "12,1.940,13,2.206,14,2.367,15,2.544,16,2.722,17,2.840,18,3.077"_rates,
    .age =
        "17=20,1.0,21,1.65,22=23,1.55,24,1.42,25=26,1.30,27=29,1.27,30=34,1.05,35=39,.95,"
        "40=49,.925,50=54,.9,55=59,.875,60=64,.85,65=69,.9"_rates,
    .car_age = "0,1.0,1=2,.95,3=4,.9,5=6,.825,7=8,.70,9=10,.65,11=99,.60"_rates,
};

inline constexpr CoverRates OTHER_COVER_RATES{
    .base_premium = 372.0,
    .area = "A,.880,B,.920,C,1.0,D,1.150,E,1.225,F,1.300,G,1.45,H,1.6,J,1.80,K,2.10"_letter_rates,
    .group =
        "1,.910,2,.935,3,.968,4,1.0,5,1.045,6,1.097,7,1.240,8,1.321,9,1.427,10,1.508,11,1.670,"
        "12,1.775,13,1.95,14,2.125,15,2.286,16,2.445,17,2.551,18,2.764"_rates,
    .age =
        "17,2.9,18,2.55,19,2.2,20,1.85,21,1.65,22=23,1.55,24,1.42,25=26,1.30,27=29,1.27,"
        "30=34,1.05,35=39,.95,40=49,.925,50=54,.9,55=59,.875,60=64,.85,65=69,.9"_rates,
    .car_age = "0=4,1.0,5=6,.90,7=8,.85,9=10,.80,11=99,.75"_rates,
};

// Fire and theft, by area: pounds for a car of low value, else a percentage of the value.
inline constexpr int LOW_VALUE = 1000;
inline constexpr RateTable FIRE_THEFT_POUNDS = "1,30.0,2=6,50.0,7=11,70.0"_rates;
inline constexpr RateTable FIRE_THEFT_PERCENTS = "1,3,2=6,5,7=999,7"_rates;

inline constexpr int INCLUDED_VALUE = 10'000;
inline constexpr double EXTRA_VALUE_PERCENT = 1;

inline constexpr double OCCUPATION_FACTOR = 0.85;
inline constexpr CodeList OCCUPATIONS_REFERRED_UNDER_25 = "A09,M09"_codes;  // for any driver
inline constexpr double SOCIAL_USE_FACTOR = 0.975;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.5;

// By the main driver's age.
inline constexpr RateTable LADY_DRIVER_FACTORS = "0=20,.75,21=29,.9"_rates;
inline constexpr RateTable INSURED_ONLY_FACTORS = "17=24,1.0,25=39,.75,40=69,.7"_rates;
inline constexpr RateTable TWO_DRIVERS_FACTORS = "17=24,1.0,25=39,.85,40=69,.8"_rates;

inline constexpr double NO_DRIVER_UNDER_30_FACTOR = 0.9;
inline constexpr double NO_DRIVER_UNDER_25_FACTOR = 0.95;
inline constexpr double DRIVER_UNDER_21_FACTOR = 1.25;
inline constexpr double DRIVER_UNDER_25_FACTOR = 1.125;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.15;

inline constexpr LetterRateTable COMPREHENSIVE_LETTER_EXCESSES =
    "P,50,Q,100,R,150,S,100,T,250"_letter_rates;
inline constexpr LetterRateTable OTHER_COVER_LETTER_EXCESSES = "S,100,T,250"_letter_rates;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 100, .code = BD_VOL_XS_MAX_100},
    {.from = 150, .excess = 150, .percent = 15, .cap = 150},
    {.from = 250, .excess = 250, .percent = 17.5, .cap = 250},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .replaces_excess = true};

inline constexpr double OFFICE_DISCOUNT_FACTOR = 0.9;
inline constexpr double BROKER_GROUP_FACTOR = 0.9;
inline constexpr double TRACKER_FACTOR = 0.95;
inline constexpr double NO_GARAGE_FACTOR = 1.1;

inline constexpr double INTRO_NCD = 30;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

inline constexpr double WINDSCREEN_CHARGE = 25;

// For doing without the fire and theft excess.
inline constexpr double EXCESS_WAIVER_CHARGE = 8;
inline constexpr double HIGH_AREA_EXCESS_WAIVER_CHARGE = 12;

inline constexpr YoungDriverScale YOUNG_DRIVER_EXCESSES{"21=22,200,23=24,125"_rates, 75};

// Claims and convictions score points by their age in months. A point is a loading of 1 %.

inline constexpr RateTable CLAIM_POINTS = "0=24,20,25=36,15"_rates;
inline constexpr RateTable SERIOUS_POINTS = "0=24,80,25=36,60,37=48,40,49=60,20"_rates;
inline constexpr RateTable MODERATE_POINTS = "0=24,40,25=36,30,37=48,20,49=60,15"_rates;
inline constexpr RateTable MINOR_POINTS = "-9999=23,10,24=47,5"_rates;  // also if dated ahead

inline constexpr CodeList REFERRED_OFFENCES = "UT,NE,DR8,DR9"_codes;
inline constexpr CodeList SERIOUS_OFFENCES = "DR,DD,BA,XX,MS5,LC3,LC4,LC5,AC1"_codes;
inline constexpr CodeList MODERATE_OFFENCES = "CD,IN"_codes;

inline constexpr int MOST_POINTS = 130;
inline constexpr RateTable POINTS_EXCESSES = "20,50,30,50,31=130,100"_rates;

}  // namespace british_standard
