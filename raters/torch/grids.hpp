// Whole pounds by age band, area (A to H, with E and F as one) and car group.
#pragma once

#include "rating/kit.hpp"

namespace torch {

// One column for each of A, B, C, D, G and H, and one for E and F together, which makes index 4
// the shared one and index 6 area H.
inline constexpr std::size_t AREA_COLUMNS = 7;
// At 21 the last two groups hold 0, meaning no premium. check_goldstar refuses groups above 8
// below the age of 23, so these are not priced.
inline constexpr std::size_t GOLDSTAR_GROUPS = 10;
using GoldstarGrid = PremiumGrid<AREA_COLUMNS, GOLDSTAR_GROUPS>;

// clang-format off
inline constexpr GoldstarGrid GOLDSTAR_AT_21{
    { 802,  844,  918,  992, 1086, 1178, 1261, 1343,    0,    0},
    { 845,  889,  958, 1027, 1112, 1195, 1277, 1359,    0,    0},
    { 911,  959, 1026, 1091, 1175, 1258, 1342, 1425,    0,    0},
    { 970, 1021, 1123, 1226, 1317, 1408, 1498, 1587,    0,    0},
    {1088, 1145, 1244, 1343, 1455, 1567, 1680, 1791,    0,    0},
    {1227, 1292, 1387, 1482, 1590, 1698, 1807, 1915,    0,    0},
    {1317, 1386, 1477, 1568, 1697, 1825, 1951, 2076,    0,    0},
};
// Rows are areas and columns are car groups from 1. Area D in group 9 is row 3, column 8, or 1585
// pounds.
inline constexpr GoldstarGrid GOLDSTAR_AT_23{
    { 710,  746,  812,  877,  960, 1042, 1116, 1188, 1316, 1443},
    { 748,  787,  848,  909,  983, 1057, 1129, 1202, 1347, 1492},
    { 806,  849,  907,  965, 1040, 1113, 1187, 1260, 1439, 1616},
    { 858,  903,  994, 1084, 1165, 1245, 1325, 1404, 1585, 1764},
    { 963, 1013, 1101, 1188, 1286, 1386, 1486, 1585, 1768, 1950},
    {1086, 1143, 1227, 1311, 1406, 1502, 1599, 1694, 1926, 2157},
    {1165, 1226, 1306, 1387, 1501, 1615, 1726, 1837, 2067, 2295},
};
// clang-format on
inline constexpr GridRow<2, GoldstarGrid> TORCH_GOLDSTAR_GRID{GOLDSTAR_AT_21, GOLDSTAR_AT_23};

using AreaRow = GridRow<14>;
using AgeBandGrid = GridRow<AREA_COLUMNS, AreaRow>;

inline constexpr AreaRow AREA_A_AT_25{617,  649,  706,  763,  835,  906,  970,
                                      1033, 1144, 1255, 1410, 1565, 1691, 1816};
inline constexpr AreaRow AREA_H_AT_25{1013, 1066, 1136, 1206, 1305, 1404, 1501,
                                      1597, 1797, 1996, 2120, 2244, 2336, 2428};
inline constexpr AreaRow AREA_A_AT_50{449, 473, 516, 558,  577,  595,  681,
                                      766, 842, 917, 1031, 1141, 1236, 1327};
inline constexpr AreaRow AREA_H_AT_50{779,  820,  874,  928,  974,  1020, 1123,
                                      1226, 1379, 1532, 1628, 1724, 1793, 1861};

// Wherever we have both figures, GOLDSTAR PLUS at 23 is 15 % above TORCH at 25.
constexpr AgeBandGrid estimated_at_25() {
    // Areas A and H keep their given figures. Those between are estimated from the two, following
    // how the GOLDSTAR figures for group 10 move from area to area.
    AgeBandGrid grid = estimated_along(column_of(GOLDSTAR_AT_23, GOLDSTAR_GROUPS - 1),
                                       given(0, AREA_A_AT_25), given(6, AREA_H_AT_25));
    for (std::size_t area = 1; area < AREA_COLUMNS - 1; ++area) {
        // Replaces the first ten groups of the inner areas with the closer estimate from GOLDSTAR,
        // so area B in group 1 becomes 748 / 1.15, about 650. Groups 11 to 14 have no GOLDSTAR
        // figure and keep the estimate made above.
        std::ranges::copy(estimated_in_proportion(GOLDSTAR_AT_23[area], 1 / 1.15),
                          grid[area].begin());
    }
    return grid;
}

inline constexpr AgeBandGrid TORCH_AT_25 = estimated_at_25();
// Follows the movement of group 1 across the areas at 25.
inline constexpr AgeBandGrid TORCH_AT_50 =
    estimated_along(column_of(TORCH_AT_25, 0), given(0, AREA_A_AT_50), given(6, AREA_H_AT_50));
// The index is the age band from TORCH_AGE_BANDS. Bands 1 and 2 are estimated at even steps
// between the grids at 25 and 50.
inline constexpr GridRow<4, AgeBandGrid> TORCH_PREMIUM_GRID =
    estimated_evenly<4>(given(0, TORCH_AT_25), given(3, TORCH_AT_50));

}  // namespace torch
