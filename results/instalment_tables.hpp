// The selected quotation's instalments, on its screen and in the renewal listing.
#pragma once

#include "lib/printing/print_job.hpp"
#include "results/results_state.hpp"

void show_instalments(const ResultsState& state);

// Carries on the job's current line. Where the client falls short of a minimum, it prints nothing.
void print_instalments(PrintJob& job, const ResultsState& state);
