// Grids of premiums, factors or points, and estimates for the figures that we do not have.
//
// A bare number in a grid is the insurer's own. Everything else comes from an estimated_ function,
// and can be replaced by the real figures without touching a rule. The estimates work alike on one
// figure, a row or a whole grid; whole pounds stay whole, and factors get three decimals.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

// Unlike a plain array, it does not compile with a figure too few.
template <std::size_t Size, typename T = int>
struct GridRow : std::array<T, Size> {
    constexpr GridRow() : std::array<T, Size>{} {}

    consteval GridRow(std::initializer_list<T> cells) : std::array<T, Size>{} {
        if (cells.size() != Size) throw "a grid row has the wrong number of cells";
        for (std::size_t i = 0; i < Size; ++i) (*this)[i] = cells.begin()[i];
    }
};

template <std::size_t Rows, std::size_t Columns, typename T = int>
using PremiumGrid = GridRow<Rows, GridRow<Columns, T>>;

// Cell by cell, what `formula` makes of the same cell of each of the arguments.
template <typename T, typename... Others>
constexpr T estimated_by(auto formula, const T& first, const Others&... others) {
    if constexpr (std::is_arithmetic_v<T>) {
        const double scale = std::integral<T> ? 1 : 1000;
        const double scaled =
            formula(static_cast<double>(first), static_cast<double>(others)...) * scale;
        const auto rounded = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        return static_cast<T>(static_cast<double>(rounded) / scale);
    } else {
        T cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] = estimated_by(formula, first[i], others[i]...);
        }
        return cells;
    }
}

// A share of the way from one to the other: 0.5 is half way.
template <typename T>
constexpr T estimated_between(const T& from, const T& to, double share) {
    return estimated_by([share](double a, double b) { return a + (b - a) * share; }, from, to);
}

template <typename T>
constexpr T estimated_in_proportion(const T& model, double factor) {
    return estimated_by([factor](double cell) { return cell * factor; }, model);
}

// Stands to `known` as `sister` stands to `sister_known`.
template <typename T, typename Sister>
constexpr T estimated_like(const T& known, const Sister& sister_known, const Sister& sister) {
    const auto in_step = [](double cell, double from, double to) {
        return from == 0 ? cell : cell * to / from;
    };
    return estimated_by(in_step, known, sister_known, sister);
}

// The whole of a sister grid, brought to the level at which its row `sister_known` becomes `known`.
template <typename Grid, typename Row>
constexpr Grid estimated_after(const Grid& sister, const Row& sister_known, const Row& known) {
    if constexpr (std::same_as<Grid, Row>) {
        return estimated_like(known, sister_known, sister);
    } else {
        Grid grid;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            grid[i] = estimated_after(sister[i], sister_known, known);
        }
        return grid;
    }
}

// A row that the insurer gives, and its place in the grid, counted from 0.
template <typename T>
struct GivenRow {
    std::size_t place;
    T row;
};

template <typename T>
constexpr GivenRow<T> given(std::size_t place, const T& row) {
    return {place, row};
}

// A grid with one row for each figure of `profile`, such as a known column of this grid or a
// sister's, and the given rows, in order, as they are. Rows between two given ones are spaced as
// the profile is; rows outside them are in the profile's proportion to the nearest.
template <std::size_t Size, typename Figure, typename T, std::same_as<GivenRow<T>>... More>
constexpr GridRow<Size, T> estimated_along(const GridRow<Size, Figure>& profile,
                                           const GivenRow<T>& first, const More&... more) {
    const std::array<const GivenRow<T>*, 1 + sizeof...(More)> known{&first, &more...};
    const auto level = [&](std::size_t place) { return static_cast<double>(profile[place]); };

    GridRow<Size, T> grid;
    std::size_t next = 0;  // the first given row that is not behind us
    for (std::size_t place = 0; place < Size; ++place) {
        if (next < known.size() && known[next]->place == place) {
            grid[place] = known[next++]->row;
        } else if (next == 0 || next == known.size()) {
            const GivenRow<T>& nearest = *known[next == 0 ? 0 : next - 1];
            grid[place] = estimated_in_proportion(nearest.row, level(place) / level(nearest.place));
        } else {
            const GivenRow<T>& from = *known[next - 1];
            const GivenRow<T>& to = *known[next];
            const double span = level(to.place) - level(from.place);
            const double share = span == 0 ? 0 : (level(place) - level(from.place)) / span;
            grid[place] = estimated_between(from.row, to.row, share);
        }
    }
    if (next != known.size()) throw "the given rows are out of order, or outside the grid";
    return grid;
}

// The same in even steps. The first and the last row must be among those given.
template <std::size_t Size, typename T, std::same_as<GivenRow<T>>... More>
constexpr GridRow<Size, T> estimated_evenly(const GivenRow<T>& first, const More&... more) {
    if (first.place != 0 || ((more.place != Size - 1) && ...)) throw "an end row is not given";
    GridRow<Size> places;
    for (std::size_t place = 0; place < Size; ++place) places[place] = static_cast<int>(place);
    return estimated_along(places, first, more...);
}

// `row` with each of its zeros filled from `model`, in the proportion of the cells that both have.
template <std::size_t Size, typename T>
constexpr GridRow<Size, T> estimated_gaps(GridRow<Size, T> row, const GridRow<Size, T>& model) {
    double row_total = 0;
    double model_total = 0;
    for (std::size_t i = 0; i < Size; ++i) {
        if (row[i] == 0 || model[i] == 0) continue;
        row_total += row[i];
        model_total += model[i];
    }
    for (std::size_t i = 0; i < Size; ++i) {
        if (row[i] == 0) row[i] = estimated_in_proportion(model[i], row_total / model_total);
    }
    return row;
}

// A profile for a grid of which no column is known: each figure is so many percent above the last.
template <std::size_t Size>
constexpr GridRow<Size, double> estimated_rise(double percent) {
    GridRow<Size, double> profile;
    double level = 100;
    for (double& figure : profile) {
        figure = level;
        level += level * percent / 100;
    }
    return profile;
}

// One column of a grid, to serve as a profile.
template <std::size_t Rows, typename Row>
constexpr auto column_of(const GridRow<Rows, Row>& grid, std::size_t column) {
    GridRow<Rows, typename Row::value_type> cells;
    for (std::size_t row = 0; row < Rows; ++row) cells[row] = grid[row][column];
    return cells;
}
