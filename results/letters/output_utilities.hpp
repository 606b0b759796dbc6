// "Print" on the selected-quote screen: the "MOTOR OUTPUT UTILITIES" menu.
#pragma once

#include "results/results_state.hpp"

// Runs until the company quotations are printed or the operator quits. What fails is shown in the
// error box, and the menu comes back.
void output_utilities(const ResultsState& state);
