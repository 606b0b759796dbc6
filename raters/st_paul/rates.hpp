/*
 * Supplies the premiums, factors, excesses and demerit points from which both variants are priced,
 * all as compile-time constants. Two premium grids by car group and age band give the base figure;
 * they are built from the rows for groups 1 and 20, with the groups between estimated. Rate tables
 * pair an inclusive key range with a value, and letter tables pair a group letter with one. The
 * premium grids hold figures before the net adjustment, while the minimums apply after it.
 */
#pragma once

#include "rating/kit.hpp"

namespace st_paul {

// Pounds, before the net adjustment, by car group (1 to 20) and age band.
using AgeRow = GridRow<11, double>;
using GroupGrid = PremiumGrid<20, 11, double>;

// The value is a zero-based column of an age row, not a rate: a driver aged 30 falls in 30=34 and
// reads column 6, which is 240.92 for standard group 1.
inline constexpr RateTable ST_PAUL_AGE_BANDS =
    "17=18,0,19=20,1,21=22,2,23=24,3,25=27,4,28=29,5,30=34,6,35=39,7,40=49,8,50=74,9,75=98,10"_rates;

inline constexpr AgeRow STANDARD_GROUP_1{704.41, 520.85, 425.71, 343.84, 302.21, 278.01,
                                         240.92, 220.27, 188.6,  165.87, 165.87};
inline constexpr AgeRow STANDARD_GROUP_20{2197.52, 1576.13, 1289.05, 1084.58, 932.78, 838.62,
                                          694.51,  589.16,  517.82,  438.11,  438.11};
inline constexpr AgeRow FIRST_BASE_GROUP_1{568.78, 424.22, 349.3,  384.83, 252.04, 232.99,
                                           203.78, 187.51, 162.57, 144.68, 144.68};
inline constexpr AgeRow FIRST_BASE_GROUP_20{1744.6, 1255.25, 1029.18, 868.15, 748.62, 674.47,
                                            560.98, 478.01,  421.83,  359.06, 359.06};

// Nineteen rises of 6 % lead from group 1 to group 20. For the first age band 704.41 x 1.06^19 is
// about 2,131, close to the 2,197.52 given.
inline constexpr GridRow<20, double> GROUP_PROFILE = estimated_rise<20>(6);

// Row positions count from 0, so 0 and 19 are groups 1 and 20.
inline constexpr GroupGrid STANDARD_GRID =
    estimated_along(GROUP_PROFILE, given(0, STANDARD_GROUP_1), given(19, STANDARD_GROUP_20));

// Group 1's figure for ages 23 and 24 is out of sequence: it is charged, but not estimated from.
inline constexpr GroupGrid FIRST_BASE_GRID = [] {
    constexpr int ODD_BAND = whole_lookup(23, ST_PAUL_AGE_BANDS);
    AgeRow in_sequence = FIRST_BASE_GROUP_1;
    // Age 23 gives band 3, the 384.83. Zero marks it as a gap, which is then estimated with the
    // standard row as its guide.
    in_sequence[ODD_BAND] = 0;
    GroupGrid grid =
        estimated_along(GROUP_PROFILE, given(0, estimated_gaps(in_sequence, STANDARD_GROUP_1)),
                        given(19, FIRST_BASE_GROUP_20));
    // Puts the charged row back, 384.83 included, once the other groups have been estimated
    // without it.
    grid.front() = FIRST_BASE_GROUP_1;
    return grid;
}();

inline constexpr double NET_ADJUSTMENT_FACTOR = 4;

// Any other area takes no factor.
inline constexpr CodeList AREA_CLASSES = "A,B,C,D,E,F,G,H,A1,B1,C1,D1,E1,F1,G1,H1"_codes;
// clang-format off
inline constexpr GridRow<AREA_CLASSES.size(), double> AREA_CLASS_FACTORS{
    1.0,  1.05, 1.095, 1.12,  1.1442, 1.24,  1.274,  1.4086,
    1.02, 1.07, 1.11,  1.135, 1.1635, 1.265, 1.3269, 1.4856};
// clang-format on

inline constexpr double FIRE_THEFT_FACTOR = 0.7525;
inline constexpr double THIRD_PARTY_FACTOR = 0.5029;
// Not used for third party only cover, whose premium is returned before this factor.
inline constexpr RateTable CAR_AGE_FACTORS = "0=4,1.0,5=7,.86,8=99,.78"_rates;

inline constexpr LetterRateTable GROUP_LETTER_FACTORS =
    "A,1.05,B,1.1,C,1.15,D,1.2,E,1.25,F,1.3,G,1.35,H,1.4,I,1.45,J,1.5,K,1.55,L,1.6,W,2.5"_letter_rates;
inline constexpr double OCCUPATION_X_FACTOR = 1.2;
inline constexpr int STANDARD_CAR_VALUE = 28'000;
inline constexpr double PERCENT_PER_1000_ABOVE = 4;
inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.9;
inline constexpr double LADY_DRIVER_FACTOR = 0.85;
// Also charged for a firm's vehicle, unless its class of use is 3.
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
inline constexpr double APPROVED_ALARM_FACTOR = 0.9;

inline constexpr double INTRO_NCD = 20;
inline constexpr double COMPANY_CAR_NCD = 50;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.2;

// Compared with the premium after the net adjustment, as are the two minimums below.
inline constexpr double FIRST_BASE_MINIMUM = 500;
inline constexpr double COMPREHENSIVE_MINIMUM = 70;
inline constexpr double NON_COMPREHENSIVE_MINIMUM = 40;

// Excesses, which add up.

inline constexpr LetterRateTable GROUP_LETTER_EXCESSES =
    "A,25,B,25,C,50,D,100,E,150,F,200,G,250,H,300,I,350,J,350,K,400,L,400,W,550"_letter_rates;
inline constexpr RateTable GROUP_EXCESSES = "1=6,100,7=10,125,11=14,150,15=17,175,18=20,200"_rates;
// Ends at 30 because a driver with more points is referred before an excess is worked out.
inline constexpr RateTable POINTS_EXCESSES =
    "0=3,0,4=7,50,8=13,75,14=18,100,19=23,125,24=30,150"_rates;
inline constexpr RateTable VALUE_EXCESSES =
    "28001=33000,150,33001=38000,200,38001=43000,250,43001=48000,300"_rates;
inline constexpr RateTable AGE_EXCESSES = "17=18,125,19=20,100,21=24,75,25=99,0"_rates;
inline constexpr double NEW_LICENCE_EXCESS = 50;
inline constexpr double FIRST_BASE_EXCESS = 100;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// Demerit points.

inline constexpr RateTable POINTS_FACTORS = "0=3,1.0,4=7,1.25,8=99,1.5"_rates;
inline constexpr int HIGH_POINTS = 13;
// Added on top of the 1.5 that 8 points or more already cost.
inline constexpr double PERCENT_PER_POINT_ABOVE = 5;

inline constexpr int NEW_RESIDENT_POINTS = 6;
inline constexpr int INEXPERIENCE_POINTS = 6;
inline constexpr int CLAIM_POINTS = 3;
inline constexpr int LONG_BAN_POINTS = 4;

// These count for four years, and all others for three.
inline constexpr OffencePoints SERIOUS_OFFENCE_POINTS[] = {
    {13, "XX"_codes},
    {8, "AC1,CD4,CD5,CD6,CD7,DD,DR,UT"_codes},
    {5, "BA,CD"_codes},
};
// Consulted when the serious list has no match and the conviction is at most 36 months old.
inline constexpr OffencePoints LESSER_OFFENCE_POINTS[] = {
    {4, "AC2,AC3,IN"_codes},
    {3, "CU,LC,MS,MW"_codes},
};
// The fallback for a conviction that is in neither list, within the same 36 months.
inline constexpr int OTHER_OFFENCE_POINTS = 2;

}  // namespace st_paul
