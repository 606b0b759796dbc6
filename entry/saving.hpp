// What becomes of a finished proposal: an entry in the client's record, and the proposal file.
// Whatever fails here throws Failure, and can be tried again without anything being saved twice.
#pragma once

#include <string>

#include "entry/entry_state.hpp"
#include "records/run_mode.hpp"

// Changes only this quote's entry and the address fields that this program owns. Afterwards the
// current client has the key and the quote slot under which they were saved. A save that the disk
// leaves in doubt is told as one that may have been made, and the next save finds out whether it
// was.
void save_client(EntryState& state);

ProposalFile proposal_for_engine(const EntryState& state, RateSet rate_set);

// Gives the file's name.
std::string write_proposal_file(const EntryState& state, RateSet rate_set);

// "HH:MM"
std::string time_of_quotation();
