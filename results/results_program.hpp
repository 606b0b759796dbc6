// The results program, which the rating engine starts after every run.
#pragma once

#include "lib/console/program.hpp"

// Ends by starting another program, or throws Failure when the engine's files cannot be read.
[[noreturn]] void results_main(const Arguments& arguments);
