// Figures from the engine's files in the columns of the screens and printouts.
//
// A premium can run to any number of digits. A figure is never cut, which would show a wrong one,
// and never runs over what stands beside it: one that is too wide for its column fills the column
// with stars.
#pragma once

#include <cstddef>
#include <string>

#include "lib/text/numbers.hpp"

inline std::string in_column(std::string figure, std::size_t width) {
    return figure.size() <= width ? figure : std::string(width, '*');
}

// Pounds and pence, in at least five characters.
inline std::string money_in_column(double amount, std::size_t width) {
    return in_column(money_text(amount, 5), width);
}
