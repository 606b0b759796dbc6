// The base premiums and the voluntary excess discounts, in pounds. Area rows begin at area 0.
#pragma once

#include "rating/kit.hpp"

namespace axa {

inline constexpr double ESTIMATED_RISE_PER_AREA = 15;
inline constexpr double ESTIMATED_RISE_PER_GROUP = 9;

// AXA and WESTWAY, by area, car group and column. Each age band has three columns: the insured
// only, the insured and spouse, and any other drivers.
using ColumnRow = GridRow<18>;
using AreaGrid = GridRow<18, ColumnRow>;

inline constexpr ColumnRow AREA_0_GROUP_1{817, 817, 996, 597, 597, 776, 449, 460, 666,
                                          410, 424, 625, 358, 361, 518, 322, 337, 472};
inline constexpr ColumnRow AREA_0_GROUP_18{3606, 3606, 4437, 2476, 2476, 3068, 1905, 2058, 2743,
                                           1826, 1882, 2639, 1513, 1568, 2047, 1472, 1525, 1954};
inline constexpr ColumnRow AREA_7_GROUP_18{11126, 11126, 13745, 7208, 7208, 8985, 5741, 6078, 8378,
                                           5179,  5179,  7816,  3851, 4156, 5377, 3744, 4041, 5132};
inline constexpr ColumnRow WESTWAY_AREA_0_GROUP_1{778, 778, 949, 569, 569, 739, 416, 425, 634,
                                                  366, 378, 595, 319, 322, 480, 287, 301, 437};

inline constexpr AreaGrid AREA_0 =
    estimated_along(estimated_rise<18>(ESTIMATED_RISE_PER_GROUP), given(0, AREA_0_GROUP_1),
                    given(17, AREA_0_GROUP_18));
inline constexpr GridRow<8, AreaGrid> AXA_GRID =
    estimated_along(estimated_rise<8>(ESTIMATED_RISE_PER_AREA), given(0, AREA_0),
                    given(7, estimated_after(AREA_0, AREA_0_GROUP_18, AREA_7_GROUP_18)));
inline constexpr GridRow<6, AreaGrid> AXA_WESTWAY_GRID =
    estimated_along(estimated_rise<6>(ESTIMATED_RISE_PER_AREA),
                    given(0, estimated_after(AREA_0, AREA_0_GROUP_1, WESTWAY_AREA_0_GROUP_1)));

// AXA, by group class, band of voluntary excess and area.
using DiscountGrid = PremiumGrid<3, 8>;

inline constexpr DiscountGrid CLASS_0_DISCOUNTS{
    {4, 4, 4, 4, 4, 4, 5, 6}, {7, 7, 7, 7, 7, 8, 8, 10}, {9, 9, 9, 10, 11, 12, 13, 16}};
inline constexpr DiscountGrid CLASS_8_DISCOUNTS{
    {4, 4, 6, 6, 6, 7, 7, 9}, {9, 9, 9, 9, 10, 11, 11, 14}, {16, 16, 17, 18, 18, 20, 20, 20}};
inline constexpr GridRow<9, DiscountGrid> AXA_EXCESS_DISCOUNTS =
    estimated_evenly<9>(given(0, CLASS_0_DISCOUNTS), given(8, CLASS_8_DISCOUNTS));

// SEVERN, by rating age (35 to 70), area and car group.
using SevernRow = GridRow<14, double>;
using SevernAgeGrid = GridRow<5, SevernRow>;

constexpr SevernAgeGrid estimated_from_area_1(const SevernRow& row) {
    return estimated_along(estimated_rise<5>(ESTIMATED_RISE_PER_AREA), given(1, row));
}

inline constexpr SevernAgeGrid SEVERN_AGE_35 =
    estimated_from_area_1({444.6, 451.97, 507.98, 537.73, 585.5, 615.54, 668.41, 676.97, 737.21,
                           821.86, 892.24, 991.01, 1125.23, 1228.16});
inline constexpr SevernAgeGrid SEVERN_AGE_60 =
    estimated_from_area_1({293.08, 318.16, 341.05, 384.24, 403.75, 403.75, 458.95, 461.95, 509.37,
                           542.18, 643.65, 738.23, 838.95, 915.06});

inline constexpr int SEVERN_FIRST_AGE = 35;
inline constexpr GridRow<36, SevernAgeGrid> AXA_SEVERN_GRID = estimated_evenly<36>(
    given(0, SEVERN_AGE_35), given(60 - SEVERN_FIRST_AGE, SEVERN_AGE_60),
    given(70 - SEVERN_FIRST_AGE, estimated_in_proportion(SEVERN_AGE_60, 0.98)));

}  // namespace axa
