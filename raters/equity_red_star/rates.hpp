/*
 * Holds the rates, excesses and limits of the standard, TARGET and executive schemes as
 * compile-time constants. Premiums begin in one of two grids, chosen by cover, and the tables and
 * factors then scale them. The ends of the grids and age tables go with the acceptance checks: a
 * group or age let through there needs a premium or factor here, so change both together. Some
 * adjustments are multipliers, such as .8, and others percentages, such as 25, and the two must
 * not be mixed.
 */
#pragma once

#include "rating/kit.hpp"

namespace equity_red_star {

// Whole pounds by area (1 to 12) and car group (1 to 18). Groups above 14 are comprehensive only.
using AreaRow = GridRow<18>;
using CoverGrid = PremiumGrid<12, 18>;

inline constexpr AreaRow COMPREHENSIVE_AREA_1{533,  576,  621,  666,  730,  796,  877,  959,  1053,
                                              1148, 1260, 1372, 1526, 1679, 1805, 1940, 2086, 2242};
inline constexpr AreaRow COMPREHENSIVE_AREA_12{942,  1018, 1094, 1170, 1287, 1405,
                                               1545, 1685, 1852, 2020, 2224, 2428,
                                               2696, 2965, 3187, 3426, 3682, 3959};
// The four zeros stand for groups 15 to 18, which is_group_too_high refuses on these covers; they
// are not premiums.
inline constexpr AreaRow NON_COMPREHENSIVE_AREA_1{330, 330, 358, 358, 396, 432, 474, 518, 569,
                                                  620, 678, 737, 838, 940, 0,   0,   0,   0};
inline constexpr AreaRow NON_COMPREHENSIVE_AREA_12{
    634, 634, 685, 685, 752, 820, 901, 984, 1082, 1182, 1290, 1399, 1590, 1782, 0, 0, 0, 0};

// Rows are counted from 0, so 0 is area 1 and 11 is area 12. The ten rows between are estimated
// from these two, so a change to either end shifts them as well.
inline constexpr CoverGrid COMPREHENSIVE_GRID =
    estimated_evenly<12>(given(0, COMPREHENSIVE_AREA_1), given(11, COMPREHENSIVE_AREA_12));
inline constexpr CoverGrid NON_COMPREHENSIVE_GRID =
    estimated_evenly<12>(given(0, NON_COMPREHENSIVE_AREA_1), given(11, NON_COMPREHENSIVE_AREA_12));

inline constexpr RateTable YEAR_OF_MAKE_FACTORS = "60=84,.85,85=87,.9,88,.925,89,.95"_rates;
inline constexpr int STANDARD_CAR_VALUE = 15'000;
inline constexpr double ONE_OR_TWO_DRIVERS_FACTOR = 0.8;

// Turns gross into net: 500 gross is 200 net. The minimum below is compared with the net figure.
inline constexpr double NET_FACTOR = 0.4;
inline constexpr double NET_MINIMUM = 100;
inline constexpr double PROTECTION_PERCENT = 10;
inline constexpr double LEAST_PROTECTION = 15;

// The standard scheme.

inline constexpr double HIGH_VALUE_PERCENT = 1;  // of the value above the standard
inline constexpr double FIRE_THEFT_PER_10_POUNDS = 0.175;
inline constexpr double FIRE_THEFT_UNDER_1000 = 17.5;
inline constexpr double NO_GARAGE_PERCENT_OF_VALUE = 1;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;

inline constexpr RateTable YOUNG_DRIVER_LOADINGS = "0=20,25,21=25,15"_rates;
// Ages 25 to 29 are the base at 1.0. A rating age outside 17 to 99 has no factor and ends in
// NO_RATE_FOR_DRIVER_AGE.
inline constexpr RateTable AGE_FACTORS =
    "17=18,2.75,19=20,2.5,21=22,2.00,23=24,1.75,25=29,1.0,30=34,.925,"
    "35=39,.875,40=49,.825,50=99,.75"_rates;
inline constexpr RateTable YOUNG_LADY_AGE_FACTORS =
    "17=18,2.25,19=20,2.0,21=22,1.75,23=24,1.5"_rates;
inline constexpr double YOUNG_LADY_FACTOR = 0.8;
inline constexpr double NONE_UNDER_25_FACTOR = 0.925;
inline constexpr double NONE_UNDER_30_FACTOR = 0.9;
inline constexpr double THREE_OR_FOUR_DRIVERS_FACTOR = 0.875;
inline constexpr double INTRO_NCD = 30;

// The cap limits what the percentage can give: 10 percent reaches 30 at a premium of 300, and
// above that the discount stays at 30.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 30, .code = BD_VOL_XS_MAX_50},
    {.from = 75, .excess = 75, .percent = 12.5, .cap = 45, .code = BD_VOL_XS_MAX_75},
    {.from = 100, .excess = 100, .percent = 15, .cap = 60},
    {.from = 150, .excess = 150, .percent = 17.5, .cap = 90},
    {.from = 250, .excess = 250, .percent = 20, .cap = 150},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true};

