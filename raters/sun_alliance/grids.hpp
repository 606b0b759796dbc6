// The base premiums, and the percentages for the car's age and value. Most cells are estimates.
#pragma once

#include "rating/kit.hpp"

namespace sun_alliance {

// Whole pounds by car group (1 to 20) and area (A to O).
using AreaRow = GridRow<15>;
using BaseGrid = PremiumGrid<20, 15>;

struct BaseGrids {
    BaseGrid comprehensive;
    BaseGrid fire_and_theft;
    BaseGrid third_party;
};

// From group 1, and the premiums of group 20 in the first and the last area.
constexpr BaseGrid estimated_base_grid(const AreaRow& group_1, int area_a, int area_o) {
    constexpr double PERCENT_A_GROUP = 9;
    const AreaRow group_20 = estimated_along(group_1, given(0, area_a), given(14, area_o));
    return estimated_along(estimated_rise<20>(PERCENT_A_GROUP), given(0, group_1),
                           given(19, group_20));
}

inline constexpr AreaRow COMPREHENSIVE_GROUP_1{496, 526, 557, 591, 627,  659,  700, 738,
                                               779, 829, 891, 971, 1062, 1189, 1485};
inline constexpr AreaRow FIRE_THEFT_GROUP_1{308, 332, 354, 381, 411, 440, 473, 505,
                                            541, 580, 620, 662, 716, 773, 928};
inline constexpr AreaRow THIRD_PARTY_GROUP_1{243, 259, 277, 298, 322, 345, 372, 397,
                                             424, 454, 486, 521, 560, 607, 727};

inline constexpr BaseGrids BP_CAR_BASE_GRIDS{estimated_base_grid(COMPREHENSIVE_GROUP_1, 2562, 7678),
                                             estimated_base_grid(FIRE_THEFT_GROUP_1, 1580, 4763),
                                             estimated_base_grid(THIRD_PARTY_GROUP_1, 1380, 4131)};

// This proportion is the insurer's own, so these are exact wherever those of B.P. CAR are.
inline constexpr double SUN_ALLIANCE_OTHER_COVER_FACTOR = 1.125;
inline constexpr BaseGrids SUN_ALLIANCE_BASE_GRIDS{
    BP_CAR_BASE_GRIDS.comprehensive,
    estimated_in_proportion(BP_CAR_BASE_GRIDS.fire_and_theft, SUN_ALLIANCE_OTHER_COVER_FACTOR),
    estimated_in_proportion(BP_CAR_BASE_GRIDS.third_party, SUN_ALLIANCE_OTHER_COVER_FACTOR)};

// Percent loading by car age (0 to 20) and value band.
using ValueRow = GridRow<15>;
using CarAgeGrid = PremiumGrid<21, 15>;

// The highest value of each band but the last.
inline constexpr GridRow<14> VALUE_BAND_TOPS{500,    1000,   1500,   2000,   2500,
                                             3000,   5000,   10'000, 15'000, 20'000,
                                             25'000, 30'000, 35'000, 40'000};

inline constexpr int REFER = 999;

// clang-format off
inline constexpr ValueRow COMPREHENSIVE_NEW{
      0,   0,   0,   0,   0,   0,   0,  0, 3, 8, 11, 15, 20, 25, REFER};
inline constexpr ValueRow COMPREHENSIVE_AT_10{
    -27, -27, -25, -23, -17, -14, -10, -5, 0, 0,  6, 10, 15, 20, REFER};

inline constexpr ValueRow FIRE_THEFT_UNDER_2{
    REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER,
    REFER, REFER};
inline constexpr ValueRow FIRE_THEFT_AT_2{
    20, 20, 20, 20, 25, 30, 40, REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER};
inline constexpr ValueRow FIRE_THEFT_AT_20{
    -7, -6, -4,  0,  0,  0, 15, REFER, REFER, REFER, REFER, REFER, REFER, REFER, REFER};
// clang-format on

inline constexpr CarAgeGrid COMPREHENSIVE_CAR_AGE_GRID =
    estimated_evenly<21>(given(0, COMPREHENSIVE_NEW), given(10, COMPREHENSIVE_AT_10),
                         given(20, estimated_in_proportion(COMPREHENSIVE_AT_10, 1)));
inline constexpr CarAgeGrid FIRE_THEFT_CAR_AGE_GRID = estimated_evenly<21>(
    given(0, FIRE_THEFT_UNDER_2), given(1, FIRE_THEFT_UNDER_2), given(2, FIRE_THEFT_AT_2),
    given(10, estimated_between(FIRE_THEFT_AT_2, FIRE_THEFT_AT_20, 0.8)),
    given(20, FIRE_THEFT_AT_20));

}  // namespace sun_alliance
