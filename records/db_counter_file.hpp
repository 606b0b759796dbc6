// "DB.DAT" in the install directory: how many clients, and how many records of each class of
// business, the office has made. Fifteen counts of five digits, then filler.
#pragma once

#include <array>

inline constexpr char DB_COUNTER_FILE[] = "DB.DAT";

// The counts that this suite keeps; the office's other products keep the rest.
enum class DbCounter { CLIENTS, MOTOR_QUOTES };

using DbCounterFile = std::array<int, 15>;

// All 0 when the file is missing.
DbCounterFile read_db_counts();

// Throws Failure.
void write_db_counts(const DbCounterFile& counts);

// Adds one under the lock. An office without the file counts nothing. Throws Failure.
void bump_db_counter(DbCounter counter);
