// "Accept" on the selected-quote screen, from the form to the last ledger.
#pragma once

#include "results/results_state.hpp"

// Makes the selected quotation the client's policy, and diaries what must follow. A new policy of
// an office that keeps its accounts in the suite is then confirmed and posted, and the confirmed
// legal expenses become the state's charge.
//
// A client who was never saved, or whose record cannot be written, is a Failure. After that, a
// book that cannot be posted to is shown in the error box and the others are still posted.
void accept_quotation(ResultsState& state);
