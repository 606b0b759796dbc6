// The window that shows how the selected premium was worked out, and its print.
#pragma once

#include "results/results_state.hpp"

// False, with nothing shown, when the engine recorded no steps for the scheme.
bool show_breakdown(const ResultsState& state);
