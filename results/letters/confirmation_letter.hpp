// The letter that confirms the selected quotation: the office's own wording, then the facts.
#pragma once

#include <string>

#include "lib/printing/print_job.hpp"
#include "results/results_state.hpp"

// The wording is the named letter file's, unmerged. Throws Failure.
void print_confirmation_letter(PrintJob& job, const ResultsState& state, const std::string& name);
