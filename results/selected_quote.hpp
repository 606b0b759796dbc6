// The screen of one quotation, with the menu of all that can be done with it.
#pragma once

#include "results/results_state.hpp"

// Shows `state.selected`, and puts the list back when the operator has done.
void show_selected_quote(ResultsState& state);
