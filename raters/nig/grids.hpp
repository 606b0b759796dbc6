// Whole pounds by area (1 to 7) and car group (1 to 15, and to 18 for FLEXPLAN).
#pragma once

#include "rating/kit.hpp"

namespace nig {

using AreaRow = GridRow<15>;
using CoverGrid = PremiumGrid<7, 15>;

// Of area 7 we have only the first and the last group.
constexpr AreaRow estimated_area_7(const AreaRow& area_1, int group_1, int group_15) {
    // Positions count from 0, so 0 is group 1 and 14 is group 15. The groups between them are
    // estimated along the area 1 row, which therefore shapes area 7 as well.
    return estimated_along(area_1, given(0, group_1), given(14, group_15));
}

// Groups run from left to right, 1 to 15. This row is used twice, as area 1 itself and as the
// pattern for area 7, so a change here moves both.
inline constexpr AreaRow STANDARD_COMPREHENSIVE_AREA_1{480, 500,  558,  594,  663,  725,  812, 893,
                                                       983, 1079, 1185, 1316, 1461, 1620, 1814};
inline constexpr AreaRow STANDARD_COMPREHENSIVE_AREA_4{
    667, 694, 769, 817, 914, 1024, 1148, 1259, 1387, 1527, 1680, 1967, 2186, 2426, 2716};
// Areas 1, 4 and 7 are given and the rest are estimated between them: in group 1, areas 2 and 3
// lie between 480 and 667, and areas 5 and 6 between 667 and 891. The group 1 column also becomes
// AREA_PROFILE, so changing it shifts the grids built on that profile.
inline constexpr CoverGrid NIG_STANDARD_GRID_COMPREHENSIVE = estimated_evenly<7>(
    given(0, STANDARD_COMPREHENSIVE_AREA_1), given(3, STANDARD_COMPREHENSIVE_AREA_4),
    given(6, estimated_area_7(STANDARD_COMPREHENSIVE_AREA_1, 891, 3348)));

// The other grids space their areas as that one does.
inline constexpr GridRow<7> AREA_PROFILE = column_of(NIG_STANDARD_GRID_COMPREHENSIVE, 0);

// Works in two steps: the area 7 row is estimated from its two end groups, then areas 2 to 6 are
// filled in between area 1 and that row, spaced as in AREA_PROFILE.
constexpr CoverGrid estimated_areas(const AreaRow& area_1, int area_7_group_1,
                                    int area_7_group_15) {
    return estimated_along(AREA_PROFILE, given(0, area_1),
                           given(6, estimated_area_7(area_1, area_7_group_1, area_7_group_15)));
}

// The braces hold the area 1 row; the two figures after it are area 7 for groups 1 and 15.
inline constexpr CoverGrid NIG_STANDARD_GRID_OTHER = estimated_areas(
    {243, 250, 260, 264, 283, 338, 356, 375, 416, 473, 499, 548, 598, 662, 741}, 429, 1406);
inline constexpr CoverGrid NIG_OPTION_GRID_COMPREHENSIVE = estimated_areas(
    {441, 459, 512, 545, 609, 666, 745, 820, 902, 991, 1088, 1208, 1341, 1487, 1665}, 818, 3073);
inline constexpr CoverGrid NIG_OPTION_GRID_OTHER = estimated_areas(
    {237, 244, 254, 257, 276, 330, 347, 366, 406, 461, 487, 534, 583, 645, 722}, 418, 1371);
// In group 1 this runs from 397 in area 1 to 736 in area 7. The rows between are estimates, so
// they can't be edited one by one.
inline constexpr CoverGrid NIG_CAREFUL_GRID_COMPREHENSIVE = estimated_areas(
    {397, 413, 461, 491, 548, 599, 671, 738, 812, 892, 979, 1087, 1207, 1338, 1499}, 736, 2766);
inline constexpr CoverGrid NIG_CAREFUL_GRID_OTHER = estimated_areas(
    {235, 242, 251, 254, 273, 327, 344, 362, 402, 456, 482, 529, 577, 639, 715}, 414, 1357);

using FlexplanRow = GridRow<18>;
using FlexplanGrid = PremiumGrid<7, 18>;

// Eighteen groups, because FLEXPLAN accepts cars up to group 18 where the other grids end at 15.
inline constexpr FlexplanRow FLEXPLAN_COMPREHENSIVE_AREA_1{448,  466,  520,  553,  618,  676,
                                                           756,  832,  916,  1006, 1104, 1349,
                                                           1497, 1661, 1859, 2324, 2673, 3074};
inline constexpr FlexplanRow FLEXPLAN_COMPREHENSIVE_AREA_4{621,  647,  717,  761,  852,  954,
                                                           1070, 1173, 1292, 1423, 1565, 2017,
                                                           2241, 2487, 2783, 3479, 4001, 4601};
// Given for all 18 groups, so nothing in this row is estimated from area 1.
inline constexpr FlexplanRow FLEXPLAN_COMPREHENSIVE_AREA_7{830,  866,  938,  999,  1117, 1261,
                                                           1412, 1514, 1665, 1833, 2037, 2487,
                                                           3032, 3368, 3769, 4711, 5418, 6230};
// This cover has no area 4 row, so its middle areas lean on the profile of the STANDARD grid.
inline constexpr FlexplanRow FLEXPLAN_THIRD_PARTY_AREA_1{
    245, 253, 263, 266, 286, 342, 359, 379, 420, 477, 504, 553, 603, 668, 747, 934, 1074, 1235};
inline constexpr FlexplanRow FLEXPLAN_THIRD_PARTY_AREA_7{433,  447,  465,  472,  505,  578,
                                                         646,  666,  712,  876,  964,  1022,
                                                         1243, 1377, 1556, 1945, 2237, 2572};

// Position 3 is area 4. With three rows given, this grid does not depend on AREA_PROFILE.
inline constexpr FlexplanGrid NIG_FLEXPLAN_COMPREHENSIVE_GRID = estimated_evenly<7>(
    given(0, FLEXPLAN_COMPREHENSIVE_AREA_1), given(3, FLEXPLAN_COMPREHENSIVE_AREA_4),
    given(6, FLEXPLAN_COMPREHENSIVE_AREA_7));
// Areas 2 to 6 follow AREA_PROFILE, so a change to the first column of the STANDARD comprehensive
// grid alters these premiums too.
inline constexpr FlexplanGrid NIG_FLEXPLAN_THIRD_PARTY_GRID = estimated_along(
    AREA_PROFILE, given(0, FLEXPLAN_THIRD_PARTY_AREA_1), given(6, FLEXPLAN_THIRD_PARTY_AREA_7));

}  // namespace nig
