// The base premiums and the fire-and-theft loads, in whole pounds.
#pragma once

#include "rating/kit.hpp"

namespace cornhill {

// A band's place here is its row in every grid below, so a new band shifts them all. A longer code
// must follow the one it begins with, because area_band keeps the last match: 1A matches 1 and
// then 1A.
inline constexpr CodeList CORNHILL_AREA_BANDS = "0,1,1A,2,2A,3,3A,4,4A,4B,5"_codes;
inline constexpr int BAND_COUNT = CORNHILL_AREA_BANDS.size();

// By band, for a car worth up to so much.
using BandRow = GridRow<BAND_COUNT>;
// Also sets the spacing of the estimated bands in both premium grids, so a change to a load here
// moves base premiums too.
inline constexpr BandRow FIRE_THEFT_LOADS_TO_1000{45, 57, 60, 66, 69, 78, 84, 105, 117, 123, 132};
inline constexpr BandRow FIRE_THEFT_LOADS_TO_2000{60, 76, 80, 88, 92, 104, 112, 140, 156, 164, 176};
inline constexpr BandRow FIRE_THEFT_LOADS_TO_3000{90,  114, 120, 132, 138, 156,
                                                  168, 210, 234, 246, 264};
// Added for each 1,000 started above 3,000, at a third of the load to 3,000.
inline constexpr BandRow FIRE_THEFT_LOADS_PER_FURTHER_1000{30, 38, 40, 44, 46, 52,
                                                           56, 70, 78, 82, 88};

// By band and car group (1 to 15). The bands that we lack are spaced as the loads above are.
using GroupRow = GridRow<15>;
using CoverGrid = GridRow<BAND_COUNT, GroupRow>;

// clang-format off
inline constexpr CoverGrid COMPREHENSIVE_GRID_A = estimated_along(FIRE_THEFT_LOADS_TO_1000,
    given(0, GroupRow{471, 496, 521, 560, 620, 670, 722, 784, 880, 962, 1023, 1117, 1227, 1344,
                      1508}),
    given(1, GroupRow{589, 620, 651, 701, 775, 837, 902, 980, 1101, 1203, 1278, 1396, 1533, 1680,
                      1885}),
    given(3, GroupRow{624, 657, 690, 743, 822, 887, 956, 1039, 1167, 1275, 1355, 1480, 1625, 1780,
                      1999}),
    given(5, GroupRow{683, 719, 755, 812, 898, 970, 1046, 1136, 1276, 1394, 1482, 1618, 1777, 1947,
                      2185}),
    given(10, GroupRow{1060, 1116, 1172, 1261, 1395, 1507, 1624, 1765, 1981, 2165, 2301, 2513, 2760,
                       3023, 3394}));

// Serves every cover but comprehensive. Place 2 has load 60, a seventh of the way from 57 to 78,
// so its group 1 premium lies a seventh of the way from 331 to 430, about 345.
inline constexpr CoverGrid CORNHILL_GRID_THIRD_PARTY = estimated_along(FIRE_THEFT_LOADS_TO_1000,
    given(0, GroupRow{281, 296, 311, 325, 343, 361, 402, 444, 503, 562, 606, 651, 710, 769, 858}),
    given(1, GroupRow{331, 348, 365, 383, 404, 425, 473, 522, 592, 661, 713, 766, 835, 905, 1009}),
    given(5, GroupRow{430, 452, 475, 498, 525, 552, 615, 679, 769, 860, 927, 995, 1086, 1176,
                      1312}),
    given(10, GroupRow{612, 644, 676, 708, 747, 785, 876, 966, 1094, 1223, 1320, 1416, 1545, 1674,
                       1867}));
// clang-format on

inline constexpr GroupRow COMPREHENSIVE_BAND_1_B{589,  620,  651,  701,  775,  837,  930, 1011,
                                                 1135, 1240, 1318, 1440, 1581, 1732, 1944};
// Band numbers in these names are places counted from 0: band 3 is area code 2, not 3.
inline constexpr GroupRow COMPREHENSIVE_BAND_3_B{648,  682,  716,  771,  853,  921,  1023, 1112,
                                                 1248, 1364, 1450, 1584, 1739, 1905, 2138};

// Last month bands 2 to 6 were dearer throughout, like band 3; the others from group 7, like
// band 1.
constexpr CoverGrid estimated_last_months_grid(const CoverGrid& current) {
    CoverGrid grid;
    for (int band = 0; band < BAND_COUNT; ++band) {
        // Each band moves as its reference band did. In group 1 band 3 went from 648 to 624 while
        // band 1 stayed at 589, so band 4 differs between the months there and band 7 does not.
        grid[band] = band >= 2 && band <= 6
                         ? estimated_like(current[band], current[3], COMPREHENSIVE_BAND_3_B)
                         : estimated_like(current[band], current[1], COMPREHENSIVE_BAND_1_B);
    }
    return grid;
}

// The current grid comes first and last month's second, the order in which by_rate_set takes its
// pairs in rates.hpp too. Both schemes read this grid.
inline constexpr CoverGrid CORNHILL_GRID_COMPREHENSIVE =
    by_rate_set(COMPREHENSIVE_GRID_A, estimated_last_months_grid(COMPREHENSIVE_GRID_A));

}  // namespace cornhill
