// Posting a new policy to the ledgers in the accounts directory.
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
