// Posting a policy to the ledgers in the accounts directory.
//
// All that one policy posts, to every ledger that it has something for, is one change: a station
// that dies half way, or a ledger that cannot be written, leaves none of it posted, and then the
// policy is posted whole when it is accepted again. Whether a policy is posted is one question:
// does its insurer's ledger hold it? It is asked under the ledgers' locks, so that of two stations
// that post the same policy at once only one posts it. A missing ledger is created; a failure
// names the ledger.
#pragma once

#include <functional>

#include "results/acceptance/ledger_lines.hpp"

// What the operator is told is being written, as each ledger's turn comes.
enum class PostingStage { COMPANY_ACCOUNT, INSTALMENTS, DAY_BOOK };

// The insurer's ledger, named by the account code, holds each policy and a total for each month;
// "LEGL" and "SUSP" hold each client's items of legal expenses and of fees, and a total for each
// month; "INSTPMT" holds each policy's plan of broker instalments; "DAYBOOK" each day's takings.
// False, with nothing posted, when the insurer's ledger holds the policy already. Throws Failure.
bool post_policy(
    const Posting& posting, const std::function<void(PostingStage)>& shown = [](PostingStage) {});

// Whether the policy's insurer ledger holds it, without waiting for it or making it. Throws
// Failure.
bool is_posted(const Posting& posting);
