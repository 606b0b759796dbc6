// The window "Driver details", which opens over the proposer screen.
#pragma once

#include "records/proposal_file.hpp"

// Leaves the proposal with exactly one main driver, and with that driver's age: no scheme quotes
// without it. Its "Quit" starts the menu.
void run_driver_window(ProposalFile& answers);

// The same window, opened on the main driver's date of birth with the box that asks for the age.
void ask_main_driver_age(ProposalFile& answers);
