// The quotes file, in which the engine hands the results table to the results program.
//
// It has a line for each of the 175 schemes, ended by a line feed alone. A line is ten numbers
// with two decimals, each followed by a comma: premium, protected premium, NCD percentage, 0,
// scheme number, excess, restriction code, protected excess, endorsement code and status.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/scheme_results.hpp"

std::string quotes_text(const ResultsTable& results);

// Nothing unless every line is whole, names a scheme and holds only figures that the engine can
// write: no negative premium or excess, no excess above 9999 pounds and no NCD beyond 100 percent.
// A premium may be as large as it comes. The codes and the status may be any number.
std::optional<ResultsTable> parse_quotes(std::string_view text);

// Both throw Failure.
void save_quotes_file(const std::string& name, const ResultsTable& results);
ResultsTable load_quotes_file(const std::string& name);
