/*
 * Supplies the amounts, factors and points behind LOMBARD's premium and its scoring of incidents,
 * as constants fixed at compile time. A rate string lists keys and values in turn, and a key may
 * be a range, so "17=18,2.527" gives 2.527 at both ages. Where by_rate_set takes two values, this
 * month's comes first and last month's second, and a change of rates must keep that order. The
 * incident tables turn a driver's age into points, and the last two tables turn points into an
 * excess and a factor.
 */
#pragma once

#include "rating/kit.hpp"

namespace lombard {

inline constexpr double COMPREHENSIVE_BASE = 862;
inline constexpr double OTHER_BASE = 370;

// This month's area factors go by an index, which leaves room for the sub-areas 1A and 2A. Last
// month's go by the area number.
inline constexpr RateTable LOMBARD_AREA_INDEX = "0,0,1,1,2,3,3,5,4,6,5,7,6,8,7,9,8,10,9,11"_rates;
// The index table skips 2 and 4: area 1 goes to 1, area 2 to 3 and area 3 to 5. These two
// constants fill the gaps, so they must change together with that table.
inline constexpr int AREA_1A_INDEX = 2;
inline constexpr int AREA_2A_INDEX = 4;
// The two sets have different keys, so the key must be chosen by the same rate set. Area 5 is
// looked up as index 7 this month and as 5 last month, for 1.1302 both times, but a plain 5 this
// month would find 1.0.
inline constexpr RateTable LOMBARD_AREA_FACTOR_COMPREHENSIVE = by_rate_set(
    "0,.77,1,.8504,2,.8748,3,.89,4,.915,5,1.0,6,1.1,7,1.1302,8,1.2,9,1.418,10,1.722,11,1.926"_rates,
    "0,.77,1,.8504,2,.865,3,1.0,4,1.0747,5,1.1302,6,1.2,7,1.418,8,1.722,9,1.926"_rates);
inline constexpr RateTable LOMBARD_AREA_FACTOR_OTHER = by_rate_set(
    "0,.7738,1,.83,2,.859,3,.929,4,.959,5,1.0,6,1.05,7,1.1,8,1.149,9,1.3,10,1.6,11,1.7"_rates,
    "0,.7738,1,.83,2,.929,3,1.0,4,1.05,5,1.1,6,1.149,7,1.3,8,1.6,9,1.7"_rates);
inline constexpr double ISLAND_FACTOR = 0.85;

// The sets part at 55: this month ages 55 to 74 have .79, while last month's .82 runs from 50 to
// 74. Neither has an entry under 17 or over 74.
inline constexpr RateTable LOMBARD_AGE_FACTOR = by_rate_set(
    "17=18,2.527,19=20,2.283,21=22,1.941,23=24,1.62,25=29,1.3107,30=34,1.0728,35=39,1.0,"
    "40=44,.94,45=49,.9,50=54,.82,55=74,.79"_rates,
    "17=18,2.527,19=20,2.283,21=22,1.941,23=24,1.62,25=29,1.3107,30=34,1.0728,35=39,1.0,"
    "40=44,.94,45=49,.9,50=74,.82"_rates);
inline constexpr RateTable OTHER_AGE_FACTORS =
    "17=18,2.791,19=20,2.245,21=22,1.947,23=24,1.615,25=29,1.2922,30=34,1.0741,35=49,1.0,"
    "50=74,.926"_rates;
// Holds ages 21 to 24 and no others. At 22 the factor is 2.20, against 1.947 in OTHER_AGE_FACTORS.
inline constexpr RateTable OTHER_AGE_FACTORS_GROUPS_7_8 = "21=22,2.20,23=24,1.8"_rates;
inline constexpr RateTable OTHER_AGE_FACTORS_GROUPS_9_10 = "21=22,2.35,23=24,1.95"_rates;

inline constexpr RateTable COMPREHENSIVE_GROUP_FACTORS =
    "1,1.0,2,1.026,3,1.051,4,1.078,5,1.181,6,1.283,7,1.375,8,1.425,9,1.588,10,1.795,11,1.994,"
    "12,2.21,13,2.447,14,2.678,15,3.098,16,3.507,17,3.867,18,4.385,19,5.147,20,5.661"_rates;
inline constexpr RateTable OTHER_GROUP_FACTORS =
    "1,1.0,2,1.0253,3,1.0548,4,1.097,5,1.173,6,1.206,7,1.472,8,1.511,9,1.627,10,1.726,11,2.047,"
    "12,2.102,13,2.262,14,2.321,15,2.941,16,3.017,17,3.507,18,4.0,19,4.893,20,5.381"_rates;

inline constexpr double COMPREHENSIVE_RESTRICTED_FACTOR = by_rate_set(0.77, 0.7695);
inline constexpr double OTHER_RESTRICTED_FACTOR = by_rate_set(0.855, 0.7695);

inline constexpr RateTable LOMBARD_NCD_SCALE =
    by_rate_set("1,30,2,40,3,52.5,4,62.5,5=9,67.5"_rates, "1,30,2,40,3,50,4,60,5=9,67.5"_rates);
// With 1000 before NCD, five years' bonus leaves 325, while the protected premium is 360 this
// month and 380 last month.
inline constexpr double PROTECTED_SHARE = by_rate_set(0.36, 0.38);  // of the premium before NCD

inline constexpr RateTable COMPREHENSIVE_CAR_AGE_FACTORS =
    "0,1.05,1,1.0,2,.925,3,.87,4,.85,5,.825,6,.8,7=9,.75,10=30,.725"_rates;
inline constexpr RateTable OTHER_CAR_AGE_FACTORS =
    by_rate_set("7,.925,8=99,.9"_rates, "7=99,.95"_rates);

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 40, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 70, .code = BD_VOL_XS_MAX_100},
    {.from = 150, .excess = 150, .percent = 17.5, .cap = 100},
    {.from = 250, .excess = 250, .percent = 22.5, .cap = 150},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

