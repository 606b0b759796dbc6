// The base premiums, in whole pounds, by car group (1 to 14) and area (A to O).
#pragma once

#include "rating/kit.hpp"

namespace service {

using GroupRow = GridRow<15>;
using CoverGrid = PremiumGrid<14, 15>;

// The 15 numbers run over the areas: 472 is area A and 939 area O. The A or B that ends a
// comprehensive row's name is its rate set, as COMPREHENSIVE_GRID shows, not an area.
inline constexpr GroupRow COMPREHENSIVE_GROUP_1_A{472, 498, 517, 538, 565, 587, 609, 641,
                                                  719, 741, 769, 860, 876, 905, 939};
inline constexpr GroupRow COMPREHENSIVE_GROUP_7_A{782,  823,  856,  890,  935,  970,  1009, 1061,
                                                  1189, 1226, 1274, 1422, 1449, 1498, 1554};
inline constexpr GroupRow COMPREHENSIVE_GROUP_14_A{1519, 1599, 1663, 1733, 1818, 1887, 1962, 2064,
                                                   2313, 2385, 2477, 2766, 2821, 2911, 3022};
inline constexpr GroupRow COMPREHENSIVE_GROUP_1_B{475, 500, 520, 541, 568, 590, 613, 645,
                                                  723, 745, 774, 865, 881, 910, 944};
inline constexpr GroupRow COMPREHENSIVE_GROUP_14_B{1528, 1608, 1672, 1743, 1828, 1898, 1974, 2076,
                                                   2327, 2399, 2492, 2782, 2837, 2928, 3039};
// The lesser covers have one pair of rows, used with either rate set.
inline constexpr GroupRow FIRE_THEFT_GROUP_1{237, 250, 260, 271, 284, 295, 307, 322,
                                             361, 373, 387, 432, 441, 455, 472};
inline constexpr GroupRow FIRE_THEFT_GROUP_14{764,  804,  836,  871,  914,  949,  987, 1038,
                                              1163, 1199, 1246, 1391, 1418, 1464, 1520};
inline constexpr GroupRow THIRD_PARTY_GROUP_1{202, 213, 221, 231, 242, 251, 261, 275,
                                              308, 317, 330, 368, 375, 388, 402};
inline constexpr GroupRow THIRD_PARTY_GROUP_14{651, 685,  712,  742,  779,  809,  841, 884,
                                               991, 1022, 1061, 1185, 1208, 1247, 1295};

// Rows count from 0, so 0, 6 and 13 are groups 1, 7 and 14. The groups between them are estimated.
inline constexpr CoverGrid COMPREHENSIVE_GRID_A =
    estimated_along(estimated_rise<14>(9.5), given(0, COMPREHENSIVE_GROUP_1_A),
                    given(6, COMPREHENSIVE_GROUP_7_A), given(13, COMPREHENSIVE_GROUP_14_A));

// Only groups 1 and 14 are given; the rows between follow column 14, area O, of
// COMPREHENSIVE_GRID_A. A change to the group 7 row therefore also moves the fire and theft, third
// party and set B premiums.
constexpr CoverGrid estimated_cover(const GroupRow& group_1, const GroupRow& group_14) {
    return estimated_along(column_of(COMPREHENSIVE_GRID_A, 14), given(0, group_1),
                           given(13, group_14));
}

// Set A is used as it stands, while set B is estimated from its own two end rows.
inline constexpr CoverGrid COMPREHENSIVE_GRID = by_rate_set(
    COMPREHENSIVE_GRID_A, estimated_cover(COMPREHENSIVE_GROUP_1_B, COMPREHENSIVE_GROUP_14_B));
inline constexpr CoverGrid FIRE_THEFT_GRID =
    estimated_cover(FIRE_THEFT_GROUP_1, FIRE_THEFT_GROUP_14);
inline constexpr CoverGrid THIRD_PARTY_GRID =
    estimated_cover(THIRD_PARTY_GROUP_1, THIRD_PARTY_GROUP_14);

}  // namespace service