// On every cover, and on top of the band's own.
inline constexpr double EXTRA_WITH_VOLUNTARY_EXCESS = 50;
inline constexpr RateTable GROUP_EXCESSES = "8=12,50,13=14,100,15=16,150,17=18,200"_rates;
// Comes on top of GROUP_EXCESSES on the standard scheme, so a comprehensive car in group 12 bears
// 50 + 50.
inline constexpr RateTable COMPREHENSIVE_GROUP_EXCESSES = "12,50,13=18,100"_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 200, 200};
// Letters before F have no entry, and price_standard then adds 0.
inline constexpr LetterRateTable AREA_EXCESSES = "F=J,100,K=Z,250"_letter_rates;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// Claims and convictions. The loadings are percentages.
inline constexpr CodeList EQUITY_RED_STAR_REFER_OFFENCES =
    "AC,BA,DD,DR,IN,LC,MS5,CD4,CD5,CD6,CD7,UT,TT,XX"_codes;
inline constexpr double CLAIM_LOADING = 25;
inline constexpr double CONVICTION_WITH_ACCIDENT_LOADING = 25;
inline constexpr int FREE_PENALTY_POINTS = 3;
inline constexpr double PENALTY_POINT_LOADING = 10;

// TARGET.

inline constexpr RateTable TARGET_AGE_FACTORS = "35=39,.875,40=49,.8,50=69,.725"_rates;
inline constexpr double TARGET_FACTOR = 0.8;
inline constexpr ExcessBand TARGET_EXCESS{.from = 0, .excess = 75, .percent = 12.5, .cap = 45};
inline constexpr double TARGET_LADY_FACTOR = 0.95;

// EXECUTIVE and EXEC. OPTION.

struct ExecutiveRates {
    RateTable age_factors;
    double factor;
};

// Both rate sets use the same age bands and start at 35, the least age accepted for driver slot 0.
// A lower age limit would need a new band in each set.
inline constexpr ExecutiveRates EXECUTIVE_RATES{
    by_rate_set("35=39,.875,40=49,.800,50=99,.725"_rates, "35=39,.875,40=49,.825,50=99,.75"_rates),
    0.85};
inline constexpr ExecutiveRates OPTION_RATES{
    by_rate_set("35=39,.875,40=49,.775,50=99,.700"_rates, "35=39,.850,40=49,.800,50=99,.725"_rates),
    0.775};

inline constexpr double EXECUTIVE_FIRE_THEFT_CHARGE = 20;
inline constexpr double EXECUTIVE_NCD = 60;
inline constexpr RateTable EXECUTIVE_GROUP_EXCESSES = "15=16,150,17=18,200"_rates;
inline constexpr ExcessBand EXECUTIVE_EXCESS_BANDS[] = {
    {.from = 0, .excess = 50, .percent = 10, .cap = 30},
    {.from = 100, .excess = 100, .percent = 15, .cap = 60},
};
// The lowest band is taken without one being asked for. No step shows the discount.
inline constexpr VoluntaryExcess EXECUTIVE_VOLUNTARY_EXCESS{
    .bands = EXECUTIVE_EXCESS_BANDS, .by_share = true, .shown = ExcessShown::NO_STEP};

}  // namespace equity_red_star
