/*
 * Holds one scheme's rating figures as compile-time constants, with a CoverRates set for
 * comprehensive cover and another for fire and theft. The tables are strings of key and value
 * pairs, where a key is one number or an inclusive range such as 25=29.
 */
#pragma once

#include "rating/kit.hpp"

namespace fgi {

struct CoverRates {
    double base_amount;
    RateTable age_factors;
    RateTable area_factors;
    RateTable group_factors;
    double protected_share;  // of the premium before NCD
    int highest_plain_value;
    double high_value_factor;
};

// Age 28 falls in 25=29 and reads 1.32. Ages under 21 and over 69 have no entry, so a caller has
// to deal with a failed lookup.
inline constexpr CoverRates COMPREHENSIVE_RATES{
    .base_amount = 500,
    .age_factors = "21=22,1.855,23=24,1.66,25=29,1.32,30=34,1.148,35=49,1.0,50=69,.875"_rates,
    .area_factors = "1,1,2,1.12,3,1.30,4,1.45,5,1.65,6,1.775,7,1.875,8,2.0"_rates,
    .group_factors = "1,1,2,1.155,3,1.375,4,1.67,5,1.975,6,2.40,7,2.9,8,3.6"_rates,
    .protected_share = 0.475,
    .highest_plain_value = 15'000,
    .high_value_factor = 1.1};

inline constexpr CoverRates FIRE_THEFT_RATES{
    .base_amount = 290,
    .age_factors = "21=22,1.855,23=24,1.65,25=29,1.29,30=34,1.08,35=49,1.0,50=69,.925"_rates,
    .area_factors = "1,1.02,2,1.1,3,1.30,4,1.50,5,1.675,6,1.8,7,1.95,8,2.1"_rates,
    .group_factors = "1,1,2,1.04,3,1.175,4,1.375,5,1.75,6,2.25,7,2.75,8,3.25"_rates,
    .protected_share = 0.45,
    .highest_plain_value = 3000,
    .high_value_factor = 1.2};

inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.85;
inline constexpr double TWO_DRIVERS_FACTOR = 0.9075;

// Zero years has no entry, and the top rate of 60 runs from four years to nine.
inline constexpr RateTable FGI_NCD_SCALE = "1,30,2,40,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD = 25;
inline constexpr double TWO_COMPANY_CAR_YEARS_NCD = 40;
inline constexpr double THREE_COMPANY_CAR_YEARS_NCD = 50;

inline constexpr RateTable FGI_CAR_AGE_FACTORS = "3=5,.85,6=30,.75"_rates;
inline constexpr double FIRE_THEFT_OLD_CAR_FACTOR = 0.95;
inline constexpr LetterRateTable CLASS_OF_USE_FACTORS = "S,.95,2,1.2,3,1.5"_letter_rates;
inline constexpr double OCCUPATION_FACTOR = 1.2;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;

// F.G.I. takes a voluntary excess as a factor, not as a band of the kit's percentages.
struct ExcessFactor {
    int pounds;
    double factor;
};

// Highest first.
inline constexpr ExcessFactor VOLUNTARY_EXCESSES[] = {{150, 0.875}, {75, 0.925}};
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "A,50,B,75,C,100"_letter_rates;
inline constexpr YoungDriverExcesses EXPERIENCED_DRIVER_EXCESSES{200, 75, 0};
inline constexpr YoungDriverExcesses NEW_DRIVER_EXCESSES{200, 125, 50};

inline constexpr int LARGEST_CLAIM = 2000;
// The MS offences are split one by one between this list and the next: MS5 and MS9 stand here,
// MS4, MS6, MS7 and MS8 there.
inline constexpr CodeList ALWAYS_REFERRED_OFFENCES =
    "DD,DR,UT,BA,CD4,CD5,CD6,CD7,CD8,CD9,LS3,LS4,LS5,MS9,NE9,MS5"_codes;
inline constexpr CodeList OFFENCES_REFERRED_FOR_5_YEARS = "AC,IN,LC,XX,TT,MS8,MS4,MS6,MS7"_codes;

}  // namespace fgi
