// Who the name on the proposer screen is: a client on file, known by their address, or a new one.
#pragma once

#include "entry/entry_state.hpp"

// Offers each client of that name until the operator confirms one, then that client's quotes. A
// surname that begins with "?" first lists the clients whose surname begins with the rest of it,
// and starts the program afresh if there are none.
void find_client(EntryState& state);
