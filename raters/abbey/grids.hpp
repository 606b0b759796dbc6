// The base premiums in whole pounds, by area (1 to 9, then A, B and C) and car group (1 to 16).
#pragma once

#include "rating/kit.hpp"

namespace abbey {

inline constexpr int AREA_COUNT = 12;
using AreaRow = GridRow<16>;
using GroupColumn = GridRow<AREA_COUNT>;
using CoverGrid = GridRow<AREA_COUNT, AreaRow>;

// What we have of one cover's grid. Only group 16 differs between the rate sets.
struct GivenPremiums {
    AreaRow area_1;
    AreaRow area_c;
    GroupColumn group_16;
    GroupColumn last_months_group_16;
};

// The areas are spaced as in last month's column, since this month's has a cell out of step.
constexpr CoverGrid estimated_grid(const GivenPremiums& premiums) {
    CoverGrid grid = estimated_along(premiums.last_months_group_16, given(0, premiums.area_1),
                                     given(AREA_COUNT - 1, premiums.area_c));
    for (int area = 0; area < AREA_COUNT; ++area) {
        grid[area].back() =
            by_rate_set(premiums.group_16[area], premiums.last_months_group_16[area]);
    }
    return grid;
}

// For the single cells that we have, with the area and the group counted from 1.
constexpr int& cell(CoverGrid& grid, int area, int group) {
    return grid[area - 1][group - 1];
}

// clang-format off
inline constexpr CoverGrid ABBEY_COMP_GRID = [] {
    CoverGrid grid = estimated_grid({
        {479, 504, 540, 576, 606, 677, 747, 815, 882, 951, 1019, 1132, 1245, 1357, 1469, 1763},
        {1256, 1322, 1373, 1424, 1498, 1610, 1721, 1914, 2106, 2221, 2335, 2573, 2811, 3111, 3411,
         4094},
        {1763, 1896, 2019, 2180, 2302, 2480, 2666, 2798, 3087, 3236, 3560, 4094},
        {1837, 1975, 2103, 2270, 2398, 2583, 2717, 2914, 3215, 3370, 3708, 4263}});
    cell(grid, 2, 15) = 1580;
    return grid;
}();

inline constexpr CoverGrid ABBEY_TPFT_GRID = estimated_grid({
    {316, 332, 339, 346, 356, 377, 398, 443, 487, 531, 574, 618, 662, 696, 729, 875},
    {759, 798, 852, 878, 905, 951, 997, 1061, 1124, 1209, 1293, 1400, 1498, 1638, 1777, 2133},
    {875, 969, 1036, 1125, 1198, 1298, 1368, 1442, 1601, 1685, 1854, 2133},
    {912, 1009, 1079, 1172, 1248, 1351, 1425, 1502, 1668, 1755, 1931, 2222}});

inline constexpr CoverGrid ABBEY_TPO_GRID = [] {
    CoverGrid grid = estimated_grid({
        {258, 271, 275, 279, 284, 301, 317, 349, 380, 430, 480, 518, 555, 593, 630, 756},
        {633, 666, 677, 688, 702, 747, 791, 838, 884, 981, 1077, 1154, 1230, 1355, 1479, 1775},
        {756, 813, 867, 934, 990, 1095, 1151, 1206, 1329, 1402, 1542, 1775},
        {788, 847, 903, 973, 1032, 1140, 1199, 1257, 1384, 1460, 1607, 1849}});
    cell(grid, 9, 5) = 626;  // out of sequence, but the insurer's own figure
    cell(grid, 9, 6) = 559;
    return grid;
}();
// clang-format on

}  // namespace abbey
