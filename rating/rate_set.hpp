// The raters are built twice: with this month's rates as set A, and with last month's as set B.
#pragma once

inline constexpr bool IS_RATE_SET_B = RATE_SET_LETTER == 'B';

template <typename T>
constexpr T by_rate_set(const T& current, const T& previous) {
    return IS_RATE_SET_B ? previous : current;
}
