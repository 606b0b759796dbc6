/*
 * Holds the tables and constants that the two schemes and their common steps read. A table is
 * written as pairs of key and value, where a key such as 34=35 covers a range. Most values are
 * points, to be summed before the premium is worked out, while excesses are in pounds and
 * no-claims discounts in percent. Some discounts are stored as negative points, but those under
 * "Points off" and the car age tables are positive and are negated by the code that reads them.
 */
#pragma once

#include "rating/kit.hpp"

namespace hibernian {

// Both schemes.

inline constexpr double BASE_AMOUNT = 103.9848;
// Since points compound, 35 of them almost exactly double a premium.
inline constexpr double GROWTH_PER_POINT = 1.02;
inline constexpr double MINIMUM_POINTS = 40;
inline constexpr double PROTECTED_BONUS_POINTS = 7;
inline constexpr double PROTECTED_BONUS_FACTOR = 0.4;

// Differs from the TPFT table below only at groups 4, 8 and 10, so a change to one usually
// concerns both.
inline constexpr RateTable COMPREHENSIVE_GROUP_POINTS =
    "1,0,2,3,3,7,4,11,5,16,6,21,7,26,8,30,9,34,10,38,11,43,12,47,13,53,14,58,15,61,16,67,"
    "17,74,18,80,19,85,20,90"_rates;
inline constexpr RateTable TPFT_GROUP_POINTS =
    "1,0,2,3,3,7,4,12,5,16,6,21,7,26,8,29,9,34,10,40,11,43,12,47,13,53,14,58,15,61,16,67,"
    "17,74,18,80,19,85,20,90"_rates;
// Area Y has no row because add_base_points looks it up as X.
inline constexpr LetterRateTable ISLAND_POINTS = "X,-7,Z,-2"_letter_rates;
inline constexpr LetterRateTable CLASS_OF_USE_POINTS = "1,5,2,10,3,20"_letter_rates;

// The excess that the client bears, by the one chosen; and its points.
inline constexpr RateTable VOLUNTARY_EXCESSES =
    "100=149,100,150=199,150,200=249,200,250=999,250"_rates;
// Keyed by the excess borne, not the one chosen: 175 becomes 150 above and then finds -5 here. The
// keys must match the values of VOLUNTARY_EXCESSES.
inline constexpr RateTable VOLUNTARY_EXCESS_POINTS = "100,-3,150,-5,200,-7,250,-9"_rates;
inline constexpr int STANDARD_EXCESS = 50;

// So many points for each started unit of the car's value above what the premium includes.
struct ValuePoints {
    // A value exactly equal to this still costs nothing.
    int included;
    int unit;
    int points_per_unit;
};

inline constexpr ValuePoints TPFT_VALUE_POINTS{4000, 1000, 5};
// A value of 22,000 is 7,000 over, which is two started units and 4 points.
inline constexpr ValuePoints HIGH_VALUE_POINTS{15'000, 5000, 2};

inline constexpr double FAULT_CLAIM_POINTS = 5;
inline constexpr int CLAIMS_COST_PER_POINT = 1000;
inline constexpr double CONVICTION_POINTS = 5;

// HIBERNIAN.

inline constexpr LetterRateTable COMPREHENSIVE_AREA_POINTS =
    "X,69,Z,69,T,69,S,71,R,72,P,73,O,74,N,76,M,77,L,78,K,80,J,82,I,85,H,89,G,94,F,97,E,102,"
    "D,107,C,112"_letter_rates;
// Every area is 25 points below its comprehensive figure. Letters without a row stop the rating.
inline constexpr LetterRateTable TPFT_AREA_POINTS =
    "X,44,Z,44,T,44,S,46,R,47,P,48,O,49,N,51,M,52,L,53,K,55,J,57,I,60,H,64,G,69,F,72,E,77,"
    "D,82,C,87"_letter_rates;

inline constexpr RateTable MALE_AGE_POINTS =
    "30,4,31,3,32,2,33,1,34=35,0,36=44,-3,45=50,-5,51=55,-10,56=60,-13,61=70,-10,71=75,-5"_rates;
inline constexpr RateTable FEMALE_AGE_POINTS =
    "27,12,28,11,29,9,30,2,31,1,32,0,33,-1,34=35,-2,36=44,-3,45=50,-5,51=55,-10,56=60,-13,"
    "61=70,-10,71=75,-5"_rates;
inline constexpr RateTable COMPREHENSIVE_YOUNG_DRIVER_POINTS =
    "17=19,20,20,18,21,12,22,11,23,10,24,8"_rates;
inline constexpr RateTable TPFT_YOUNG_DRIVER_POINTS = "17=20,24,21,17,22,15,23,12,24,10"_rates;

// These letters cost points, whereas B and C below set an excess instead.
inline constexpr LetterRateTable GROUP_LETTER_POINTS = "D,10,E,15,F,20"_letter_rates;
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "B,50,C,100"_letter_rates;
inline constexpr LetterRateTable OCCUPATION_POINTS = "1,-4,2,-2"_letter_rates;
inline constexpr double NO_EXCESS_POINTS = 6;
inline constexpr double LEFT_HAND_DRIVE_POINTS = 10;

// Points off.
inline constexpr RateTable COMPREHENSIVE_DRIVER_DISCOUNTS =
    "25=29,5.0,30=35,6.0,36=55,7.0,56=99,6.0"_rates;
inline constexpr RateTable TPFT_DRIVER_DISCOUNTS = "25=29,5.0,30=35,5.0,36=55,6.0,56=99,5.0"_rates;
inline constexpr double NAMED_DRIVERS_DISCOUNT = 3;
// Keyed by the two-digit year of make, so the discount shrinks as the year rises: 17 points up to
// 83, none for 94.
inline constexpr RateTable CAR_AGE_DISCOUNTS =
    "60=83,17,84,16,85,15,86,14,87,13,88,12,89,10,90,8,91,6,92,5,93,2,94,0"_rates;

inline constexpr double INTRO_NCD = 20;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{150, 75, 75};

inline constexpr CodeList REFER_OFFENCES = "DR,DD,UT"_codes;
// Matched as beginnings of codes, so MW covers every code that starts with it.
inline constexpr CodeList MINOR_OFFENCES = "MS6,MW,SP,PL"_codes;

// MOTORWISE.

inline constexpr double MOTORWISE_PROTECTED_BASE_AMOUNT = 99.985383;
inline constexpr LetterRateTable MOTORWISE_COMPREHENSIVE_AREA_POINTS =
    "X,41,Z,41,T,41,S,43,R,44,P,45,O,46,N,48,M,49,L,50,K,52,J,54"_letter_rates;
// Again 25 points below comprehensive in every area; both tables are 28 below those of the other
// scheme.
inline constexpr LetterRateTable MOTORWISE_TPFT_AREA_POINTS =
    "X,16,Z,16,T,16,S,18,R,19,P,20,O,21,N,23,M,24,L,25,K,27,J,29"_letter_rates;
inline constexpr RateTable MOTORWISE_AGE_POINTS =
    "40=42,18,43=45,17,46,16,47,15,48,14,49,13,50,11,51=52,10,53,9,54,8,55=56,7,57,6,58,5,59,4,"
    "60=62,3,63=67,4,68,5,69,6,70,7"_rates;
inline constexpr LetterRateTable MOTORWISE_NAMED_DRIVER_POINTS = "2,4,3,6"_letter_rates;
inline constexpr RateTable MOTORWISE_CAR_AGE_DISCOUNTS =
    "60=82,17,83,16,84,15,85,14,86,13,87,12,88,10,89,8,90,6,91,5,92,2,94,0"_rates;
// Narrower than MINOR_OFFENCES: only codes beginning MW1 count, not all of MW.
inline constexpr CodeList MOTORWISE_MINOR_OFFENCES = "MS6,MW1,SP,PL"_codes;

}  // namespace hibernian
