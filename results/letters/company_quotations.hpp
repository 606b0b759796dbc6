// The broker's record of what the market offered: every quotation, then the proposal in words.
#pragma once

#include "lib/printing/print_job.hpp"
#include "results/results_state.hpp"

// Throws Failure.
void print_company_quotations(PrintJob& job, const ResultsState& state);
