// The base premiums, in whole pounds, for areas 1 to 8 and car groups 1 to 16.
#pragma once

#include "rating/kit.hpp"

namespace legal_general {

// Last month's OVER 60 premiums by area and car group. They are the only grids that we have whole,
// so the others are estimated after their shape.
// clang-format off
inline constexpr PremiumGrid<8, 16> OVER_60_COMPREHENSIVE_GRID_B{
    {141, 149, 161, 174, 191, 207, 231, 255, 282, 308, 345, 382, 431, 478, 526, 579},
    {145, 152, 168, 183, 199, 215, 240, 264, 293, 321, 360, 399, 448, 497, 547, 602},
    {151, 159, 175, 190, 207, 223, 248, 270, 302, 334, 373, 412, 461, 509, 560, 616},
    {168, 177, 192, 207, 230, 252, 278, 303, 331, 357, 408, 457, 512, 565, 621, 684},
    {185, 194, 210, 227, 245, 265, 298, 332, 373, 414, 461, 508, 569, 629, 692, 762},
    {205, 215, 237, 257, 277, 295, 333, 370, 414, 457, 503, 549, 616, 682, 751, 825},
    {231, 242, 261, 279, 301, 321, 357, 391, 436, 480, 534, 584, 656, 728, 801, 881},
    {249, 260, 282, 303, 329, 353, 390, 427, 485, 542, 604, 666, 746, 826, 908, 999},
};
// Rows are areas and columns are groups, both counted from 0, so area 3, group 5 is [2][4], or 94.
// The profiles below are taken from the comprehensive grid alone.
inline constexpr PremiumGrid<8, 16> OVER_60_OTHER_COVER_GRID_B{
    {73, 77, 82, 87, 90, 94, 103, 111, 124, 136, 150, 163, 184, 204, 225, 245},
    {74, 78, 83, 88, 92, 95, 105, 115, 129, 141, 157, 172, 192, 211, 232, 255},
    {77, 81, 87, 92, 94, 96, 107, 119, 135, 150, 162, 175, 198, 219, 241, 265},
    {82, 87, 90, 94, 102, 108, 123, 135, 149, 162, 181, 199, 223, 245, 270, 297},
    {89, 94, 101, 107, 116, 126, 146, 163, 183, 202, 216, 231, 260, 287, 316, 347},
    {101, 106, 113, 119, 133, 146, 163, 181, 203, 225, 248, 268, 302, 335, 368, 405},
    {103, 108, 118, 126, 141, 157, 180, 202, 222, 242, 266, 290, 326, 362, 398, 437},
    {115, 122, 135, 149, 161, 173, 193, 214, 240, 266, 293, 319, 359, 398, 438, 482},
};
// clang-format on
inline constexpr GridRow<8> AREA_PROFILE = column_of(OVER_60_COMPREHENSIVE_GRID_B, 0);
// The group premiums of area 1, from 141 to 579. They serve as the curve along which the groups
// between two known ones are estimated.
inline constexpr GridRow<16> GROUP_PROFILE = OVER_60_COMPREHENSIVE_GRID_B[0];

// By the age band's column. A 0 is a band that the group does not accept.
using AgeRow = GridRow<11>;
using AreaGrid = GridRow<16, AgeRow>;
using CoverGrid = GridRow<8, AreaGrid>;

// Builds the 16 groups of one area from its first and last. The zeros of group 16 are filled from
// the pattern of group 1 first, since estimating towards a 0 would pull down the groups between.
// Those groups may thus have a premium in a band that group 16 does not accept.
constexpr AreaGrid estimated_area(const AgeRow& group_1, const AgeRow& group_16) {
    AreaGrid groups = estimated_along(GROUP_PROFILE, given(0, group_1),
                                      given(15, estimated_gaps(group_16, group_1)));
    // Puts the given row back over the filled one, so that its unaccepted bands are 0 again.
    groups[15] = group_16;
    return groups;
}

// Does for areas what estimated_area does for groups: areas 1 and 8 are given at indexes 0 and 7,
// and the six between follow AREA_PROFILE.
constexpr CoverGrid estimated_cover(const AreaGrid& area_1, const AreaGrid& area_8) {
    return estimated_along(AREA_PROFILE, given(0, area_1), given(7, area_8));
}

// This month. Column 0 is the OVER 60 premium.

inline constexpr AreaGrid COMPREHENSIVE_AREA_1_A =
    estimated_area({151, 1353, 1108, 859, 736, 664, 559, 508, 473, 464, 425},
                   {620, 0, 0, 0, 0, 2804, 2423, 2203, 2057, 2015, 1909});
// The first row is group 1 and the second group 16, whose columns 1 to 4 are bands not accepted.
inline constexpr AreaGrid COMPREHENSIVE_AREA_8_A =
    estimated_area({266, 2762, 2277, 1713, 1420, 1226, 1050, 954, 889, 871, 815},
                   {1069, 0, 0, 0, 0, 5057, 4364, 3967, 3703, 3628, 3419});
// This row and the next are opposite corners of the fire and theft grid, and the only ones given
// for this month.
inline constexpr AgeRow FIRE_THEFT_AREA_1_GROUP_1_A{78,  906, 676, 500, 398, 371,
                                                    317, 273, 260, 260, 257};
inline constexpr AgeRow FIRE_THEFT_AREA_8_GROUP_16_A{516,  0,    0,    0,    0,   4614,
                                                     3947, 3403, 3241, 3241, 3101};
// The 0 in column 0 means that there is no OVER 60 premium here for this cover.
inline constexpr AgeRow THIRD_PARTY_AREA_1_GROUP_1_A{0,   639, 474, 354, 290, 281,
                                                     255, 220, 214, 214, 212};

inline constexpr CoverGrid COMPREHENSIVE_GRID_A =
    estimated_cover(COMPREHENSIVE_AREA_1_A, COMPREHENSIVE_AREA_8_A);
// The two missing corners, group 16 in area 1 and group 1 in area 8, are estimated from the known
// fire and theft rows by the way comprehensive premiums change between the same areas. In
// estimated_like the comprehensive row of the known corner comes before that of the wanted one.
inline constexpr CoverGrid FIRE_THEFT_GRID_A = estimated_cover(
    estimated_area(FIRE_THEFT_AREA_1_GROUP_1_A,
                   estimated_like(FIRE_THEFT_AREA_8_GROUP_16_A, COMPREHENSIVE_AREA_8_A[15],
                                  COMPREHENSIVE_AREA_1_A[15])),
    estimated_area(estimated_like(FIRE_THEFT_AREA_1_GROUP_1_A, COMPREHENSIVE_AREA_1_A[0],
                                  COMPREHENSIVE_AREA_8_A[0]),
                   FIRE_THEFT_AREA_8_GROUP_16_A));
// Follows the fire and theft grid, so it must be defined after it. The second argument is that
// grid's row for the same area and group as the given third party row.
inline constexpr CoverGrid THIRD_PARTY_GRID_A =
    estimated_after(FIRE_THEFT_GRID_A, FIRE_THEFT_GRID_A[0][0], THIRD_PARTY_AREA_1_GROUP_1_A);

// Last month.

inline constexpr CoverGrid COMPREHENSIVE_GRID_B = estimated_along(
    AREA_PROFILE,
    given(0, estimated_area({1302, 1117, 909, 779, 669, 538, 538, 511, 511, 450, 511},
                            {4820, 4168, 3425, 2944, 2543, 2098, 2098, 1999, 1999, 1818, 1999})));
// With a single row known for last month, the whole grid takes its shape from the comprehensive
// one.
inline constexpr CoverGrid FIRE_THEFT_GRID_B =
    estimated_after(COMPREHENSIVE_GRID_B, COMPREHENSIVE_GRID_B[0][0],
                    AgeRow{638, 538, 428, 354, 303, 250, 250, 238, 238, 224, 238});
// Modelled on the comprehensive grid, unlike this month's, which follows fire and theft.
inline constexpr CoverGrid THIRD_PARTY_GRID_B =
    estimated_after(COMPREHENSIVE_GRID_B, COMPREHENSIVE_GRID_B[0][0],
                    AgeRow{450, 377, 303, 258, 230, 201, 201, 196, 196, 189, 196});

// This month's grid is the first argument and last month's the second, here and in the two lines
// below. premiums_by_age reads only these three results.
inline constexpr CoverGrid COMPREHENSIVE_GRID =
    by_rate_set(COMPREHENSIVE_GRID_A, COMPREHENSIVE_GRID_B);
inline constexpr CoverGrid FIRE_THEFT_GRID = by_rate_set(FIRE_THEFT_GRID_A, FIRE_THEFT_GRID_B);
inline constexpr CoverGrid THIRD_PARTY_GRID = by_rate_set(THIRD_PARTY_GRID_A, THIRD_PARTY_GRID_B);

}  // namespace legal_general
