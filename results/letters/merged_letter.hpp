// Printing one of the office's letters with the client's details merged in.
#pragma once

#include <string>

#include "lib/printing/print_job.hpp"
#include "results/results_state.hpp"

// The operator may edit the merged text first. A letter that is missing prints nothing; a client
// who was never saved is a Failure.
void print_merged_letter(PrintJob& job, const ResultsState& state, const std::string& name);
