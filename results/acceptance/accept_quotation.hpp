// "Accept" on the selected-quote screen, from the form to the last ledger.
#pragma once

#include "results/results_state.hpp"

// Makes the selected quotation the client's policy, and diaries what must follow. At an office that
// keeps its accounts in the suite, a policy that is not in the ledgers yet is then confirmed and
// posted whole, to the insurer whose quotation is accepted now, whatever acceptances that posted
// nothing left in its quote, and the confirmed legal expenses become the state's charge; one that
// is in them keeps its insurer and is not posted again. How the policy is stored is chosen under
// the locks that store it, from the number that it is stored under: one whose key holds an
// earlier policy's record in its insurer's ledger is stored only as it is posted, in the same
// change, since that record would be taken for its own. A policy whose premium is nothing, as the
// form or the Confirmation Screen ends, or that has no renewal date, is posted nothing, and the
// operator is told so.
//
// A client who was never saved, or whose record cannot be written, is a Failure. A policy whose
// ledgers cannot be read is shown in the error box with nothing stored, since it could be one in
// them already or one over an earlier policy's record. After that, a posting that fails is shown
// in the error box with none of it posted; one that the disk leaves in doubt is told so, and how
// to find out.
void accept_quotation(ResultsState& state);
