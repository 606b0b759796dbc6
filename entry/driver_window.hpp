// The window "Driver details", which opens over the proposer screen.
#pragma once

#include "records/proposal_file.hpp"

// Leaves the proposal with exactly one main driver. Its "Quit" starts the menu.
void run_driver_window(ProposalFile& answers);
