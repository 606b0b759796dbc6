// Amounts are for one quarter. Loads are percentages, added up and applied together.
#pragma once

#include "rating/kit.hpp"

namespace sabre {

inline constexpr double COMPREHENSIVE_BASE = 282.5939;
// Serves both lesser covers. Third party only then takes THIRD_PARTY_FACTOR on top, in rate_sabre.
inline constexpr double OTHER_COVER_BASE = 87.801;
inline constexpr double THIRD_PARTY_FACTOR = 0.75;
// A floor for the quarter, set before the value charge, the loads and the multiplication by
// QUARTERS, so 40 comes to at least 160 a year.
inline constexpr double MINIMUM_PREMIUM = 40;
inline constexpr int QUARTERS = 4;

// An entry is an age or a range of ages, then its factor: "20=21,1.638" covers 20 and 21. Ages
// outside 17 to 75 have no factor.
inline constexpr RateTable COMPREHENSIVE_AGE_FACTORS =
    "17,2.481,18,2.241,19,1.993,20=21,1.638,22=23,1.420,24=29,1.235,30=49,1.116,50=75,1.0"_rates;
inline constexpr RateTable OTHER_COVER_AGE_FACTORS =
    "17,2.475,18,2.235,19,1.988,20=21,1.636,22=23,1.337,24=29,1.218,30=49,1.130,50=75,1.093"_rates;
inline constexpr RateTable GROUP_FACTORS =
    "1,.95,2,1.0,3,1.05,4,1.10,5,1.18,6,1.27,7,1.365,8,1.47,9,1.58,10,1.66,11,1.75,12,1.87,13,2.0,"
    "14,2.14,15,2.30,16,2.44,17,2.60,18,2.78,19,2.99,20,3.18,21,3.38,22,3.58,23,3.77,24,4.16,"
    "25,5.2"_rates;
inline constexpr RateTable GROUPS_10_11_AGE_FACTORS = "17=23,1.38,24=29,1.27,30=75,1.05"_rates;
inline constexpr RateTable FROM_GROUP_13_AGE_FACTORS = "17=23,1.44,24=29,1.32,30=99,1.0"_rates;

// The groups that each mark in the group code takes off, unless the cover is comprehensive.
inline constexpr LetterRateTable GROUP_REDUCTIONS = "*,2,<,1,>,3"_letter_rates;

inline constexpr LetterRateTable AREA_FACTORS =
    "J,.95,K,1.0,L,1.07,M,1.15,N,1.2,P,1.25,Q,1.3,R,1.35,S,1.45,T,1.52,V,1.6,W,1.9,X,2.4,Y,2.6,"
    "Z,3.1"_letter_rates;
// Stands in for the 1.15 of area M in AREA_FACTORS; it is not multiplied with it.
inline constexpr double OTHER_COVER_AREA_M_FACTOR = 1.1;

inline constexpr double COMPREHENSIVE_BEFORE_1988_FACTOR = 0.8;
// Keyed by the last two digits of the year of make.
inline constexpr RateTable FIRE_THEFT_YEAR_FACTORS =
    "60=81,.750,82=83,.800,84=85,.85,86=87,.875,88,.9,89=90,1.0,91=94,1.05"_rates;
inline constexpr RateTable THIRD_PARTY_YEAR_FACTORS = "60=85,.875,86=88,.925,89=94,1.0"_rates;

inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.85;

// By age.
struct LadyDriverFactors {
    RateTable to_group_9;
    RateTable to_group_12;
    RateTable from_group_13;
};

// The three tables agree up to age 21 and from 30 on. Only the ages 22 to 29 depend on the car
// group.
inline constexpr LadyDriverFactors COMPREHENSIVE_LADY_FACTORS{
    "17,.81,18,.8,19,.7,20,.74,21,.70,22,.78,23,.74,24,.79,25=29,.73,30=49,.81,50=99,.9"_rates,
    "17,.81,18,.8,19,.7,20,.74,21,.70,22,.72,23,.68,24,.74,25=29,.60,30=49,.81,50=99,.9"_rates,
    "17,.81,18,.8,19,.7,20,.74,21,.70,22,.72,23,.68,24,.68,25=29,.55,30=49,.81,50=99,.9"_rates};
inline constexpr LadyDriverFactors OTHER_COVER_LADY_FACTORS{
    "17,.81,18,.8,19,.7,20,.70,21,.66,22,.82,23,.78,24,.81,25=29,.75,30=49,.87,50=99,.9"_rates,
    "17,.81,18,.8,19,.7,20,.70,21,.66,22,.75,23,.72,24,.76,25=29,.62,30=49,.87,50=99,.9"_rates,
    "17,.81,18,.8,19,.7,20,.70,21,.66,22,.75,23,.71,24,.70,25=29,.57,30=49,.87,50=99,.9"_rates};

// In the first two bands the cap is reached at a premium of 125, where 10 percent is 12.50 and 15
// percent is 18.75.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 12.5},
    {.from = 75, .excess = 75, .percent = 15, .cap = 18.75},
    {.from = 100, .excess = 100, .percent = 17.5, .cap = 25},
};
// Of the rated driver's premium, and shown in pounds.
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS, .by_share = true, .shown = ExcessShown::POUNDS};

