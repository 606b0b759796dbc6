// The base premiums, in whole pounds, by area row (0 to 10) and car group.
#pragma once

#include "rating/kit.hpp"

namespace provincial {

// An area's row is its number, except for these letters.
inline constexpr LetterRateTable LETTERED_AREA_ROWS = "Z,0,X,8,N,9,Y,10"_letter_rates;

// The only grid that we have whole, so the others are estimated after its areas.
// clang-format off
inline constexpr PremiumGrid<11, 14> PROVINCIAL_VALUE_30_GRID{
    {326,  362,  393,  424,  468,  513,  564,  615,  664,  713,  785,  840,  924, 1016},
    {339,  376,  408,  440,  487,  533,  587,  640,  691,  742,  816,  873,  961, 1057},
    {387,  430,  466,  503,  555,  608,  669,  730,  788,  847,  931,  996, 1096, 1206},
    {406,  451,  489,  528,  583,  639,  703,  766,  828,  889,  978, 1046, 1151, 1266},
    {430,  478,  519,  559,  618,  677,  745,  812,  877,  942, 1036, 1109, 1220, 1342},
    {447,  497,  539,  582,  643,  704,  775,  845,  912,  980, 1078, 1153, 1269, 1396},
    {524,  582,  631,  681,  752,  824,  906,  988, 1067, 1147, 1261, 1349, 1485, 1633},
    {563,  625,  678,  732,  809,  885,  974, 1062, 1147, 1233, 1356, 1451, 1596, 1756},
    {326,  362,  393,  424,  468,  513,  564,  615,  664,  713,  785,  840,  924, 1016},
    {591,  657,  712,  768,  849,  930, 1023, 1116, 1205, 1294, 1424, 1523, 1676, 1843},
    {311,  346,  375,  405,  447,  490,  539,  588,  635,  682,  750,  802,  883,  971},
};
// clang-format on
inline constexpr GridRow<11> AREA_PROFILE = column_of(PROVINCIAL_VALUE_30_GRID, 13);

using AreaRow = GridRow<16>;
using CoverGrid = PremiumGrid<11, 16>;

// Used twice in the grid below, for rows 0 and 8, just as the profile has 1016 for both. Areas Z
// and X therefore cost the same, and an edit here moves both.
inline constexpr AreaRow COMPREHENSIVE_ROW_0{545,  606,  657,  709,  783,  858,  944,  1029,
                                             1111, 1194, 1313, 1405, 1546, 1700, 1871, 2020};
inline constexpr AreaRow COMPREHENSIVE_ROW_1{567,  630,  683,  737,  814,  892,  981,  1070,
                                             1156, 1242, 1366, 1461, 1608, 1768, 1945, 2101};
inline constexpr AreaRow COMPREHENSIVE_ROW_7{942,  1046, 1135, 1224, 1353, 1482, 1630, 1778,
                                             1920, 2062, 2269, 2427, 2670, 2938, 3232, 3490};
// Row 9 is the dearest area, reached by the letter N.
inline constexpr AreaRow COMPREHENSIVE_ROW_9{989,  1099, 1192, 1286, 1421, 1556, 1712, 1867,
                                             2016, 2166, 2382, 2549, 2804, 3085, 3393, 3664};
// Row 10 is the cheapest area, reached by the letter Y: 521 in the first group against 545 in row
// 0.
inline constexpr AreaRow COMPREHENSIVE_ROW_10{521,  579,  628,  677,  748,  820,  902,  983,
                                              1062, 1141, 1255, 1343, 1477, 1625, 1788, 1930};

// Six rows are given, and rows 2 to 6 are estimated along the profile. The given rows keep to its
// shape: 989 over 567 and 1843 over 1057 are both about 1.74. Only the profile's steps between
// areas matter, so it does no harm that its source grid has 14 groups and this one 16.
inline constexpr CoverGrid PROVINCIAL_GRID_COMPREHENSIVE =
    estimated_along(AREA_PROFILE, given(0, COMPREHENSIVE_ROW_0), given(1, COMPREHENSIVE_ROW_1),
                    given(7, COMPREHENSIVE_ROW_7), given(8, COMPREHENSIVE_ROW_0),
                    given(9, COMPREHENSIVE_ROW_9), given(10, COMPREHENSIVE_ROW_10));

// With one row given, the other ten areas rest on it and on the profile. A change to any figure
// passed in therefore moves that group's price in every area, not just in area 1.
constexpr CoverGrid estimated_from_row_1(const AreaRow& row) {
    return estimated_along(AREA_PROFILE, given(1, row));
}

// Read by the standard scheme, which picks this grid, the comprehensive one or the third party one
// by cover.
inline constexpr CoverGrid PROVINCIAL_GRID_TPFT = estimated_from_row_1(
    {357, 397, 424, 453, 498, 543, 584, 625, 661, 725, 798, 854, 939, 1033, 1136, 1227});
inline constexpr CoverGrid PROVINCIAL_GRID_THIRD_PARTY = estimated_from_row_1(
    {268, 298, 318, 340, 374, 407, 438, 469, 496, 544, 598, 640, 704, 775, 852, 920});

// PREMIER 35. The full bonus is already taken off.
inline constexpr CoverGrid PROVINCIAL_PREMIER_GRID_RETIRED = estimated_from_row_1(
    {128, 142, 154, 166, 184, 201, 221, 241, 261, 280, 308, 330, 363, 399, 439, 474});
// Used when the drivers are limited but the retired rate does not apply. Its first figure, 165,
// lies between 128 for the retired and 182 for any driver.
inline constexpr CoverGrid PROVINCIAL_PREMIER_GRID_NAMED = estimated_from_row_1(
    {165, 184, 199, 215, 237, 260, 286, 312, 337, 362, 398, 426, 468, 515, 567, 612});
inline constexpr CoverGrid PROVINCIAL_PREMIER_GRID_ANY_DRIVER = estimated_from_row_1(
    {182, 203, 220, 237, 262, 287, 316, 344, 372, 399, 439, 470, 517, 569, 626, 676});

}  // namespace provincial
