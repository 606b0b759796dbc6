// The lines that a new policy puts into the ledgers, as the office's accounts program reads them.
// A text of several lines has nothing between them.
#pragma once

#include <string>
#include <string_view>

#include "lib/text/dates.hpp"
#include "results/acceptance/acceptance.hpp"
#include "results/acceptance/payments.hpp"

// A stored policy, the payments that the operator confirmed for it, and the day of posting.
struct Posting {
    Acceptance policy;
    PaymentLines payments;
    Date date;
};

// The insurer's account code or, where it has none, its own code.
std::string account_code(const InsurerCodeRecord& insurer);
std::string account_code(const Posting& posting);

// The insurer's ledger: the policy, then its premium and any legal expenses and fee.
std::string policy_ledger_record(const Posting& posting);
std::string policy_added_to_total(std::string_view total, const Posting& posting);

// The ledgers of legal expenses and of fees: a heading for each client, and a line for each item.
std::string item_ledger_heading(const Posting& posting);
std::string item_ledger_line(const Posting& posting, std::string_view kind,
                             const PaymentLine& item);
std::string item_added_to_total(std::string_view total, const PaymentLine& item);

// A heading, then a line for each instalment. Only for a policy with broker instalments.
std::string instalment_record(const Posting& posting);

// A line for the premium and for any legal expenses and fee.
std::string day_book_lines(const Posting& posting);
