// The base premiums, in whole pounds, by area (1 to 7) and car group.
#pragma once

#include "rating/kit.hpp"

namespace crowe_swan {

// Last month: ten groups, and ECONOMY has grids of its own.

// clang-format off
inline constexpr PremiumGrid<7, 10> COMPREHENSIVE_GRID_B{
    {789, 887, 1020, 1120, 1261, 1444, 1764, 2004, 2406, 2804},
    {846, 975, 1120, 1233, 1387, 1623, 1986, 2254, 2707, 3155},
    {909, 1073, 1233, 1358, 1527, 1783, 2182, 2479, 2976, 3472},
    {1002, 1178, 1358, 1493, 1716, 2009, 2454, 2790, 3347, 3905},
    {1128, 1358, 1528, 1716, 1972, 2310, 2700, 3068, 3680, 4296},
    {1295, 1528, 1717, 1972, 2269, 2545, 2832, 3221, 3864, 4508},
    {1360, 1604, 1803, 2072, 2382, 2669, 2976, 3382, 4057, 4732},
};
// Serves both fire and theft and third party only; the latter is brought down afterwards by the
// factor in adjust_for_cover. Rows are areas and columns are groups, so area 3 and group 4 give
// 667.
inline constexpr PremiumGrid<7, 10> OTHER_COVER_GRID_B{
    {411, 435, 476, 551, 631, 740, 868, 987, 1184, 1378},
    {444, 471, 513, 605, 694, 814, 955, 1086, 1302, 1516},
    {476, 504, 553, 667, 763, 897, 1073, 1220, 1465, 1707},
    {515, 542, 607, 729, 837, 986, 1153, 1312, 1576, 1835},
    {578, 611, 700, 837, 964, 1134, 1328, 1511, 1811, 2115},
    {662, 701, 805, 964, 1108, 1305, 1529, 1736, 2083, 2430},
    {699, 735, 846, 1015, 1167, 1372, 1604, 1823, 2188, 2552},
};
// Read only on last month's rates. Area 1 and group 1 cost 733 here against 789 in the standard
// grid.
inline constexpr PremiumGrid<7, 10> ECONOMY_COMPREHENSIVE_GRID_B{
    {733, 825, 946, 1042, 1172, 1343, 1640, 1863, 2239, 2609},
    {789, 906, 1042, 1146, 1292, 1510, 1845, 2098, 2517, 2935},
    {846, 997, 1146, 1262, 1418, 1662, 2030, 2307, 2768, 3229},
    {929, 1095, 1262, 1390, 1593, 1869, 2283, 2595, 3113, 3633},
    {1047, 1262, 1420, 1593, 1833, 2150, 2511, 2853, 3424, 3993},
    {1204, 1420, 1599, 1833, 2110, 2364, 2636, 2994, 3592, 4194},
    {1264, 1492, 1678, 1926, 2216, 2482, 2768, 3145, 3773, 4404},
};
inline constexpr PremiumGrid<7, 10> ECONOMY_OTHER_COVER_GRID_B{
    {383, 404, 444, 509, 591, 689, 806, 916, 1102, 1284},
    {411, 435, 476, 559, 648, 759, 890, 1007, 1212, 1410},
    {444, 471, 513, 618, 714, 834, 1000, 1136, 1360, 1588},
    {477, 506, 564, 678, 780, 917, 1077, 1221, 1463, 1707},
    {539, 565, 651, 780, 897, 1057, 1234, 1403, 1685, 1966},
    {617, 653, 749, 897, 1035, 1215, 1420, 1616, 1938, 2259},
    {646, 684, 788, 944, 1086, 1275, 1491, 1694, 2035, 2373},
};
// clang-format on

// This month: twenty groups. The areas that we lack are spaced as last month's were.

using AreaRow = GridRow<20>;

inline constexpr AreaRow COMPREHENSIVE_AREA_1_A{750,  789,  831,  875,  935,  995,  1047,
                                                1102, 1160, 1221, 1313, 1412, 1538, 1633,
                                                1756, 1889, 2053, 2231, 2399, 2579};
// Also the row for area letters F and X, which set_base_premium turns into area 6.
inline constexpr AreaRow COMPREHENSIVE_AREA_6_A{1073, 1172, 1303, 1434, 1539, 1643, 1776,
                                                1909, 2029, 2141, 2330, 2501, 2620, 2740,
                                                2919, 3098, 3313, 3561, 3938, 4328};
inline constexpr AreaRow OTHER_COVER_AREA_1_A{390, 411, 433, 455, 473, 493, 519,  546,  587,  631,
                                              679, 729, 784, 842, 905, 974, 1047, 1126, 1211, 1302};
inline constexpr AreaRow OTHER_COVER_AREA_6_A{561,  633,  647,  661,  695,  732,  822,
                                              895,  967,  1033, 1112, 1201, 1299, 1410,
                                              1517, 1633, 1782, 1950, 2097, 2307};

// Rows are numbered from 0, so 0 and 5 are areas 1 and 6. Last month's group 1 column sets the
// spacing for all twenty groups: it runs from 789 in area 1 to 1295 in area 6, and area 3 at 909
// lies 120 of those 506 pounds along, about 24 percent. Area 7, at 1360, lies beyond both given
// rows. A change to the first column of last month's grid therefore moves this month's premiums
// too.
inline constexpr PremiumGrid<7, 20> COMPREHENSIVE_GRID_A =
    estimated_along(column_of(COMPREHENSIVE_GRID_B, 0), given(0, COMPREHENSIVE_AREA_1_A),
                    given(5, COMPREHENSIVE_AREA_6_A));
// Spaced by its own cover's column, as the areas lie differently: area 3 at 476 is 65 of the 251
// pounds from 411 to 662, about 26 percent. Last month's grids must stay above these two, which
// are computed from them at compile time.
inline constexpr PremiumGrid<7, 20> OTHER_COVER_GRID_A =
    estimated_along(column_of(OTHER_COVER_GRID_B, 0), given(0, OTHER_COVER_AREA_1_A),
                    given(5, OTHER_COVER_AREA_6_A));

}  // namespace crowe_swan
