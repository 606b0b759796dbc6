// The base premiums, in whole pounds, by area (1A, 1B, then 2 to 7) and car group (1 to 16).
#pragma once

#include "rating/kit.hpp"

namespace avon {

using AreaRow = GridRow<16>;

// We have the cheapest and the dearest area of each grid.
template <std::size_t Areas>
constexpr GridRow<Areas, AreaRow> estimated_areas(const AreaRow& cheapest, const AreaRow& dearest) {
    return estimated_evenly<Areas>(given(0, cheapest), given(Areas - 1, dearest));
}

// Of the dearest area of a sister scheme we have only the first and the last group.
template <std::size_t Areas>
constexpr GridRow<Areas, AreaRow> estimated_areas(const AreaRow& cheapest, int dearest_group_1,
                                                  int dearest_group_16) {
    AreaRow dearest;
    dearest.front() = dearest_group_1;
    dearest.back() = dearest_group_16;
    return estimated_areas<Areas>(cheapest, estimated_gaps(dearest, cheapest));
}

// clang-format off
inline constexpr PremiumGrid<8, 16> AVON_COMPREHENSIVE_GRID = estimated_areas<8>(
    {303, 319, 338, 355, 392, 428, 474, 518, 572, 625, 693, 760, 847, 933, 1019, 1070},
    {645, 678, 718, 756, 833, 909, 1006, 1102, 1215, 1330, 1473, 1615, 1798, 1982, 2165, 2273});
inline constexpr PremiumGrid<8, 16> AVON_FIRE_THEFT_GRID = estimated_areas<8>(
    {387, 403, 421, 439, 456, 474, 517, 563, 620, 677, 758, 838, 916, 991, 1068, 1120},
    {826, 861, 898, 935, 974, 1011, 1106, 1199, 1322, 1445, 1618, 1790, 1953, 2117, 2278, 2392});
inline constexpr PremiumGrid<8, 16> AVON_THIRD_PARTY_GRID = estimated_areas<8>(
    {365, 379, 396, 413, 429, 446, 488, 529, 584, 637, 714, 790, 863, 934, 1006, 1056},
    {769, 799, 836, 869, 905, 938, 1027, 1114, 1230, 1344, 1504, 1665, 1817, 1969, 2120, 2225});

inline constexpr PremiumGrid<8, 16> AVON_35_COMPREHENSIVE_GRID = estimated_areas<8>(
    {256, 270, 285, 300, 331, 363, 397, 431, 475, 520, 570, 620, 700, 794, 860, 903}, 580, 2043);
inline constexpr PremiumGrid<8, 16> AVON_35_FIRE_THEFT_GRID = estimated_areas<8>(
    {330, 343, 359, 374, 389, 405, 439, 472, 520, 569, 631, 693, 760, 825, 889, 934}, 742, 2102);

inline constexpr PremiumGrid<8, 16> AVON_SELECT_COMPREHENSIVE_GRID = estimated_areas<8>(
    {87, 91, 96, 102, 112, 123, 135, 146, 161, 176, 193, 210, 236, 263, 290, 305}, 196, 690);
inline constexpr PremiumGrid<8, 16> AVON_SELECT_FIRE_THEFT_GRID = estimated_areas<8>(
    {110, 114, 120, 125, 130, 135, 145, 158, 173, 189, 209, 230, 251, 273, 296, 311}, 247, 694);

// AVON 5+ ends at area 5.
inline constexpr PremiumGrid<6, 16> AVON_5_PLUS_COMPREHENSIVE_GRID = estimated_areas<6>(
    {251, 262, 277, 290, 321, 351, 385, 418, 460, 501, 551, 601, 676, 755, 826, 867}, 420, 1447);
inline constexpr PremiumGrid<6, 16> AVON_5_PLUS_FIRE_THEFT_GRID = estimated_areas<6>(
    {326, 340, 355, 370, 385, 400, 437, 464, 511, 559, 619, 679, 744, 813, 878, 921}, 584, 1650);
// clang-format on

}  // namespace avon
