// Posting a policy to the ledgers in the accounts directory.
//
// A missing ledger is created. Each is read, changed and written under its lock, so no station
// loses another's posting. One that cannot be posted to throws a Failure that names it. Where there
// is nothing to post, the ledger is not touched.
#pragma once

#include "results/acceptance/ledger_lines.hpp"

// Named by the account code. It holds each policy, and a total for each month.
void post_insurer_ledger(const Posting& posting);

// "LEGL" and "SUSP" hold each client's items, and a total for each month.
void post_legal_expenses(const Posting& posting);
void post_broker_fee(const Posting& posting);

// "INSTPMT" holds each policy's plan.
void post_instalments(const Posting& posting);

// "DAYBOOK" holds each day's takings.
void post_day_book(const Posting& posting);

// The ledgers that a policy's posting goes to, each with what the policy has for it.
struct LedgerChoice {
    bool insurer = true;
    bool legal_expenses = true;
    bool broker_fee = true;
    bool instalments = true;
    bool day_book = true;

    bool any() const { return insurer || legal_expenses || broker_fee || instalments || day_book; }
};

// What the ledgers lack of a policy that was accepted before. When its insurer's ledger has it,
// the posting is the one that the ledger shows, and another ledger lacks it unless it holds the
// item with its debit note, the policy's key or the premium's takings on that day. Otherwise, as
// the others are posted only once the insurer's is, nothing of it was posted, and the posting is
// `proposed`, to every ledger. Throws Failure.
struct MissingPostings {
    Posting posting;
    LedgerChoice ledgers;
};
MissingPostings find_missing_postings(const Posting& proposed);
