// The proposal entry: three screens and the end menu, and then the rating engine in its place.
#pragma once

#include "lib/console/program.hpp"

// Ends by starting another program.
[[noreturn]] void run_entry(const Arguments& arguments);
