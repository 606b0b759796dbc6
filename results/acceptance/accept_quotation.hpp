// "Accept" on the selected-quote screen, from the form to the last ledger.
#pragma once

#include "results/results_state.hpp"

// Makes the selected quotation the client's policy, and diaries what must follow. A new policy of
// an office that keeps its accounts in the suite is then confirmed and posted, and the confirmed
// legal expenses become the state's charge. A policy that is accepted again, from the same
// insurer, is confirmed and posted again if the ledgers lack any of it: only what they lack, with
// the figures that its insurer's ledger has of it, or else those that it was stored with.
//
// A client who was never saved, or whose record cannot be written, is a Failure. After that, a
// book that cannot be posted to is shown in the error box and the others are still posted, but
// for the insurer's: without it none is.
void accept_quotation(ResultsState& state);
