#pragma once

#include "rating/kit.hpp"

namespace norman {

// The row of the grids, by area. Any other area is on row 0.
inline constexpr RateTable NORMAN_AREA_ROWS = "0,0,1,1,2,3,3,5,4,6,5,7"_rates;
inline constexpr int AREA_1A_ROW = 2;
inline constexpr int AREA_2A_ROW = 4;

// Whole pounds by that row and car group. LADYCAR rates on its first four rows and nine groups.
// clang-format off
inline constexpr PremiumGrid<8, 15> NORMAN_BASE_PREMIUM{
    {539, 568, 602, 635, 691, 747, 840, 933, 1028, 1084, 1204, 1341, 1480, 1698, 1926},
    {569, 599, 647, 693, 744, 794, 891, 991, 1093, 1154, 1280, 1426, 1572, 1800, 2043},
    {593, 624, 676, 726, 780, 836, 942, 1045, 1151, 1214, 1352, 1510, 1660, 1897, 2154},
    {620, 652, 706, 758, 820, 881, 992, 1101, 1212, 1277, 1420, 1585, 1748, 2003, 2271},
    {648, 683, 742, 801, 863, 925, 1041, 1156, 1274, 1343, 1493, 1664, 1834, 2101, 2384},
    {679, 714, 778, 842, 907, 970, 1090, 1211, 1336, 1408, 1562, 1741, 1920, 2199, 2494},
    {831, 874, 949, 1026, 1108, 1191, 1340, 1487, 1638, 1728, 1921, 2141, 2358, 2700, 3062},
    {1049, 1103, 1199, 1296, 1398, 1499, 1688, 1875, 2063, 2173, 2411, 2686, 2965, 3400, 3858},
};
// clang-format on

inline constexpr RateTable NORMAN_AGE_FACTORS =
    "21=22,1.9,23=24,1.6,25=29,1.4,30=34,1.15,35=39,1.0,40=44,.95,45=49,.9,50=54,.86,"
    "55=59,.825,60=64,.8,65=70,.775"_rates;
inline constexpr RateTable NORMAN_CAR_AGE_FACTORS =
    "0=3,1.0,4=6,.94,7=9,.85,10=12,.8,13=88,.7"_rates;
inline constexpr RateTable NORMAN_NCD_PERCENT = "1,30,2,40,3,50,4,60,5=9,65"_rates;
inline constexpr double INTRO_NCD = 30;
inline constexpr double HIGHER_INTRO_NCD = 40;
inline constexpr double CLASS_1_FACTOR = 1.05;
inline constexpr double FIRE_THEFT_FACTOR = 0.7;
inline constexpr double THIRD_PARTY_FACTOR = 0.5;

// A voluntary excess, and the share of the premium that it saves, up to a cap in pounds.
struct ExcessOption {
    int excess;
    double share;
    double cap;
};

inline constexpr ExcessOption EXCESS_OF_100{100, 0.17, 35};
inline constexpr ExcessOption EXCESS_OF_50{50, 0.11, 25};
inline constexpr ExcessOption SECOND_50{50, 0.07, 15};  // on top of a compulsory 50

inline constexpr RateTable NORMAN_PROTECTED_FACTORS =
    "30=34,1.18,35=44,1.16,45=49,1.14,50=54,1.13,55=70,1.11"_rates;
inline constexpr double PROTECTED_EXCESS = 50;

// The standard scheme and VALUE 100.

inline constexpr double VALUE_100_FACTOR = 0.923;
inline constexpr int FIRMS_RATING_AGE = 30;
inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.75;
inline constexpr double PARTNERS_FACTOR = 0.825;
inline constexpr double DRIVERS_FROM_30_FACTOR = 0.9;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;

// By the youngest driver's age.
inline constexpr RateTable YOUNG_DRIVER_LOADS_ONE_CAR = "0=20,.3,21=24,.15"_rates;
inline constexpr RateTable YOUNG_DRIVER_LOADS_MORE_CARS = "0=20,1.0,21=24,.5"_rates;

// The breakdown shows these two to one decimal.
struct UseLoading {
    double factor;
    double shown_percent;
};

inline constexpr UseLoading CLASS_2_LOADING{1.3333, 33.3};
inline constexpr UseLoading CLASS_3_LOADING{1.6667, 66.6};

inline constexpr LetterRateTable GROUP_LETTER_EXCESS = "L,50,N,100,P,250"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{200, 100, 100};

inline constexpr NumberList ACCEPTED_DISABILITIES = "14,20,22"_numbers;
inline constexpr NumberList UNENDORSED_DISABILITIES = "14"_numbers;
inline constexpr CodeList ACCEPTABLE_OFFENCES = "SP,TS,PL,PC,CU,CD4,CD5,CD6,CD7,MS1,MS2,MS3"_codes;
inline constexpr CodeList EXCEPTED_OFFENCES = "PL2"_codes;

// MASTER MOTORIST. Its premiums are net of the bonus.

// clang-format off
inline constexpr PremiumGrid<7, 12> NORMAN_MASTER_MOTORIST_GRID{
    {141, 150, 158, 166, 182, 197, 221, 245, 271, 285, 317, 353},
    {149, 156, 170, 183, 197, 209, 234, 260, 287, 304, 336, 375},
    {156, 164, 178, 192, 207, 221, 248, 275, 302, 319, 355, 396},
    {162, 171, 185, 199, 216, 232, 262, 291, 318, 334, 372, 415},
    {170, 179, 196, 211, 227, 243, 274, 305, 335, 352, 392, 437},
    {179, 187, 205, 223, 240, 255, 288, 319, 351, 369, 408, 455},
    {210, 220, 241, 262, 282, 300, 338, 375, 412, 434, 479, 534},
};
// clang-format on
inline constexpr double MASTER_MOTORIST_NCD = 60;
inline constexpr double MASTER_MOTORIST_EXCESS = 50;
inline constexpr double MASTER_MOTORIST_MINIMUM = 50;

// LADYCAR.

inline constexpr RateTable NORMAN_LADYCAR_AGE_DISCOUNTS =
    "21=22,.59,23=24,.62,25=29,.63,30=34,.65"_rates;
inline constexpr LetterRateTable LADYCAR_GROUP_LETTER_EXCESS = "N,100,P,250"_letter_rates;
inline constexpr double LADYCAR_LEAST_EXCESS = 75;
inline constexpr double LADYCAR_UNDER_25_EXCESS = 150;
inline constexpr double LADYCAR_PROTECTED_FACTOR = 1.18;

}  // namespace norman
