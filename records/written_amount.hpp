// An amount as the engine writes it into the quotes and breakdown files: a minus when it is
// negative, the pounds, a point and two decimals, and nothing else.
#pragma once

#include <algorithm>
#include <string_view>

#include "lib/text/text.hpp"

constexpr bool is_written_amount(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == 0 || point == std::string_view::npos || text.size() != point + 3) return false;
    return std::ranges::all_of(text.substr(0, point), is_digit) &&
           std::ranges::all_of(text.substr(point + 1), is_digit);
}
