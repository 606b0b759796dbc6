// The factors on the base premiums.
#pragma once

#include "rating/kit.hpp"

namespace itt {

// The main scheme, by area (1 to 11), car group (1 to 20) and age band, the oldest first.
using AgeRow = GridRow<16, double>;
using AreaGrid = GridRow<20, AgeRow>;
using CoverGrid = GridRow<11, AreaGrid>;

// The areas are taken to spread about as widely as VIGILANT's; the groups make up the rest.
constexpr CoverGrid estimated_cover(const AgeRow& area_1_group_1, const AgeRow& area_11_group_20) {
    constexpr auto AREAS = estimated_rise<11>(4.5);
    constexpr auto GROUPS = estimated_rise<20>(9);
    constexpr double SPREAD = AREAS.back() / AREAS.front();

    const AreaGrid area_1 =
        estimated_along(GROUPS, given(0, area_1_group_1),
                        given(19, estimated_in_proportion(area_11_group_20, 1 / SPREAD)));
    const AreaGrid area_11 =
        estimated_along(GROUPS, given(0, estimated_in_proportion(area_1_group_1, SPREAD)),
                        given(19, area_11_group_20));
    return estimated_along(AREAS, given(0, area_1), given(10, area_11));
}

inline constexpr AgeRow COMPREHENSIVE_AREA_1_GROUP_1{0.556, 0.506, 0.448, 0.455, 0.52,  0.585,
                                                     0.657, 0.679, 0.708, 0.744, 0.845, 0.881,
                                                     0.932, 0.997, 1.141, 2.167};
inline constexpr AgeRow COMPREHENSIVE_AREA_11_GROUP_20{4.477, 4.07,  3.605, 3.663, 4.186, 4.709,
                                                       5.291, 5.465, 5.698, 5.988, 6.802, 7.093,
                                                       7.5,   8.023, 9.186, 17.442};
inline constexpr AgeRow OTHER_COVER_AREA_1_GROUP_1{0.496, 0.434, 0.372, 0.403, 0.422, 0.459,
                                                   0.465, 0.484, 0.571, 0.62,  0.676, 0.713,
                                                   0.757, 0.868, 1.24,  1.861};
inline constexpr AgeRow OTHER_COVER_AREA_11_GROUP_20{5.041, 4.411, 3.781,  4.096, 4.285, 4.663,
                                                     4.726, 4.915, 5.797,  6.302, 6.869, 7.247,
                                                     7.688, 8.822, 12.603, 18.905};

inline constexpr CoverGrid COMPREHENSIVE_GRID =
    estimated_cover(COMPREHENSIVE_AREA_1_GROUP_1, COMPREHENSIVE_AREA_11_GROUP_20);
inline constexpr CoverGrid OTHER_COVER_GRID =
    estimated_cover(OTHER_COVER_AREA_1_GROUP_1, OTHER_COVER_AREA_11_GROUP_20);

// VIGILANT, by area (1 to 10), car age (12 years or more, down to new) and car group (1 to 12).
using GroupRow = GridRow<12, double>;

inline constexpr GroupRow AREA_1_OLDEST_CAR{1.106, 1.09,  1.181, 1.262, 1.365, 1.468,
                                            1.583, 1.698, 1.973, 2.237, 2.443, 2.639};
inline constexpr GroupRow AREA_1_CAR_OF_6{1.67,  1.706, 1.849, 1.975, 2.137, 2.298,
                                          2.478, 2.658, 3.088, 3.502, 3.824, 4.13};
inline constexpr GroupRow AREA_1_NEW_CAR{2.226, 2.274, 2.465, 2.633, 2.849, 3.064,
                                         3.303, 3.543, 4.118, 4.668, 5.099, 5.506};
inline constexpr GroupRow AREA_10_NEW_CAR{3.348, 3.42,  3.708, 3.96, 4.284, 4.608,
                                          4.968, 5.328, 6.192, 7.02, 7.668, 8.28};

inline constexpr auto VIGILANT_RATE_FACTORS = [] {
    // Group 1 of the oldest cars is dearer than group 2, so nothing is estimated from it.
    const GroupRow oldest_car =
        estimated_in_proportion(AREA_1_NEW_CAR, AREA_1_OLDEST_CAR[1] / AREA_1_NEW_CAR[1]);
    const auto area_1 = estimated_evenly<13>(given(0, oldest_car), given(6, AREA_1_CAR_OF_6),
                                             given(12, AREA_1_NEW_CAR));
    auto grid = estimated_evenly<10>(
        given(0, area_1), given(9, estimated_after(area_1, AREA_1_NEW_CAR, AREA_10_NEW_CAR)));
    grid.front().front() = AREA_1_OLDEST_CAR;
    grid.back().back() = AREA_10_NEW_CAR;
    return grid;
}();

}  // namespace itt