inline constexpr double INTRO_NCD = 20;
// A car worth 23'000 is 3 units over the included value and adds 15 pounds to the quarter, before
// loads.
inline constexpr ValueCharge VALUE_CHARGE{.included = 20'000, .unit = 1000, .pounds_per_unit = 5};

// Loads.

inline constexpr int LOWER_GROUP_LOAD = 15;
inline constexpr int HIGHER_GROUP_LOAD = 30;
inline constexpr int CLASS_2_LOAD = 30;
inline constexpr int CLASS_3_LOAD = 50;
inline constexpr int LICENCE_LOAD = 20;
inline constexpr int NEW_RESIDENT_LOAD = 10;
inline constexpr LetterRateTable OCCUPATION_LOADS = "V,10,W,15,X,20,Y,25"_letter_rates;
inline constexpr int CLASS_Z_LOAD = 50;

inline constexpr int THEFT_LOAD = 20;
inline constexpr RateTable ACCIDENT_LOADS = "1,0,2,20,3,45"_rates;
inline constexpr int REPEATED_SPEEDING_LOAD = 10;
inline constexpr int DISQUALIFICATION_LOAD = 20;
// DD6 is referred here and so has no load in OFFENCE_LOADS, where DD1 to DD5, DD7 and DD8 do.
inline constexpr CodeList REFERRED_OFFENCES = "DD6,TT,XX,NE"_codes;

// Percent first, then the codes that bring it. SP codes have no entry, so they add nothing by
// themselves.
inline constexpr OffencePoints OFFENCE_LOADS[] = {
    {50, "MS5,CD4,CD5,CD6,CD7,DD5,DD7,DD8"_codes},
    {35, "DR1,DR2,DR3,DR6,DR7,DR8"_codes},
    {30, "DD1,DD2,DD3,DD4,DR4,DR5,DR9"_codes},
    {25, "BA"_codes},
    {20, "IN1,LC3,LC4,LC5"_codes},
    {15, "MS4,MS7,CD1,CD2,CD3,AC"_codes},
    {10, "CU,LC1,LC2,MS1,MS2,MS3,MS8,MS9,MW,PC,PL,TS"_codes},
};

// Excesses.

struct GroupExcesses {
    // The limit is inclusive: a car worth exactly 15'000 belongs to the first band.
    int up_to_value;
    RateTable by_group;
};

// Keep the bands in rising order of value, since group_excess takes the first one that fits. A car
// worth 18'000 in group 16 skips the first band and gets 250 from the second. The last limit
// equals the highest value that check_acceptance lets through.
inline constexpr GroupExcesses GROUP_EXCESSES[] = {
    {15'000, "10=11,25,12=13,50,14=15,75,16=17,150,18=19,250,20=21,400"_rates},
    {20'000, "10=15,100,16=17,250,18=19,400,20=21,500"_rates},
    {25'000, "10=15,250,16=17,350,18=19,500,20=21,650"_rates},
    {30'000, "10=15,400,16=17,500,18=21,750"_rates},
    {35'000, "10=15,500,16=21,750"_rates},
};

inline constexpr double LOADED_DRIVER_EXCESS = 50;
inline constexpr YoungDriverScale YOUNG_DRIVER_EXCESSES{"17=19,200,20=24,100"_rates, 0};

}  // namespace sabre
