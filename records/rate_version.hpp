// "MOTVER.DAT", whose first two characters are the month of the current rate set.
#pragma once

#include <string>

inline constexpr char RATE_VERSION_FILE[] = "MOTVER.DAT";

// The two characters as they stand ("03"); empty when the file is missing.
std::string read_rate_version();

// Throws Failure.
void write_rate_version(int month);
