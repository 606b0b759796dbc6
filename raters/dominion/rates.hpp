/*
 * Supplies the figures and code lists that both schemes here are rated from, all fixed at compile
 * time. Most of it serves the factor scheme, whose cover picks one of two CoverRates sets; the
 * points scheme has a short block at the end. Tables are written as text of keys and rates, where
 * a key such as 17=18 takes in both ends.
 */
#pragma once

#include "rating/kit.hpp"

namespace dominion {

// The three covers start from different premiums, though the two that are not comprehensive share
// one set of factors.
inline constexpr double COMPREHENSIVE_BASE_PREMIUM = 608;
inline constexpr double FIRE_THEFT_BASE_PREMIUM = 362;
inline constexpr double THIRD_PARTY_BASE_PREMIUM = 246;

// What differs between comprehensive and the other covers, kept together so that one choice in
// cover_rates settles all of it.
struct CoverRates {
    LetterRateTable area_factors;
    RateTable group_factors;
    RateTable age_factors;
    double young_lady_factor;
    double driver_under_21_factor;
    double driver_under_25_factor;
};

// The ages run from 17 to 69, and 69 is also the oldest main driver that check_acceptance takes.
// Raising that limit needs a new row in both sets.
inline constexpr CoverRates COMPREHENSIVE_RATES{
    .area_factors = "S,.962,A,1.0906,B,1.2172,C,1.363,D,1.6246,E,1.6946"_letter_rates,
    .group_factors =
        "1,1.0,2,1.05,3,1.110,4,1.1873,5,1.31,6,1.4325,7,1.57,8,1.7135,9,1.86,"
        "10,2.0193,11,2.210,12,2.4105,13,2.630,14,2.8567,15,3.210,16,3.61,17,4.067,"
        "18,4.57,19,5.15,20,5.80"_rates,
    .age_factors =
        "17=18,3.140,19=20,2.721,21=22,2.250,23=24,1.763,25=26,1.375,27=29,1.075,"
        "30=34,0.961,35=39,.924,40=49,.742,50=59,.671,60=69,.638"_rates,
    .young_lady_factor = 0.725,
    .driver_under_21_factor = 1.5,
    .driver_under_25_factor = 1.25,
};

// Area S has no entry here and so takes the default of 1.0 in set_base_premium, against 0.962 on
// comprehensive cover.
inline constexpr CoverRates NON_COMPREHENSIVE_RATES{
    .area_factors = "A,1.0906,B,1.2172,C,1.363,D,1.6246,E,1.6946"_letter_rates,
    .group_factors =
        "1,1.0,2,1.03,3,1.065,4,1.1000,5,1.19,6,1.2700,7,1.36,8,1.4500,9,1.58,"
        "10,1.7100,11,1.815,12,1.9200,13,2.065,14,2.2100,15,2.365,16,2.53,17,2.730,"
        "18,2.95,19,3.19,20,3.44"_rates,
    .age_factors =
        "17=18,2.453,19=20,2.151,21=22,1.848,23=24,1.530,25=26,1.339,27=29,1.150,"
        "30=34,1.007,35=39,.924,40=49,.785,50=59,.710,60=69,.700"_rates,
    .young_lady_factor = 0.775,
    .driver_under_21_factor = 1.75,
    .driver_under_25_factor = 1.5,
};

inline constexpr int FIRMS_VEHICLE_RATING_AGE = 30;

// The cap limits the discount in pounds: 10 percent reaches 40 at a premium of 400, and 15 percent
// reaches 80 at about 533.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 40},
    {.from = 100, .excess = 100, .percent = 15, .cap = 80},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .shown = ExcessShown::CAP_WHEN_IT_BITES};

inline constexpr double INSURED_ONLY_FACTOR = 0.85;
inline constexpr double TWO_DRIVERS_FACTOR = 0.9;
// A car over 35 years old has no rate, which car_age_factor reports as NO_RATE_FOR_CAR_AGE.
inline constexpr RateTable CAR_AGE_FACTORS =
    "0=1,1.05,2=3,1.0,4=5,.95,6=7,.9,8=9,.85,10=35,.8"_rates;
inline constexpr double ADVANCED_DRIVER_FACTOR = 0.95;
inline constexpr double OCCUPATION_J_FACTOR = 0.9;
inline constexpr double OCCUPATION_X_FACTOR = 1.3;
inline constexpr double SCHEME_DISCOUNT_FACTOR = 0.85;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;

// A car worth 15,000 is 2 units above what is included and costs 20 pounds more.
inline constexpr ValueCharge COMPREHENSIVE_VALUE_CHARGE{
    .included = 13'000, .unit = 1000, .pounds_per_unit = 10};
// A car worth 3000 is 5 units above what is included and costs 10 pounds more.
inline constexpr ValueCharge FIRE_THEFT_VALUE_CHARGE{
    .included = 2500, .unit = 100, .pounds_per_unit = 2};

inline constexpr double INTRO_NCD_UNDER_25 = 20;
inline constexpr double INTRO_NCD = 30;
inline constexpr double PROTECTED_SHARE_OF_GROSS = 0.44;

// Read for comprehensive cover alone. A lettered group with none of these letters gets an excess
// of 0.
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "W,50,X,75,Y,100,Z,250"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 175, 100};

// Where fire and theft cover is to be referred.
inline constexpr DistrictRange THEFT_DISTRICTS[] = {
    {"L 01", "L 20"}, {"L 24", "L 28"}, {"L 32", "L 36"}, {"L 41", "L 42"}};
inline constexpr CodeList OCCUPATIONS_REFERRED_UNDER_25 = "F13,S34"_codes;

// Exceptions to the list below: its MS prefix lets in MS1, and this one takes MS4 and MS5 out
// again.
inline constexpr CodeList REFERRED_OFFENCES = "MS4,MS5"_codes;
inline constexpr CodeList ACCEPTED_OFFENCES = "CD,CU,MS,MW,PC,PL,SP"_codes;

// DOMINION POPULAR.

inline constexpr int POPULAR_LEAST_POINTS = 10;
inline constexpr double POPULAR_NCD = 60;
inline constexpr double POPULAR_EXCESS = 50;

// Whole pounds, net of the NCD, from the least points up.
// clang-format off
inline constexpr GridRow<90> DOMINION_POPULAR_POINTS_PREMIUMS{
     92,  95,  98, 101, 104, 108, 110, 113, 118, 122,  // 10 to 19
    127, 131, 136, 139, 144, 148, 150, 155, 157, 160,  // 20 to 29
    163, 167, 172, 175, 180, 184, 190, 194, 200, 205,  // 30 to 39
    210, 215, 222, 228, 232, 238, 242, 248, 256, 263,  // 40 to 49
    269, 276, 283, 290, 296, 304, 311, 318, 324, 331,  // 50 to 59
    338, 347, 353, 361, 368, 377, 384, 392, 398, 407,  // 60 to 69
    415, 422, 430, 438, 445, 452, 461, 468, 476, 485,  // 70 to 79
    493, 500, 509, 517, 526, 534, 542, 545, 558, 566,  // 80 to 89
    574, 582, 590, 599, 607, 616, 624, 632, 641, 649,  // 90 to 99
};
// clang-format on

}  // namespace dominion
