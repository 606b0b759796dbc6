// Look-ups that never let a premium come from a missing figure.
//
// Where a grid has no such cell, or a table no such key, rating stops with the reason named, and
// the caller gets a harmless figure to carry on with. Use rate_lookup only where a missing key
// means nothing: its 0 is tested or added, or its 1 leaves a factor alone.
#pragma once

#include <cstddef>
#include <optional>

#include "lib/text/rate_table.hpp"
#include "rating/car.hpp"
#include "rating/grid.hpp"
#include "rating/scheme.hpp"

inline constexpr SchemeStatus NO_RATE_FOR_AREA = STATUS_REFER_RATING_AREA;
inline constexpr SchemeStatus NO_RATE_FOR_GROUP = STATUS_REFER_CAR_GROUP;
inline constexpr SchemeStatus NO_RATE_FOR_CAR_AGE = STATUS_REFER_CAR_AGE;
inline constexpr SchemeStatus NO_RATE_FOR_DRIVER_AGE = STATUS_REFER_DRIVER_AGE;
inline constexpr SchemeStatus NO_RATE_FOR_POINTS = STATUS_REFER_DRIVER_EXPERIENCE;

inline double required_rate(RatingContext& rating, int key, RateTable table, SchemeStatus reason) {
    const std::optional<double> rate = find_rate(key, table);
    stop_if(rating, !rate, reason);
    return rate.value_or(1.0);
}

// For the tables in which 0, or no entry, means that there is no factor.
inline std::optional<double> optional_factor(int key, RateTable table) {
    const double factor = rate_lookup(key, table);
    return factor != 0 ? std::optional(factor) : std::nullopt;
}

// The row or cell at an index counted from 0.
template <std::size_t Size, typename T>
const T& grid_entry(RatingContext& rating, const GridRow<Size, T>& grid, int index,
                    SchemeStatus reason) {
    const bool inside = index >= 0 && index < static_cast<int>(Size);
    stop_if(rating, !inside, reason);
    return grid[inside ? index : 0];
}

// For grids that begin with area 1 or group 1.

template <std::size_t Size, typename T>
const T& at_area(RatingContext& rating, const GridRow<Size, T>& grid) {
    return grid_entry(rating, grid, rating.area_number - 1, NO_RATE_FOR_AREA);
}

template <std::size_t Size, typename T>
const T& at_group(RatingContext& rating, const GridRow<Size, T>& grid) {
    return grid_entry(rating, grid, rating.group_number - 1, NO_RATE_FOR_GROUP);
}

// For grids that begin with a band of ages; `bands` numbers them from 0.
template <std::size_t Size, typename T>
const T& at_age_band(RatingContext& rating, const GridRow<Size, T>& grid, int age,
                     RateTable bands) {
    const int band = static_cast<int>(find_rate(age, bands).value_or(-1));
    return grid_entry(rating, grid, band, NO_RATE_FOR_DRIVER_AGE);
}
