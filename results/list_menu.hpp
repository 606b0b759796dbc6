// The menu bar under the list of quotations.
#pragma once

#include "results/results_state.hpp"

// Every way out of it starts another program.
[[noreturn]] void run_list_menu(ResultsState& state);
