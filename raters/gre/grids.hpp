// The base premiums, in whole pounds, by area (0 to 9, then A and B) and car group (1 to 18).
#pragma once

#include "rating/kit.hpp"

namespace gre {

using AreaRow = GridRow<18>;
using CoverGrid = PremiumGrid<12, 18>;

// The lettered areas follow the numbered ones, so a numbered area's row is its own number.
// area_row relies on this.
inline constexpr int AREA_A_ROW = 10;
inline constexpr int AREA_B_ROW = 11;
// Last month's fire and theft figures start at area 1. The BUSINESS_FIRE_THEFT_GRID also uses this
// row to line up its two sets of figures.
inline constexpr int FIRST_AREA_ROW = by_rate_set(0, 1);

// Comprehensive, the same in both months.

inline constexpr AreaRow COMPREHENSIVE_AREA_0{576,  609,  646,  677,  739,  809,  823,  867,  1048,
                                              1226, 1264, 1329, 1516, 1596, 1728, 1995, 2327, 2660};
inline constexpr AreaRow COMPREHENSIVE_AREA_B{1170, 1238, 1309, 1376, 1502, 1643, 1672, 1759, 2128,
                                              2489, 2563, 2698, 3075, 3238, 3508, 4048, 4722, 5396};
// About 1.30 times the ordinary row for area B: 1520 against 1170 in group 1 and 7015 against 5396
// in group 18.
inline constexpr AreaRow BUSINESS_COMPREHENSIVE_AREA_B{1520, 1610, 1702, 1788, 1953, 2136,
                                                       2174, 2287, 2766, 3235, 3332, 3507,
                                                       3998, 4209, 4560, 5263, 6138, 7015};

// Two rows are given, the first and the last. The ten between them are estimates, so a change to
// either given row moves them all.
inline constexpr CoverGrid COMPREHENSIVE_GRID =
    estimated_evenly<12>(given(0, COMPREHENSIVE_AREA_0), given(AREA_B_ROW, COMPREHENSIVE_AREA_B));
// Area B has both ordinary and business figures, and the relation between them is carried over to
// the other areas. The two rows passed must therefore be for the same area.
inline constexpr CoverGrid BUSINESS_COMPREHENSIVE_GRID =
    estimated_after(COMPREHENSIVE_GRID, COMPREHENSIVE_AREA_B, BUSINESS_COMPREHENSIVE_AREA_B);

// Fire and theft. Areas in the same band have the same premiums.

inline constexpr GridRow<12> FIRE_THEFT_BANDS{0, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 7};

inline constexpr AreaRow LAST_MONTH_AREA_1{333, 353, 374, 393, 451, 493,  502,  528,  674,
                                           710, 732, 769, 878, 924, 1001, 1155, 1348, 1540};
inline constexpr AreaRow LAST_MONTH_AREAS_2_3{383, 406, 429, 451,  518,  568,  576,  607,  774,
                                              815, 840, 884, 1009, 1062, 1150, 1327, 1548, 1769};
inline constexpr AreaRow LAST_MONTH_AREAS_A_B{644,  681,  719,  757,  869,  952,  968,  1019, 1300,
                                              1368, 1410, 1484, 1692, 1781, 1929, 2226, 2597, 2968};
// These figures are without the ten percent that set_base_premium adds for classes 2 and 3. With
// it, group 1 comes to 433, or 1.30 times the ordinary 333. Putting it in the row as well would
// charge it twice.
inline constexpr AreaRow LAST_MONTH_BUSINESS_AREA_1{
    394, 417, 442, 463, 532, 583, 593, 624, 797, 839, 865, 909, 1037, 1092, 1182, 1365, 1592, 1820};

inline constexpr AreaRow THIS_MONTH_AREA_0{348, 369, 391, 411, 471, 515,  525,  552,  704,
                                           742, 765, 804, 918, 966, 1046, 1207, 1409, 1609};
inline constexpr AreaRow THIS_MONTH_AREA_1{366, 388, 411, 432, 496,  542,  552,  581,  741,
                                           781, 805, 846, 966, 1016, 1101, 1271, 1483, 1694};
inline constexpr AreaRow THIS_MONTH_BUSINESS_AREA_0{452,  480,  508,  534,  612,  670,
                                                    683,  718,  915,  965,  995,  1045,
                                                    1193, 1256, 1360, 1569, 1832, 2092};

// As seen wherever we have both months' figures.
inline constexpr double RISE_SINCE_LAST_MONTH = 1.1;

// The first grid is this month's, the second last month's. The number in given is an area row,
// which FIRE_THEFT_BANDS turns into a band: rows 2 and 3 share band 2, and A and B share band 7.
// Bands 3 to 6 have no figures in either month and are estimated. This month bands 2 and 7 are
// last month's figures raised by the factor, so 383 counts as about 421.
inline constexpr CoverGrid FIRE_THEFT_GRID = by_rate_set(
    estimated_along(
        FIRE_THEFT_BANDS, given(0, THIS_MONTH_AREA_0), given(1, THIS_MONTH_AREA_1),
        given(2, estimated_in_proportion(LAST_MONTH_AREAS_2_3, RISE_SINCE_LAST_MONTH)),
        given(AREA_B_ROW, estimated_in_proportion(LAST_MONTH_AREAS_A_B, RISE_SINCE_LAST_MONTH))),
    estimated_along(FIRE_THEFT_BANDS, given(1, LAST_MONTH_AREA_1), given(2, LAST_MONTH_AREAS_2_3),
                    given(AREA_B_ROW, LAST_MONTH_AREAS_A_B)));
// FIRST_AREA_ROW picks area 0 this month and area 1 last month, the same areas as the business
// rows in by_rate_set. If one changes without the other, figures of different areas are compared
// and the whole grid shifts.
inline constexpr CoverGrid BUSINESS_FIRE_THEFT_GRID =
    estimated_after(FIRE_THEFT_GRID, FIRE_THEFT_GRID[FIRST_AREA_ROW],
                    by_rate_set(THIS_MONTH_BUSINESS_AREA_0, LAST_MONTH_BUSINESS_AREA_1));

}  // namespace gre
