#pragma once

#include "rating/kit.hpp"

namespace enterprise {

// The row of the grids. The plain letters take the odd rows, and the half areas, in order, the
// even. A letter that the table lacks takes the row of area A.
inline constexpr LetterRateTable AREA_ROWS = "A,1,B,3,C,5,D,7,F,9,G,11,H,13"_letter_rates;
inline constexpr int UNLISTED_AREA_ROW = 1;
inline constexpr CodeList HALF_AREAS = "A-,A1,B1,C1,D1,F1,G1,H1"_codes;

// Whole pounds by area row and group column.
using AreaRow = GridRow<24>;
using CoverGrid = PremiumGrid<15, 24>;

inline constexpr CoverGrid ENTERPRISE_COMPREHENSIVE_GRID = estimated_evenly<15>(
    given(0, AreaRow{740,  760,  790,  810,  880,  950,  990,  1020, 1040, 1080, 1120, 1150,
                     1190, 1220, 1330, 1430, 1530, 1630, 1730, 1820, 1910, 2000, 2390, 2790}),
    given(14, AreaRow{1330, 1360, 1440, 1520, 1620, 1710, 1750, 1780, 1820, 1850, 1900, 1950,
                      2000, 2050, 2150, 2240, 2340, 2430, 2580, 2730, 2880, 3030, 3570, 4110}));
inline constexpr CoverGrid ENTERPRISE_THIRD_PARTY_GRID = estimated_evenly<15>(
    given(0, AreaRow{290, 290, 290, 290, 330, 360, 380, 400, 420, 440, 460, 470,
                     480, 490, 510, 520, 540, 550, 580, 610, 640, 670, 850, 1030}),
    given(14, AreaRow{550, 550, 550, 550, 600, 640, 660, 670, 680,  690,  720,  740,
                      770, 790, 820, 840, 870, 890, 940, 990, 1040, 1080, 1360, 1630}));

// By area row. Each 1,000 of value above that included adds half as much again.
inline constexpr GridRow<15> ENTERPRISE_FIRE_THEFT_AMOUNT{110, 116, 116, 116, 130, 144, 144, 168,
                                                          176, 192, 200, 216, 236, 272, 300};
inline constexpr int FIRE_THEFT_INCLUDED_VALUE = 2000;

// Points by age, for group columns 0 to 5, 6 to 16, and from 17 on.
inline constexpr RateTable LOW_GROUP_AGE_POINTS =
    "17,51,18,48,19=20,41,21,26,22,15,23,11,24,5,25=69,0,70=74,5"_rates;
inline constexpr RateTable MIDDLE_GROUP_AGE_POINTS =
    "17,56,18,53,19=20,46,21,31,22,21,23,16,24,10,25=29,5,30=69,0,70=74,5"_rates;
inline constexpr RateTable HIGH_GROUP_AGE_POINTS =
    "17,61,18,58,19=20,51,21,36,22,26,23,21,24,15,25=29,10,30=69,0,70=74,10"_rates;

inline constexpr NumberList ACCEPTED_DISABILITIES = "14,28"_numbers;
inline constexpr int DISABILITY_POINTS = 5;
inline constexpr CodeList LOADED_OCCUPATIONS = "F13,S34,B15"_codes;
inline constexpr int OCCUPATION_POINTS = 10;
inline constexpr int HAZARDOUS_OCCUPATION_POINTS = 20;
inline constexpr int CLASS_1_POINTS = 3;
inline constexpr int CLASS_2_POINTS = 10;
inline constexpr int CLASS_3_POINTS = 15;
inline constexpr int LEFT_HAND_DRIVE_POINTS = 10;
inline constexpr int NEW_RESIDENT_POINTS = 15;
inline constexpr int NEW_RESIDENT_NON_UK_LICENCE_POINTS = 25;
inline constexpr int VAN_POINTS = 10;
inline constexpr int VAN_CLASS_3_POINTS = 15;

// The value that comprehensive cover includes, by group column.
inline constexpr RateTable INCLUDED_VALUES = "0=13,10000,14=23,15000"_rates;
inline constexpr int POINTS_PER_THOUSAND = 5;

// By total points.
inline constexpr RateTable LOADING_BANDS =
    "0=5,0,6=10,1,10=15,2,16=20,3,21=25,4,26=30,5,31=35,6,36=45,7,46=55,8,56=65,9,66=75,10,"
    "76=85,11,86=95,12,96=99,13"_rates;
inline constexpr double LOADING_PER_BAND = 0.15;

inline constexpr RateTable NCD_SCALE = "1,20,2,30,3,40,4=9,50"_rates;
inline constexpr RateTable FIRE_THEFT_NCD_FACTORS = "1,.8,2,.7,3,.6,4=9,.5"_rates;
inline constexpr double INTRO_NCD = 10;
inline constexpr double FIRE_THEFT_INTRO_FACTOR = 0.9;

inline constexpr RateTable MATURE_DRIVER_FACTORS = "35=39,.9,40=45,.85,46=50,.8,51=69,.75"_rates;
inline constexpr double PREFERRED_OCCUPATION_FACTOR = 0.85;
inline constexpr double YOUNG_DRIVER_CHARGE = 25;
inline constexpr double MINIMUM_PREMIUM = 100;

// Excesses by total points, for group columns 0 to 5, 6 to 16, 17 to 22, and 23.
inline constexpr RateTable LOW_GROUP_EXCESSES = "0=40,100,41=55,150,56=75,200,76=95,250"_rates;
inline constexpr RateTable MIDDLE_GROUP_EXCESSES =
    "0=5,100,6=40,150,41=55,200,56=75,300,76=95,500"_rates;
inline constexpr RateTable HIGH_GROUP_EXCESSES =
    "0=5,100,6=40,150,41=55,250,56=75,500,76=95,750"_rates;
inline constexpr RateTable TOP_GROUP_EXCESSES =
    "0=10,200,11=35,350,36=55,500,56=75,750,76=95,900"_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// Claims and convictions.

inline constexpr int CLAIM_POINTS = 5;
inline constexpr CodeList REFERRED_OFFENCES = "LC3,LC4,LC5,NE"_codes;
inline constexpr CodeList OFFENCES_REFERRED_FOR_5_YEARS = "UT2,UT3,UT5"_codes;

inline constexpr int EVER = std::numeric_limits<int>::max();

struct OffenceScore {
    CodeList offences;
    int within_months;
    int points;
};

// The first line that fits a conviction scores it.
inline constexpr OffenceScore OFFENCE_POINTS[] = {
    {"DR"_codes, EVER, 10},
    {"CD4,CD5,CD6,CD7"_codes, 60, 30},
    {"CD4,CD5,CD6,CD7"_codes, EVER, 20},
    {"DD,UT1,UT4"_codes, 60, 20},
    {"TT,XX,BA1,BA3"_codes, 60, 15},
    {"AC,CU,IN,LC,MW,PC,PL,SP,TS,BA2,CD1,CD2,CD3,MS1,MS2,MS3,MS4,MS5,MS6,MS7,MS9"_codes, 36, 5},
};

}  // namespace enterprise
