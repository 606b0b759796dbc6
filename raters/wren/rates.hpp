/*
 * Holds, as compile-time constants, the figures that price a WREN risk: premium grids, factors,
 * excesses, bonus scales and points tables. The comprehensive cover grid must come first, because
 * the other three cover grids are worked from it and move when its rows change. The OVER-30 grids
 * stand apart, with a layout of their own. In tables written as text a range and its rate
 * alternate, so 30=49,.812 gives .812 from 30 to 49.
 */
#pragma once

#include "rating/kit.hpp"

namespace wren {

// Whole pounds by area (A, B, C, D or E, F, G, H) and car group (1 to 14).
using AreaRow = GridRow<14>;
using CoverGrid = PremiumGrid<7, 14>;

inline constexpr AreaRow COMPREHENSIVE_AREA_A{572,  602,  658,  695,  793,  858,  966,
                                              1038, 1113, 1162, 1312, 1412, 1575, 1683};
inline constexpr AreaRow COMPREHENSIVE_AREA_H{1055, 1110, 1233, 1314, 1476, 1583, 1815,
                                              1969, 2019, 2052, 2235, 2357, 2583, 2733};
inline constexpr AreaRow OTHER_COVER_AREA_A{260, 260, 274, 288, 324, 348, 393,
                                            406, 424, 436, 473, 497, 542, 571};
inline constexpr AreaRow RAC_COMPREHENSIVE_AREA_A{533, 561,  618,  655,  743,  801,  906,
                                                  975, 1043, 1088, 1226, 1318, 1471, 1572};
inline constexpr AreaRow RAC_OTHER_COVER_AREA_A{244, 244, 258, 271, 304, 326, 357,
                                                377, 397, 409, 445, 469, 510, 536};

// D and E share a row, so the rows run A 0, B 1, C 2, D and E 3, F 4, G 5 and H 6. The two given
// rows are the ends; the five between are estimates.
inline constexpr CoverGrid COMPREHENSIVE_GRID = estimated_along(
    estimated_rise<7>(10), given(0, COMPREHENSIVE_AREA_A), given(6, COMPREHENSIVE_AREA_H));
// Area A alone is given for this cover. The first column of the comprehensive grid, group 1 in
// each area, supplies the rise from one area to the next.
inline constexpr CoverGrid OTHER_COVER_GRID =
    estimated_along(column_of(COMPREHENSIVE_GRID, 0), given(0, OTHER_COVER_AREA_A));
inline constexpr CoverGrid RAC_COMPREHENSIVE_GRID =
    estimated_after(COMPREHENSIVE_GRID, COMPREHENSIVE_AREA_A, RAC_COMPREHENSIVE_AREA_A);
inline constexpr CoverGrid RAC_OTHER_COVER_GRID =
    estimated_along(column_of(COMPREHENSIVE_GRID, 0), given(0, RAC_OTHER_COVER_AREA_A));

inline constexpr std::string_view OCCUPATION_REFERRED_UNDER_30 = "F13";

inline constexpr double ANGUS_FACTOR = 0.9;
inline constexpr double OCCUPATION_FACTOR = 0.875;
inline constexpr RateTable MATURE_DRIVER_FACTORS = "30=49,.812,50=70,.718"_rates;
inline constexpr RateTable YOUNG_DRIVER_FACTORS = "18=19,2.0,20,1.75,21=22,1.25,23=24,1.2"_rates;
inline constexpr double ADDITIONAL_UNDER_21_FACTOR = 1.25;
inline constexpr double ADDITIONAL_UNDER_25_FACTOR = 1.15;
// May come on top of the mature driver's factor: at 35, .812 and .875 together make .7105 before
// rounding.
inline constexpr RateTable INSURED_ONLY_FACTORS = "25=29,.9,30=49,.875,50=70,.85"_rates;
inline constexpr double SPOUSE_FACTOR = 0.9;

inline constexpr double FIRM_CLASS_1_FACTOR = 1.25;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double SELF_EMPLOYED_FACTOR = 1.15;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;
inline constexpr double OLDER_CAR_FACTOR = 0.9;
inline constexpr double PREFERRED_RISK_FACTOR = 0.925;

// A share of an amount, but no less than so many pounds.
struct Charge {
    double share;
    double minimum;

    // With a share of 0.06 and a minimum of 30, an amount of 400 gives 30 and one of 800 gives 48.
    // An amount of zero still costs the minimum, so the caller must first decide whether the
    // charge is due.
    constexpr double on(double amount) const { return std::max(amount * share, minimum); }
};

inline constexpr int VALUE_INCLUDED = 15'000;
inline constexpr Charge HIGH_VALUE_CHARGE{0.01, 5};
inline constexpr Charge FIRE_THEFT_CHARGE{0.06, 30};
inline constexpr Charge PROTECTED_BONUS_CHARGE{0.125, 12.5};

// The excess that the client bears, by the one chosen; and its factor.
inline constexpr RateTable VOLUNTARY_EXCESSES = "50=99,50,100=199,100,200=999,200"_rates;
// Keyed by the excess that VOLUNTARY_EXCESSES yields, not by the sum the client asked for, so a
// new step there needs an entry here.
inline constexpr RateTable VOLUNTARY_EXCESS_FACTORS = "50,.925,100,.875,200,.825"_rates;

inline constexpr RateTable GROUP_EXCESSES = "11=12,50,13,75,14,100"_rates;
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES =
    "A,50,D,50,B,75,E,75,C,100,G,100"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 100};

inline constexpr RateTable NCD_SCALE = "1,33.33,2,40,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD = 10;

// Claims and convictions.

inline constexpr int POINTS_PER_CLAIM = 3;
inline constexpr CodeList REFER_OFFENCES = "AC,BA,DD,DR,IN,MS5,MS6,UT,TT,XX"_codes;

// By NCD years.
inline constexpr RateTable FACTORS_FOR_4_OR_5_POINTS = "0,1.25"_rates;
inline constexpr RateTable FACTORS_FOR_6_OR_7_POINTS = "0,1.5,1=2,1.25,3=9,0.0"_rates;
// Needs no entry below 4 years, since wren_conviction_loading stops those risks above 7 points.
inline constexpr RateTable FACTORS_FOR_8_OR_9_POINTS = "4=9,1.25"_rates;
inline constexpr double LOADED_RECORD_EXCESS = 50;

// OVER-30: whole pounds, net of the bonus, by car group (1 to 10) and area (A to D).

using NetRow = GridRow<4>;
using NetGrid = PremiumGrid<10, 4>;

// Rows are groups and columns are areas here, the other way about from CoverGrid. Groups 1 and 10
// go in as rows 0 and 9, and the eight between are estimated.
constexpr NetGrid estimated_between_groups(const NetRow& group_1, const NetRow& group_10) {
    return estimated_along(estimated_rise<10>(8), given(0, group_1), given(9, group_10));
}

inline constexpr NetGrid OVER_30_GRID =
    estimated_between_groups({141, 148, 163, 178}, {285, 300, 334, 377});
inline constexpr NetGrid OVER_50_GRID =
    estimated_between_groups({112, 118, 129, 141}, {227, 238, 266, 300});
inline constexpr NetGrid RAC_OVER_30_GRID =
    estimated_between_groups({131, 138, 152, 167}, {267, 281, 313, 353});
inline constexpr NetGrid RAC_OVER_50_GRID =
    estimated_between_groups({104, 110, 121, 132}, {212, 223, 249, 280});

inline constexpr double OVER_30_EXCESS = 50;
inline constexpr double OVER_30_NCD = 60;

}  // namespace wren
