// Figures are rating points unless they are named otherwise.
#pragma once

#include "rating/kit.hpp"

namespace commercial_union {

// Both schemes.

inline constexpr double PREMIUM_AT_NO_POINTS = 165.6937;
// Compounds, so that about 57 points double the premium.
inline constexpr double GROWTH_PER_POINT = 1.012272234;
// A higher total is declined. It also fixes the size of the premium table in common.cpp.
inline constexpr int MOST_POINTS = 319;

// The mainland goes by area number, while the islands share one figure whatever their letter.
struct AreaPoints {
    RateTable mainland;
    double islands;
};

inline constexpr std::string_view ISLAND_AREAS = "WXYZ";
// Comes on top of the flat island figure: area W under comprehensive BONUS cover makes 97 - 20 =
// 77.
inline constexpr LetterRateTable ISLAND_POINTS = "W,-20,X,-12,Y,-8"_letter_rates;

inline constexpr double OLD_CAR_FIRE_THEFT_POINTS = -10;
// A whole number because it takes part in the index and the size of the premium table.
inline constexpr int PROTECTED_BONUS_POINTS = 10;
inline constexpr double PROTECTED_NET_FACTOR = 0.4;  // what the full no-claims discount leaves
inline constexpr double NOVICE_EXCESS = 150;

// BONUS.

inline constexpr AreaPoints BONUS_COMPREHENSIVE_AREA_POINTS{
    "1,101,2,105,3,109,4,113,5,117,6,121,7,125,8,129,9,133,10,137,11,141,12,145,13,149"_rates, 97};
// Serves fire and theft as well as third party only, which has THIRD_PARTY_POINTS taken off
// besides.
inline constexpr AreaPoints BONUS_OTHER_COVER_AREA_POINTS{
    "1,51,2,55,3,59,4,63,5,67,6,71,7,75,8,79,9,84,10,88,11,92,12,96,13,100"_rates, 47};

// Two rate sets, alike up to group 8. They part at group 9, with 54 against 55, and reach 119 and
// 124 at group 20.
inline constexpr RateTable BONUS_GROUP_POINTS = by_rate_set(
    "1,0,2,6,3,12,4,18,5,26,6,34,7,41,8,48,9,54,10,59,11,65,12,71,13,76,14,82,15,88,16,94,"
    "17,100,18,106,19,112,20,119"_rates,
    "1,0,2,6,3,12,4,18,5,26,6,34,7,41,8,48,9,55,10,61,11,68,12,75,13,81,14,87,15,93,16,99,"
    "17,105,18,111,19,117,20,124"_rates);
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "B,50,C,100,G,200"_letter_rates;

// The two sets differ from 50 upwards, where the second takes off 4 points less. Negative figures
// are discounts and are added as they stand.
inline constexpr RateTable BONUS_AGE_POINTS = by_rate_set(
    "17=25,26,26,24,27,20,28,18,29,14,30,12,31,10,32,8,33,6,34,4,35=49,0,"
    "50=54,-15,55=59,-19,60=74,-25"_rates,
    "17=25,26,26,24,27,20,28,18,29,14,30,12,31,10,32,8,33,6,34,4,35=49,0,"
    "50=54,-11,55=59,-15,60=74,-21"_rates);

// Written as positive figures, which add_car_age_points subtracts. The sets differ at 8 and 9
// years, 16 against 11.
inline constexpr RateTable BONUS_CAR_AGE_POINTS_OFF =
    by_rate_set("0=3,0,4=5,7,6=7,11,8=9,16,10=99,23"_rates, "0=3,0,4=5,7,6=9,11,10=99,23"_rates);

// By the main driver's age.
inline constexpr RateTable INSURED_OR_SPOUSE_POINTS = "25=34,-6,35=39,-8,40=59,-14,60=74,-10"_rates;
inline constexpr double TWO_DRIVERS_POINTS = -6;

inline constexpr double CLASS_1_POINTS = 1;
inline constexpr double FULL_BUSINESS_POINTS = 20;
inline constexpr double PREFERRED_OCCUPATION_POINTS = -8;
inline constexpr double THIRD_PARTY_POINTS = -10;

inline constexpr int INCLUDED_VALUE = 25'000;
inline constexpr int VALUE_UNIT = 5000;
inline constexpr double POINTS_PER_VALUE_UNIT = 4;

// The excess that the client bears, by the most he will; then the points, by that excess.
inline constexpr RateTable VOLUNTARY_EXCESSES = "50=99,50,100=199,100,200=999,200"_rates;
// The keys are the results of VOLUNTARY_EXCESSES, so a new excess there needs a row here.
inline constexpr RateTable VOLUNTARY_EXCESS_POINTS = "50,-8,100,-16,200,-20"_rates;

inline constexpr double CONVICTION_POINTS = 18;
// Matched against the start of an offence code: "CD4" takes in CD40, and "DR" every code that
// begins so.
inline constexpr CodeList REFERRED_OFFENCES =
    "AC,BA,DD,CD4,CD5,CD6,CD7,DR,UT,XX,TT,NE,MS5,MS6"_codes;

// DUAL.

inline constexpr AreaPoints DUAL_COMPREHENSIVE_AREA_POINTS{
    "1, 5,2, 9,3,13,4,17,5,21,6,25,7,29,8,33,9,37,10,41,11,45,12,49,13,53"_rates, 1};
// Some 7 or 8 points above the comprehensive figures, but DUAL_FIRE_THEFT_POINTS more than makes
// up for it: area 1 comes to 12 - 53 = -41.
inline constexpr AreaPoints DUAL_FIRE_THEFT_AREA_POINTS{
    "1,12,2,16,3,20,4,24,5,28,6,32,7,36,8,40,9,45,10,49,11,53,12,57,13,61"_rates, 8};

// Also the second rate set of the comprehensive table below, so a change here alters both covers.
inline constexpr RateTable CU_DUAL_GROUP_POINTS =
    "1,0,2,6,3,12,4,18,5,26,6,34,7,41,8,48,9,55,10,61,11,68,12,75,13,81,14,87,15,93,16,99"_rates;
inline constexpr RateTable CU_DUAL_COMPREHENSIVE_GROUP_POINTS = by_rate_set(
    "1,0,2,6,3,12,4,18,5,26,6,34,7,41,8,48,9,54,10,59,11,65,12,71,13,76,14,82,15,88,16,94"_rates,
    CU_DUAL_GROUP_POINTS);

// Starts at 30, the lowest age that the scheme accepts. The sets differ from 50 upwards, by 4
// points.
inline constexpr RateTable CU_DUAL_AGE_POINTS =
    by_rate_set("30,79,31,77,32,75,33,73,34,71,35=39,67,40=49,59,50=54,43,55=59,39,60=74,37"_rates,
                "30,79,31,77,32,75,33,73,34,71,35=39,67,40=49,59,50=54,47,55=59,43,60=74,41"_rates);

// Taken off.
inline constexpr RateTable CU_DUAL_CAR_AGE_POINTS = by_rate_set(
    "0=2,0,3,2,4=5,10,6=7,16,8=9,21,10=99,31"_rates, "0=2,0,3,2,4=5,10,6=9,16,10=99,31"_rates);

inline constexpr double DUAL_FIRE_THEFT_POINTS = -53;
inline constexpr double DUAL_WINDSCREEN_POINTS = 6;
inline constexpr double DUAL_COMPULSORY_EXCESS = 50;
inline constexpr double DUAL_VOLUNTARY_EXCESS = 50;
inline constexpr double DUAL_VOLUNTARY_EXCESS_POINTS = -5;

}  // namespace commercial_union
