/*
 * Holds the figures that the two schemes multiply by, add and compare against. Rate tables are
 * written as text, each entry being a key or an inclusive range of keys followed by its value, so
 * "25=26,1.3" covers both ages. The schemes share the base amounts and the group, area, age and
 * car-age tables, and then use their own value limits and excess bands. Keys left out matter,
 * because the required lookups pass a refusal status for them.
 */
#pragma once

#include "rating/kit.hpp"

namespace northern_star {

// Both schemes.

inline constexpr double COMPREHENSIVE_BASE = 476;
inline constexpr double OTHER_COVER_BASE = 278;
// Ends at group 14, the highest group that the standard scheme accepts.
inline constexpr RateTable NORTHERN_STAR_GROUP_FACTORS_COMPREHENSIVE =
    "1,.925,2,1.00,3,1.075,4,1.15,5,1.26,6,1.375,7,1.510,8,1.65,9,1.815,10,1.98,"
    "11,2.18,12,2.375,13,2.850,14,3.325"_rates;
inline constexpr RateTable NORTHERN_STAR_GROUP_FACTORS_OTHER =
    "1,1.00,2,1.05,3,1.100,4,1.15,5,1.25,6,1.350,7,1.475,8,1.60,9,1.700,10,1.80,"
    "11,1.90,12,2.000,13,2.375,14,2.750"_rates;
// Areas 1 to 6 only. The same area number also picks the fire and theft share, so area counts
// twice in that cover.
inline constexpr RateTable NORTHERN_STAR_AREA_FACTORS =
    "1,.97,2,1.08,3,1.18,4,1.37,5,1.58,6,1.7"_rates;
// Looked up by the rating age, which may be a younger driver's. No rate exists below 17 or above
// 70.
inline constexpr RateTable NORTHERN_STAR_AGE_FACTORS =
    "17,2.9,18,2.7,19,2.35,20,2.2,21,1.75,22,1.65,23,1.5,24,1.4,25=26,1.3,27=29,1.23,"
    "30=34,1.1,35=49,1,50=70,.80"_rates;
// Runs to 30 years, although both schemes refuse a car of more than 20.
inline constexpr RateTable NORTHERN_STAR_CAR_AGE_FACTORS =
    "0=2,1.05,3=4,1.0,5=6,.875,7=10,.775,11=30,.75"_rates;

// The share of the premium that is added for fire and theft: a table for each car group, by area.
// clang-format off
inline constexpr GridRow<14, RateTable> NORTHERN_STAR_TPFT_FRACTIONS{
    "1,.036,2,.060,3,.078,4,.096,5,.114,6,.132"_rates,
    "1,.042,2,.070,3,.091,4,.112,5,.133,6,.154"_rates,
    "1,.048,2,.080,3,.104,4,.128,5,.152,6,.176"_rates,
    "1,.054,2,.090,3,.117,4,.144,5,.171,6,.198"_rates,
    "1,.060,2,.100,3,.130,4,.160,5,.190,6,.220"_rates,
    "1,.066,2,.110,3,.143,4,.176,5,.209,6,.242"_rates,
    "1,.072,2,.120,3,.156,4,.192,5,.228,6,.264"_rates,
    "1,.078,2,.130,3,.169,4,.208,5,.247,6,.286"_rates,
    "1,.081,2,.135,3,.175,4,.216,5,.256,6,.297"_rates,
    "1,.084,2,.140,3,.182,4,.224,5,.266,6,.308"_rates,
    "1,.087,2,.145,3,.188,4,.232,5,.275,6,.319"_rates,
    "1,.090,2,.150,3,.195,4,.240,5,.285,6,.330"_rates,
    "1,.093,2,.155,3,.201,4,.256,5,.294,6,.341"_rates,
    "1,.096,2,.160,3,.208,4,.256,5,.304,6,.352"_rates,
};
// clang-format on

// By car group: the value that the comprehensive premium includes.
inline constexpr RateTable NORTHERN_STAR_VALUE_LIMITS =
    "1=7,12000,8=9,15000,10=11,19000,12=13,21000,14,24000"_rates;
inline constexpr int VALUE_BLOCK = 500;
inline constexpr double POUNDS_PER_VALUE_BLOCK = 5;

// Replaces the no-claims discount rather than adding to it: 400 pounds before discount gives 180
// protected.
inline constexpr double PROTECTED_FACTOR = 0.45;  // of the premium before the discount

// The standard scheme.

// By the main driver's age: for the insured and spouse or a man alone, and for a woman alone.
inline constexpr RateTable NORTHERN_STAR_DRIVER_FACTORS = "17=20,1.0,21=24,.95,25=70,.9"_rates;
inline constexpr RateTable NORTHERN_STAR_FEMALE_DRIVER_FACTORS =
    "17=20,1.0,21=24,.9,25=70,.85"_rates;

inline constexpr double ANY_DRIVER_FACTOR = 1.1;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
// Charged when a driver under 25 has an occupation whose first class is Y.
inline constexpr double YOUNG_OCCUPATION_FACTOR = 1.25;
inline constexpr double DRIVER_UNDER_21_FACTOR = 1.5;
inline constexpr double DRIVER_UNDER_25_FACTOR = 1.25;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
// In pounds, and applied after every factor. It also becomes the floor for the protected premium
// when the ordinary one falls below it.
inline constexpr double MINIMUM_PREMIUM = 30;

// In each band the cap equals the excess, so 15 percent of 800 pounds, which is 120, is held to
// 100.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 100, .code = BD_VOL_XS_MAX_100},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

// These four are percentages, unlike the multiplying factors above, because apply_ncd takes a
// percentage.
inline constexpr double INTRO_NCD = 20;
inline constexpr double INTRO_NCD_OVER_50 = 30;
inline constexpr double COMPANY_CAR_NCD = 40;
inline constexpr double FOUR_YEARS_COMPANY_CAR_NCD = 50;

// Used for comprehensive cover only; a letter without an entry means no excess.
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "A,25,B,35,C,75"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{200, 100, 100};

// Matched against the start of an offence code. The list serves both the conviction refusal and
// the test for an introductory bonus, so a change here moves both.
inline constexpr CodeList MINOR_PREFIXES = "SP,CU"_codes;

// The districts of the postcode area B that area 4 accepts without further conditions.
inline constexpr NumberList NORTHERN_STAR_DISTRICTS = "1=21,23=36,42=44"_numbers;

// MOTOR STAR 30.

inline constexpr double MOTOR_STAR_COMPREHENSIVE_FACTOR = 0.925;
// Applied to the shared base calculation and rounded with it, so the saving is made before car age
// and value are counted.
inline constexpr double MOTOR_STAR_OTHER_COVER_FACTOR = 0.95;
// Repeats the standard limits for the lower groups; higher ones are not needed, as this scheme
// refuses groups above 10.
inline constexpr RateTable MOTOR_STAR_VALUE_LIMITS = "1=7,12000,8=9,15000,10=11,19000"_rates;
inline constexpr ExcessBand MOTOR_STAR_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 100},
};
inline constexpr VoluntaryExcess MOTOR_STAR_VOLUNTARY_EXCESS{.bands = MOTOR_STAR_EXCESS_BANDS,
                                                             .by_share = true};

}  // namespace northern_star
