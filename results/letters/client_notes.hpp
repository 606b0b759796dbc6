// "Notes" on the selected-quote screen: the free text that is kept with a saved quote.
#pragma once

#include "records/client_key.hpp"

// Stores the note however the editing ends, and nothing else. A client who was never saved is a
// Failure.
void edit_client_notes(const ClientKeyArg& client);
