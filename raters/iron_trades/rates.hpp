/*
 * Holds the factors, percentages, points and excess bands from which both schemes price, all fixed
 * at compile time. The tables are written as text, with keys and values in turn, and a key may be
 * a range with both ends included, such as 12=15. What both schemes use comes first, then DRIVE
 * IT, then IRON TRADES 2. Factors multiply the premium, while the NCD and points tables give
 * percentages or points. A key left out matters, as some callers treat it as no factor and others
 * as a missing rate.
 */
#pragma once

#include "rating/kit.hpp"

namespace iron_trades {

// Both schemes.

inline constexpr double COMPREHENSIVE_BASE = 551;
// Serves third party only as well as third party, fire and theft. Third party only takes a further
// factor of its own later.
inline constexpr double OTHER_COVER_BASE = 307;
// Group 2 is the neutral one in both tables. DRIVE IT refuses groups outside 1 to 20, and IRON
// TRADES 2 takes only 1 to 9.
inline constexpr RateTable IRON_TRADES_GROUP_FACTORS_COMPREHENSIVE =
    "1,.980,2,1.0,3,1.020,4,1.05,5,1.12,6,1.25,7,1.35,8,1.50,9,1.60,10,1.70,11,1.85,"
    "12,2.05,13,2.15,14,2.25,15,2.35,16,2.50,17,2.70,18,3.00,19,3.25,20,3.5"_rates;
inline constexpr RateTable IRON_TRADES_GROUP_FACTORS_OTHER =
    "1,.985,2,1.0,3,1.015,4,1.03,5,1.10,6,1.25,7,1.32,8,1.40,9,1.50,10,1.60,11,1.70,"
    "12,1.80,13,1.90,14,2.00,15,2.10,16,2.25,17,2.35,18,2.50,19,2.75,20,3.0"_rates;

// By the first character of the area code. One that is not listed, such as 2, takes no factor.
inline constexpr LetterRateTable IRON_TRADES_AREA_FACTORS_COMPREHENSIVE =
    "0,.90,1,1.0,X,1.06,Y,1.12,3,1.19,4,1.30,5,2.25,6,1.45,7,1.60,8,1.85"_letter_rates;
inline constexpr LetterRateTable IRON_TRADES_AREA_FACTORS_OTHER =
    "0,.90,1,1.0,X,1.08,Y,1.15,3,1.25,4,1.45,5,2.75,6,1.65,7,1.85,8,2.05"_letter_rates;

// By car group, from area 2 on, when the cover is not comprehensive.
inline constexpr RateTable HIGH_GROUP_FACTORS = "12=15,1.05,16=20,1.1"_rates;

// Up to 36 the age factor depends on the car group.
struct YoungGroupFactors {
    // The bands must follow each other without a gap. An age that no band holds falls through to
    // the tables by age alone, which start at 37 and would have no rate for it.
    KeyRange<int> ages;
    // In each row both tables cover groups 1 to 20. A group left out would end as a missing rate
    // for the group.
    RateTable comprehensive;
    RateTable other;
};

// clang-format off
inline constexpr YoungGroupFactors IRON_TRADES_YOUNG_GROUP_FACTORS[] = {
    {{17, 17}, "1=6,2.87,7=10,3.15,11=12,3.26,13=18,3.47,19=20,4.10"_rates,
               "1=6,3.67,7=12,4.05,13=18,4.51,19=20,4.97"_rates},
    {{18, 18}, "1=6,2.73,7=10,3.05,11=12,3.11,13=18,3.36,19=20,3.89"_rates,
               "1=6,2.94,7=12,3.28,13=18,3.68,19=20,4.10"_rates},
    {{19, 19}, "1=6,2.42,7=10,2.63,11=12,2.73,13=18,2.89,19=20,3.36"_rates,
               "1=6,2.57,7=12,2.84,13=18,3.15,19=20,3.36"_rates},
    {{20, 20}, "1=6,2.27,7=10,2.47,11=12,2.56,13=18,2.76,19=20,3.05"_rates,
               "1=6,2.47,7=12,2.73,13=18,2.99,19=20,3.15"_rates},
    {{21, 21}, "1=6,1.94,7=10,2.10,11=12,2.31,13=18,2.47,19=20,2.52"_rates,
               "1=6,2.05,7=12,2.21,13=18,2.52,19=20,2.63"_rates},
    {{22, 22}, "1=6,1.84,7=10,2.05,11=12,2.21,13=18,2.42,19=20,2.47"_rates,
               "1=6,1.94,7=12,2.13,13=18,2.36,19=20,2.47"_rates},
    {{23, 23}, "1=4,1.58,5=6,1.68,7=10,2.00,11=12,2.05,13=18,2.31,19=20,2.42"_rates,
               "1=6,1.71,7=12,2.05,13=18,2.26,19=20,2.36"_rates},
    {{24, 24}, "1=4,1.55,5=6,1.63,7=10,1.94,11=12,2.00,13=18,2.21,19=20,2.31"_rates,
               "1=6,1.63,7=12,2.00,13=18,2.10,19=20,2.10"_rates},
    {{25, 26}, "1=2,1.40,3=4,1.45,5=6,1.52,7=10,1.75,11=12,1.90,13=18,2.10,19=20,2.20"_rates,
               "1=4,1.40,5=6,1.50,7=8,1.65,9=12,1.80,13=18,2.00,19=20,2.10"_rates},
    {{27, 30}, "1=2,1.35,3=4,1.40,5=6,1.49,7=10,1.70,11=12,1.80,13=18,2.00,19=20,2.10"_rates,
               "1=4,1.35,5=6,1.47,7=8,1.60,9=12,1.75,13=18,1.95,19=20,2.05"_rates},
    {{31, 33}, "1=4,1.35,5=10,1.42,11=12,1.55,13=18,1.70,19=20,1.90"_rates,
               "1=12,1.26,13=18,1.40,19=20,1.50"_rates},
    {{34, 36}, "1=4,1.30,5=10,1.35,11=12,1.45,13=18,1.50,19=20,1.70"_rates,
               "1=12,1.24,13=18,1.38,19=20,1.48"_rates},
};
// clang-format on

inline constexpr RateTable IRON_TRADES_AGE_FACTORS_COMPREHENSIVE =
    "37=39,1.22,40=44,1.20,45=49,1.10,50=54,1.03,55=56,.962,57=59,.925,60=70,.825,"
    "71=75,.97,76=99,1.1"_rates;
// Takes over at 37, where the bands by group stop. The last key is 99, so an age of 100 has no
// rate.
inline constexpr RateTable IRON_TRADES_AGE_FACTORS_OTHER =
    "37=39,1.15,40=44,1.12,45=49,1.10,50=54,1.03,55=56,.970,57=59,.930,60=70,.890,"
    "71=75,.97,76=99,1.1"_rates;

// A car of five years is neutral in both tables. Newer ones cost more and older ones less.
inline constexpr RateTable IRON_TRADES_CAR_AGE_FACTORS_COMPREHENSIVE =
    "0,1.25,1=2,1.2,3,1.15,4,1.05,5,1.0,6,.95,7,.9,8,.85,9,.8,10=11,.75,12=99,.7"_rates;
inline constexpr RateTable IRON_TRADES_CAR_AGE_FACTORS_OTHER =
    "0=3,1.15,4,1.1,5,1.0,6=7,.9,8=11,.85,12=99,.8"_rates;

// In percent. There is no entry for 0 years, which is where an introductory discount can come in.
inline constexpr RateTable IRON_TRADES_NCD_PERCENT = "1,35,2,45,3,52.5,4,60,5=9,62.5"_rates;
// The same 35 percent that one full year of NCD earns.
inline constexpr double INTRO_NCD = 35;
inline constexpr double NO_GARAGE_FACTOR = 1.1;
inline constexpr double OCCUPATION_FACTOR = 1.25;

// Referred on DRIVE IT unless only the insured and spouse drive.
inline constexpr std::string_view INSURED_AND_SPOUSE_ONLY_OCCUPATION = "F13";

inline constexpr double TRACKER_FACTOR = 0.975;
inline constexpr double THIRD_PARTY_FACTOR = 0.8;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double PROTECTED_BONUS_EXCESS = 50;
// DRIVE IT looks this up by the rating age, IRON TRADES 2 by the main driver's age.
inline constexpr YoungDriverScale YOUNG_DRIVER_EXCESSES{"0=20,300,21=22,200,23=24,150"_rates, 150};

// DRIVE IT.

inline constexpr RateTable IRON_TRADES_GROUP_EXCESS = "13=15,100,16=18,150,19=20,200"_rates;
// Added to the excess by group, not used in its place.
inline constexpr double STARRED_GROUP_EXCESS = 100;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 100;
// Falls in the band from 31 to 33, so a comprehensive car in group 5 takes 1.42.
inline constexpr int FIRMS_VEHICLE_RATING_AGE = 31;

inline constexpr double MOST_NCD_UNDER_25 = 60;
inline constexpr double INTRO_NCD_UNDER_25 = 25;
inline constexpr double LEAST_INTRO_NCD = 20;

// Only one of the three class factors is applied to a premium.
inline constexpr double CLASS_1_FACTOR = 1.075;
inline constexpr double CLASS_2_FACTOR = 1.15;
inline constexpr double CLASS_3_FACTOR = 1.4;
// Nearer to 1 than the usual factor, so a rating age under 25 earns a smaller discount: 15 percent
// instead of 20.
inline constexpr double THIRD_PARTY_UNDER_25_FACTOR = 0.85;

// By the main driver's age.
inline constexpr RateTable IRON_TRADES_LADY_DISCOUNT =
    "17,.575,18,.60,19=20,.65,21=22,.70,23=24,.775,25=30,.85,31=36,.875,37=54,.825,"
    "55=59,.85,60=75,.875"_rates;
inline constexpr RateTable IRON_TRADES_INSURED_ONLY_DISCOUNT =
    "17=24,0.00,25=30,.925,31=36,.875,37=54,.825,55=59,.85,60=75,.875"_rates;
inline constexpr RateTable IRON_TRADES_SPOUSE_DISCOUNT =
    "17=18,0.95,19=20,.925,21=30,.9,31=36,.875,37=54,.825,55=59,.85,60=75,.875"_rates;
inline constexpr double TWO_DRIVERS_FACTOR = 0.95;
// Used only when the main driver and the youngest driver are both over 30.
inline constexpr double TWO_DRIVERS_OVER_30_FACTOR = 0.925;

// By the number of such drivers.
inline constexpr RateTable IRON_TRADES_YOUNG_DRIVER_LOAD_UNDER_21 =
    "1,1.45,2,1.55,3,1.60,4,1.65"_rates;
// Goes up to four drivers, as does the table for those under 21.
inline constexpr RateTable IRON_TRADES_YOUNG_DRIVER_LOAD_21_24 = "1,1.30,2,1.35,3=4,1.40"_rates;

// The points for one claim, and for two, by NCD years.
inline constexpr RateTable ONE_FAULT_CLAIM_POINTS = "0,10,1,5"_rates;
// These 5 points alone stay below the 10 at which loading starts. With one minor offence they
// reach 10 and cost 10 percent.
inline constexpr RateTable ONE_NON_FAULT_CLAIM_POINTS = "0,5"_rates;
inline constexpr RateTable IRON_TRADES_CLAIMS_POINTS_MIXED = "0,15,1,10,2=9,5"_rates;
inline constexpr RateTable IRON_TRADES_CLAIMS_POINTS_FAULT = "0,20,1,15,2=9,10"_rates;
// Two such claims score less than two fault claims at every NCD level: 10 against 20 with no NCD,
// 5 against 15 after one year, 0 against 10 from two years.
inline constexpr RateTable IRON_TRADES_CLAIMS_POINTS_NON_FAULT = "0,10,1,5,2=9,0"_rates;

// A major offence counts as a minor one after two years.
inline constexpr CodeList MAJOR_OFFENCES = "CD,CU,MS1,MS2,MS3,LC1"_codes;
// Codes are matched by their first characters, so SP takes in every speeding code, while PC needs
// its digit. MS50 matches neither list and is referred.
inline constexpr CodeList MINOR_OFFENCES = "PL,SP,MW,TS,PC1,PC2,PC3"_codes;
inline constexpr int MAJOR_OFFENCE_POINTS = 10;
inline constexpr int MINOR_OFFENCE_POINTS = 5;
// From points to percent. Totals below 10 are never looked up, and one above 20 finds no entry,
// which refers the risk.
inline constexpr RateTable IRON_TRADES_POINTS_LOAD = "10,10,15,20,20,30"_rates;

// No breakdown code is given here, so each band keeps the default of that field.
inline constexpr ExcessBand DRIVE_IT_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 25},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 50},
    {.from = 150, .excess = 150, .percent = 17.5, .cap = 75},
    {.from = 200, .excess = 200, .percent = 20, .cap = 100},
};
inline constexpr VoluntaryExcess DRIVE_IT_VOLUNTARY_EXCESS{.bands = DRIVE_IT_EXCESS_BANDS};

