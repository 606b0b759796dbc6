// "Accept" on the selected-quote screen, from the form to the last ledger.
#pragma once

#include "results/results_state.hpp"

// Makes the selected quotation the client's policy, and diaries what must follow. A new policy of
// an office that keeps its accounts in the suite is then confirmed and posted, and the confirmed
// legal expenses become the state's charge. A policy that is accepted again, from the same
// insurer, is confirmed and posted whole if its insurer's ledger lacks it. A new policy whose key
// holds an earlier policy's record there is stored only as it is posted, in the same change, since
// that record would be taken for its own. A policy whose premium is nothing, as the form or the
// Confirmation Screen ends, or that has no renewal date, is posted nothing, and the operator is
// told so.
//
// A client who was never saved, or whose record cannot be written, is a Failure. A new policy
// whose insurer's ledger cannot be read is shown in the error box with nothing stored, since it
// could be one over an earlier policy's record. After that, a posting that fails is shown in the
// error box with none of it posted; one that the disk leaves in doubt is told so, and how to find
// out.
void accept_quotation(ResultsState& state);
