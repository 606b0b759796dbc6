// One policy's entry in the automatic renewal listing, printed without the operator's help.
#pragma once

#include "results/results_state.hpp"

// `state.selected` is the top insurer. Without one, only the client and the proposal are printed.
void print_renewal_listing(const ResultsState& state);
