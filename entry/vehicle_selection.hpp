// Finding a car reference through the list of makes and the models of one make.
#pragma once

#include "records/proposal_file.hpp"

// Fills the car reference and the engine size, unless Esc leaves the list of makes. `by_make` first
// asks for make, model and engine size, and takes what the reference field holds for the make.
void select_vehicle(ProposalFile& answers, bool by_make);