inline constexpr ValueCharge VALUE_CHARGE{.included = 20'000, .unit = 1000, .pounds_per_unit = 10};
// A car worth 25,000 is 5 units over the ordinary limit, for 50 pounds, but 10 units over this
// one, for 100.
inline constexpr ValueCharge PROTECTED_VALUE_CHARGE{
    .included = 15'000, .unit = 1000, .pounds_per_unit = 10};

inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double LONG_TERM_LEARNER_FACTOR = 1.25;
inline constexpr double MUCH_YOUNGER_DRIVER_FACTOR = 2.0;
inline constexpr double YOUNGER_DRIVER_FACTOR = 1.5;
inline constexpr double THIRD_PARTY_FACTOR = 0.85;
inline constexpr double ABS_FACTOR = 0.95;
inline constexpr double WINDSCREEN_CHARGE = 30;
inline constexpr double COMPREHENSIVE_MINIMUM = 100;
inline constexpr double OTHER_MINIMUM = by_rate_set(80, 70);

inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "C,50,D,75,H,100"_letter_rates;
inline constexpr double OCCUPATION_EXCESS = 50;
inline constexpr double LEAST_PROTECTED_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{200, 125, 100};

// Claims and convictions.

// Points by the driver's age, for an incident of the last 12, 24, 36 and 60 months.
struct PointsScale {
    RateTable first_year;
    RateTable second_year;
    RateTable third_year;
    RateTable older;
};

inline constexpr int LARGE_CLAIM = 3000;
inline constexpr PointsScale FIRST_SMALL_CLAIM_POINTS{"17=20,5,21=24,3,25=69,2"_rates,
                                                      "17=20,4,21=24,2,25=69,1"_rates,
                                                      "17=20,2,21=69,1"_rates, "0=20,2"_rates};
// At 22, a claim 18 months old scores 3 here but 2 as a first claim.
inline constexpr PointsScale LATER_SMALL_CLAIM_POINTS{
    "17=20,5,21=24,4,25=69,2"_rates, "17=20,5,21=24,3,25=69,2"_rates,
    "17=20,3,21=29,2,30=69,1"_rates, "0=20,2"_rates};
inline constexpr PointsScale LARGE_CLAIM_POINTS{
    "17=20,6,21=24,5,25=69,4"_rates, "17=20,6,21=24,4,25=69,2"_rates, "17=20,5,21=69,2"_rates,
    "17=20,3,21=24,1,25=69,0"_rates};
inline constexpr CodeList CARELESS_OR_LEARNER_OFFENCES = "CD,PL"_codes;
inline constexpr PointsScale CARELESS_OR_LEARNER_OFFENCE_POINTS{
    "17=20,5,21=24,4,25=69,3"_rates, "17=20,5,21=24,3,25=69,2"_rates,
    "17=20,4,21=24,3,25=69,1"_rates, "17=20,3,21=24,2,25=69,1"_rates};
// No first-year table is given, and the others start at 25, 21 and 17. A driver of 22 therefore
// has an entry from the third year back, and one of 18 has one just in the oldest band.
inline constexpr PointsScale DRINK_DRIVING_POINTS{
    .second_year = "25=99,15"_rates,
    .third_year = "21=24,12,25=29,11,30=69,10"_rates,
    .older = "17=20,12,21=24,11,25=29,10,30=69,9"_rates};
inline constexpr PointsScale OTHER_OFFENCE_POINTS{"0=99,2"_rates, "0=99,2"_rates,
                                                  "17=20,2,21=69,1"_rates, "0=20,1"_rates};

inline constexpr CodeList REFERRED_OFFENCES =
    "AC,IN,BA,CD4,CD5,CD6,CD7,DD,LC3,LC4,LC5,MS5,MS9,DR8,DR9,NE,UT"_codes;

// The points taken off by NCD years, for one, two and three convictions.
inline constexpr std::array CONVICTION_CREDITS{"1,1,2,2,3,3,4=9,4"_rates, "1,0,2,1,3,2,4=9,3"_rates,
                                               "1=2,0,3,1,4=9,2"_rates};

// Both tables run from 3 to 10 points and need the same limits. Three or four points load the
// premium by 1.25 with no excess, and six give an excess of 50 and a factor of 1.5.
inline constexpr RateTable POINTS_EXCESSES = "3=4,0,5=6,50,7=8,75,9=10,100"_rates;
inline constexpr RateTable POINTS_FACTORS = "3=4,1.25,5,1.33,6,1.5,7=8,1.75,9=10,2.0"_rates;

}  // namespace lombard