// IRON TRADES 2.

inline constexpr RateTable IRON_TRADES_2_AGE_FACTORS =
    "25=30,.9,31=36,.875,37=54,.825,55=59,.85,60=75,.875"_rates;
// Goes in before the last cut, so the later factors reduce it too. At age 40 the 10 pounds end up
// as about 7.63.
inline constexpr double IRON_TRADES_2_COMPREHENSIVE_SUPPLEMENT = 10;
inline constexpr double IRON_TRADES_2_COMPREHENSIVE_FACTOR = 0.925;
// The starting excess, to which the voluntary and young driver excesses may add.
inline constexpr double IRON_TRADES_2_COMPREHENSIVE_EXCESS = 50;
inline constexpr ExcessBand IRON_TRADES_2_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 5, .cap = 25, .code = BD_VOL_XS_MAX_25},
    {.from = 100, .excess = 100, .percent = 10, .cap = 50, .code = BD_VOL_XS_MAX_50},
};
// The same pounds come off both premiums.
inline constexpr VoluntaryExcess IRON_TRADES_2_VOLUNTARY_EXCESS{
    .bands = IRON_TRADES_2_EXCESS_BANDS,
    .by_share = true,
    .on_protected = ExcessOnProtected::SAME_POUNDS};

}  // namespace iron_trades
