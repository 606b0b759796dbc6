// FLEXPLAN's own figures.
#pragma once

#include "rating/kit.hpp"

namespace nig::flexplan {

// Factors by car group. An age that is not listed pays the grid premium.
struct AgeBand {
    // Both ends are included, and the first band that holds the age is used, so bands must not
    // overlap. None holds 35 to 39, which makes a driver of 37 pay factor 1.0.
    KeyRange<int> ages;
    // Keys are single groups or ranges, each followed by its factor. At 17 in group 5 the factor
    // is 3.174, so a grid premium of 618 becomes 1961.53 before rounding. Groups 1 to 18 all need
    // a factor, since a gap leaves the driver with no rate.
    RateTable comprehensive;
    RateTable other;
};

// clang-format off
inline constexpr AgeBand AGE_BANDS[] = {
    {{17, 17},
     "1=8,3.174,9=13,3.89,14=18,3.982"_rates,
     "1=6,3.064,7=8,3.272,9=10,3.90,11=12,4.00,13=15,4.40,16=18,4.60"_rates},
    {{18, 18},
     "1=6,2.746,7=8,2.898,9=12,3.68,13=18,3.753"_rates,
     "1=6,2.893,7=8,3.018,9=10,3.70,11=12,3.80,13=15,4.20,16=18,4.35"_rates},
    {{19, 19},
     "1=2,2.449,3=6,2.501,7=8,2.603,9=10,2.91,11=12,3.18,13=18,3.423"_rates,
     "1=6,2.475,7=8,2.673,9=10,2.95,11=12,3.32,13=15,3.68,16=18,3.90"_rates},
    {{20, 20},
     "1=2,2.102,3=6,2.163,7=8,2.335,9=10,2.82,11=12,3.01,13=18,3.105"_rates,
     "1=6,2.209,7=8,2.459,9=10,2.75,11=12,3.18,13=15,3.40,16=18,3.60"_rates},
    {{21, 21},
     "1=6,1.729,7=8,1.769,9=10,2.25,11=12,2.60,13=18,2.64"_rates,
     "1=6,1.770,7=8,1.999,9=10,2.205,11=12,2.631,13=15,2.954,16=18,3.224"_rates},
    {{22, 22},
     "1=6,1.710,7=8,1.75,9=10,2.22,11=12,2.55,13=18,2.58"_rates,
     "1=6,1.75,7=8,1.976,9=10,2.182,11=12,2.604,13=15,2.924,16=18,3.191"_rates},
    {{23, 23},
     "1=8,1.51,9=10,1.80,11=12,1.94,13=18,1.97"_rates,
     "1=2,1.529,3=4,1.55,5=6,1.602,7=8,1.664,9=10,1.747,11=12,2.028,13=15,2.413,16=18,2.683"_rates},
    {{24, 24},
     "1=8,1.49,9=10,1.77,11=12,1.90,13=18,1.93"_rates,
     "1=2,1.499,3=4,1.52,5=6,1.571,7=8,1.632,9=10,1.714,11=12,1.989,13=15,2.366,16=18,2.632"_rates},
    {{25, 27},
     "1=8,1.297,9=10,1.328,11,1.43,12=18,1.60"_rates,
     "1=2,1.328,3=4,1.349,5=6,1.38,7=8,1.40,9=10,1.452,11=12,1.608,13=15,1.77,16=18,2.00"_rates},
    {{28, 29},
     "1=8,1.229,9=11,1.259,12=18,1.50"_rates,
     "1=2,1.228,3=4,1.249,5=6,1.27,7=10,1.311,11=12,1.394,13=15,1.55,16=18,1.77"_rates},
    {{30, 34},
     "1=18,1.05"_rates,
     "1=18,1.05"_rates},
    {{40, 44},
     "1=12,.9,13=14,.92,15=18,.94"_rates,
     "1=10,.93,11=12,.94,13=15,.95,16=18,.97"_rates},
    {{45, 49},
     "1=12,.87,13=14,.9,15=18,.92"_rates,
     "1=10,.89,11=12,.91,13=15,.93,16=18,.95"_rates},
    {{50, 59},
     "1=12,.85,13=14,.89,15=18,.91"_rates,
     "1=10,.87,11=12,.89,13=15,.91,16=18,.93"_rates},
    {{60, 69},
     "1=12,.82,13=14,.86,15=18,.88"_rates,
     "1=10,.86,11=12,.88,13=15,.90,16=18,.92"_rates},
};
// clang-format on

// Points by the driver's age. The insurer has none for group 6.
struct GroupBand {
    // Bands must stay apart, as the first one that holds the group is used.
    KeyRange<int> groups;
    RateTable points;
};

inline constexpr GroupBand AGE_POINTS[] = {
    {{1, 5}, "17=24,1,25=99,0"_rates},
    {{7, 8}, "17=20,2,21=24,1,25=99,0"_rates},
    {{9, 15}, "17=22,2,23=29,1,30=99,0"_rates},
    {{16, 18}, "17=18,3,19=24,2,25=39,1,40=99,0"_rates},
};

// By car group.
inline constexpr RateTable NEW_LICENCE_POINTS = "1=6,1,7=8,2,9=15,4,16=18,5"_rates;
// Taken instead of the new licence points, never added to them.
inline constexpr RateTable PROVISIONAL_OR_NON_UK_POINTS = "1=15,4,16=18,5"_rates;
// Added on top of licence points: a driver in group 10 scoring 4 for a non-UK licence and 4 here
// has 8, a loading of 60 percent.
inline constexpr RateTable NEW_RESIDENT_POINTS = "1=15,4,16=18,5"_rates;

// Any other class letter scores nothing.
inline constexpr LetterRateTable OCCUPATION_POINTS = "X,2,Y,3,Z,4"_letter_rates;

// By the number of claims.
inline constexpr RateTable CLAIMS_POINTS = "1,1,2,4,3,8,4,12,5,16"_rates;
// A claim of exactly 3000 is accepted.
inline constexpr int LARGEST_CLAIM = 3000;

inline constexpr int LONG_BAN_POINTS = 8;
inline constexpr CodeList EIGHT_POINT_PREFIXES = "XX,TT"_codes;
// Entries must end in 0, because conviction_points puts a 0 in the fourth place before looking; an
// entry such as DR12 could never match.
inline constexpr CodeList NIG_FLEXPLAN_SIX_POINT_OFFENCES =
    "AC10,BA10,BA20,DD10,DD20,DD30,DD40,DD50,DD60,DD70,DR10,DR20,DR30,DR40,DR50,DR60,DR70,"
    "MS50"_codes;
// This list and the two below are consulted for convictions of the last 36 months. A code placed
// in two lists would take the higher score.
inline constexpr CodeList NIG_FLEXPLAN_THREE_POINT_OFFENCES = "AC20,AC30,IN10,LC10,LC20"_codes;
inline constexpr CodeList NIG_FLEXPLAN_TWO_POINT_OFFENCES =
    "CD10,CD20,CD30,CU10,CU20,CU30,CU40,CU50,CU60,MS40,MS60,MS70,MS80,PC10,PC20,PL10,PL20,"
    "PL30,PL50,TS10,TS20,TS30,TS40,TS50,TS60,TS70"_codes;
// An offence found in none of the lists scores 0, unless a long ban or a prefix has already
// settled it.
inline constexpr CodeList NIG_FLEXPLAN_ONE_POINT_OFFENCES =
    "MS10,MS20,MS30,MW10,PC30,PL40,SP10,SP20,SP30,SP40,SP50,SP60"_codes;

// By a driver's total points.
inline constexpr RateTable POINTS_LOADINGS =
    "4=5,25,6=7,40,8=9,60,10=11,80,12=13,100,14=15,125,16=17,150,18=19,175"_rates;
// Keep in step with the last key of POINTS_LOADINGS, so that no accepted total lies beyond the
// table.
inline constexpr int MOST_POINTS = 19;

// A share of the car's value.
struct FireTheftLoad {
    double garaged;
    double not_garaged;
    // In pounds. With a 2 percent share and a minimum of 40, it decides the load for cars worth
    // less than 2000.
    double minimum;
};

inline constexpr FireTheftLoad AREAS_TO_3_FIRE_THEFT{
    .garaged = 0.02, .not_garaged = 0.02, .minimum = 40};
inline constexpr FireTheftLoad AREAS_FROM_4_FIRE_THEFT{
    .garaged = 0.04, .not_garaged = 0.06, .minimum = 80};
// The grid premium covers value up to here, and comprehensive cover pays the share below on the
// excess alone.
inline constexpr int VALUE_INCLUDED = 10'000;
inline constexpr double EXTRA_VALUE_SHARE = 0.02;

inline constexpr LetterRateTable CLASS_OF_USE_PERCENTS = "1,10,2,30,3,60"_letter_rates;
// Negative figures are discounts. A restriction that is not listed changes nothing.
inline constexpr LetterRateTable DRIVING_RESTRICTION_PERCENTS = "1,-10,2,-5,S,-5"_letter_rates;
inline constexpr double LEFT_HAND_DRIVE_PERCENT = 25;

inline constexpr double INTRO_NCD_UNDER_25 = 10;
inline constexpr double INTRO_NCD_COMPREHENSIVE = 25;
inline constexpr double INTRO_NCD_OTHER = 20;

inline constexpr NumberList ACCEPTED_DISABILITIES = "20,44,46"_numbers;
// Whole pounds by car group, up to the highest group accepted.
inline constexpr RateTable GROUP_EXCESSES = "1=13,150,14=16,200,17=18,250"_rates;
inline constexpr double HIGH_VALUE_EXCESS = 300;

}  // namespace nig::flexplan
