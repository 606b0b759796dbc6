// Figures from the engine's files in the columns of the screens and printouts.
//
// A premium can run to any number of digits. A figure is never cut, which would show a wrong one,
// and never runs over what stands beside it: one that is too wide for its column fills the column
// with stars.
#pragma once

#include <cstddef>
#include <string>

inline std::string in_column(std::string figure, std::size_t width) {
    return figure.size() <= width ? figure : std::string(width, '*');
}
