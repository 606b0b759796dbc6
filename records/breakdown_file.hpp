// The breakdown file, in which the engine hands each scheme's steps to the results program.
//
// A scheme that recorded steps has one line: its number in three digits, then its steps joined by
// commas. A step is a three-digit code, the value in at least 6 characters and the running premium
// in at least 7, both left-aligned with two decimals: "007001150.00150.00 ,016-60.0060.00  ".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/scheme_results.hpp"

std::string breakdown_text(const BreakdownTable& breakdowns);

// Nothing when a line is not as the engine writes it, or holds a negative running premium. A
// step's code may be any number from 0 to 999, and its value any amount.
std::optional<BreakdownTable> parse_breakdowns(std::string_view text);

// Takes the place of an earlier run's file. Throws Failure.
void save_breakdown_file(const std::string& name, const BreakdownTable& breakdowns);

// A missing file holds no steps. A damaged one is a Failure.
BreakdownTable load_breakdown_file(const std::string& name);
