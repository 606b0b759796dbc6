// The steps of a premium as the breakdown window words them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/scheme_results.hpp"

inline constexpr std::size_t MOST_BREAKDOWN_ROWS = 12;

// As much of a step's value, or of its running premium, as its column in the window holds.
inline constexpr std::size_t BREAKDOWN_FIGURE_WIDTH = 12;

// All empty for the blank row that sets off the step after it.
struct BreakdownRow {
    std::string label;
    std::string value;  // points, pounds, a factor or a percentage
    std::string running;

    bool operator==(const BreakdownRow&) const = default;
};

// The first twelve steps. Blank rows give way where there would be more rows than that.
std::vector<BreakdownRow> breakdown_rows(const Breakdown& breakdown);
