/*
 * Holds the amounts, factor tables and offence lists that west_yorkshire.cpp prices with. Each
 * table is a string of key and rate pairs, where a key is one number or an inclusive range such as
 * 6=10. The bases are multiplied by factors, while the loads near the end are shares that are
 * added together first.
 */
#pragma once

#include "rating/kit.hpp"

namespace west_yorkshire {

inline constexpr double COMPREHENSIVE_BASE = 1245.20;
inline constexpr double FIRE_THEFT_BASE = 429.00;
inline constexpr double THIRD_PARTY_BASE = 286.00;

inline constexpr RateTable AREA_FACTORS = "0,.68,1,.8,2,.9,3,1.0,4,1.3,5,1.4,6,1.5"_rates;

// Comprehensive has its own set and the other covers share one. Keys are the car's age, its group
// after any left-hand drive increase, and the rating age. A car aged 7 takes 0.9 on comprehensive
// and 1.0 otherwise.
struct CoverFactors {
    RateTable car_age;
    RateTable group;
    RateTable driver_age;
};

inline constexpr CoverFactors COMPREHENSIVE_FACTORS{
    "0=5,1.1,6=10,0.9,11=30,.8"_rates,
    "1,.95,2,1.0,3,1.08,4,1.17,5,1.29,6,1.41,7,1.59,8,1.77,9,1.94,10,2.12,11,2.27,12,2.43"_rates,
    "21=22,2.1,23=24,1.7,25=27,1.45,28=30,1.25,31=35,1.1,36=45,1.0,46=55,.85,56=75,.8"_rates};
inline constexpr CoverFactors OTHER_COVER_FACTORS{
    "0=5,1.1,6=10,1.0,11=30,.85"_rates,
    "1,.95,2,1.0,3,1.05,4,1.10,5,1.15,6,1.30,7,1.40,8,1.50,9,1.70,10,1.90,11,2.00,12,2.2"_rates,
    "21=22,2.1,23=24,1.7,25=27,1.45,28=30,1.25,31=35,1.1,36=45,1.0,46=55,.9,56=75,.85"_rates};

inline constexpr int LEFT_HAND_DRIVE_GROUPS = 2;
// Falls in the 28=30 band, so the driver-age factor is 1.25 on every cover.
inline constexpr int FIRMS_VEHICLE_RATING_AGE = 28;
inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.8;
inline constexpr double CLASS_2_LOADING = 25;
inline constexpr double CLASS_3_LOADING = 50;

// The most that company-car years can earn, by the months since the latest claim.
inline constexpr RateTable COMPANY_CAR_NCD_CAPS =
    "0=11,0,12=23,30,24=35,40,36=47,50,48=99,60"_rates;
inline constexpr double INTRO_NCD = 30;

// Of the premium before its no-claims discount.
inline constexpr double PROTECTED_BONUS_SHARE = 0.45;

// The disabilities that are accepted, and their factors.
inline constexpr RateTable DISABILITY_FACTORS =
    "2,1.5,16,1.25,20,1.0,22,1.0,23,1.25,24,1.25,26,1.25,36,1.5,44,1.5,46,1.25,74,1.25"_rates;

inline constexpr double HIGH_GROUP_EXCESS = 50;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{200, 100, 100};

// Claims and convictions. Loads are shares of the premium, by the number of incidents.

inline constexpr double HIGHEST_LOAD = 1.0;
// A claim of exactly 2500 counts as large.
inline constexpr int LARGE_CLAIM = 2500;
inline constexpr RateTable LARGE_CLAIM_LOADS = "1,.25,2,.75"_rates;
// One small claim costs nothing, but its entry of 0.0 keeps the count in the table.
inline constexpr RateTable SMALL_CLAIM_LOADS = "1,0.0,2,.25,3,.75"_rates;

inline constexpr CodeList REFERRED_OFFENCES = "DR,DD,XX,TT,UT,BA,CD4,CD5,CD6,CD7"_codes;
// MS5 also begins with MS, a minor prefix, so the code that counts minors has to leave out majors.
inline constexpr CodeList MAJOR_OFFENCES = "MS5,AC,CD,IN"_codes;
inline constexpr CodeList MINOR_OFFENCES = "CU,MW,LC,PL,MS,TS,SP,PC"_codes;
inline constexpr RateTable RECENT_MAJOR_LOADS = "1,.25,2,.75"_rates;
inline constexpr RateTable OLDER_MAJOR_LOADS = "2,.25"_rates;
inline constexpr RateTable RECENT_MINOR_LOADS = "2,.25,3,.5"_rates;
inline constexpr RateTable OLDER_MINOR_LOADS = "3,.25"_rates;

}  // namespace west_yorkshire
