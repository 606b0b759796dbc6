#include "results/acceptance/ledgers.hpp"

#include <algorithm>
#include <functional>
#include <optional>

#include "lib/config/config.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "results/acceptance/book_line.hpp"

namespace {

struct Ledger {
    std::string name;
    std::string header_text;
};

const Ledger LEGAL_EXPENSES{"LEGL", "Legal Expenses Items"};
const Ledger FEES{"SUSP", "Fees & Suspense Items"};
const Ledger INSTALMENTS{"INSTPMT", "Broker Instalments"};
const Ledger DAY_BOOK{"DAYBOOK", "Day Book Values"};

Ledger insurer_ledger(const Posting& posting) {
    const std::string code = account_code(posting);
    return {code, code + "ACCOUNTS"};
}

DbFilePair pair_of(const Ledger& ledger) {
    if (!platform::is_bare_name(ledger.name)) throw Failure("Not a valid account code");
    return {suite_config().accounts_dir + ledger.name};
}

void post_to(const Ledger& ledger, const std::function<void(Database&)>& post) {
    try {
        Database book = db_open_or_create(pair_of(ledger), ledger.header_text);
        // All that is stored under it, such as an item and its month's total, is one change.
        const DbLock lock = book.db_begin();
        post(book);
        book.db_close();
    } catch (const Failure& failure) {
        throw Failure("Ledger '" + ledger.name + "' not posted:", failure.what());
    }
}

// Nothing when the ledger or the record is missing.
std::optional<std::string> record_in(const Ledger& ledger, std::string_view key) {
    try {
        std::optional<Database> book = db_open(pair_of(ledger));
        if (!book || !book->db_find_exact(key)) return std::nullopt;
        return book->db_read();
    } catch (const Failure& failure) {
        throw Failure("Ledger '" + ledger.name + "' not read:", failure.what());
    }
}

bool record_has_line(const std::optional<std::string>& record,
                     const std::function<bool(std::string_view)>& wanted) {
    if (!record) return false;
    return std::ranges::any_of(book_lines(*record),
                               [&](const BookLine& line) { return wanted(line.text()); });
}

std::string policy_key(const Posting& posting) {
    return client_key_text(posting.policy.client.key) + posting.policy.policy_seq;
}

std::string total_key(Date date) {
    return format_text("TOTAL%02d%02d", date.month, date.year % 100);
}

std::string month_total(Database& book, Date date) {
    return book.db_find_exact(total_key(date)) ? book.db_read() : "";
}

bool has_instalments(const Posting& posting) {
    const std::optional<BrokerInstalments>& plan = posting.policy.broker_instalments;
    return plan && plan->bi_premium != 0;
}

bool has_takings(const Posting& posting) {
    return posting.payments.premium.collected != 0;
}

// The items are kept under the client's key, so a later policy adds its line to the record
// rather than writing over an earlier one's. A line does not name its policy: the accounts program
// sees the first policy's file reference in the heading, then an open item a line with its date,
// amount, collected and debit note, the note that the item has in its policy's own ledger record.
void post_item(const Ledger& ledger, std::string_view kind, const PaymentLine& item,
               const Posting& posting) {
    if (item.amount == 0) return;
    post_to(ledger, [&](Database& book) {
        append_lines(book, client_key_text(posting.policy.client.key),
                     item_ledger_line(posting, kind, item), item_ledger_heading(posting));
        book.db_store(total_key(posting.date),
                      item_added_to_total(month_total(book, posting.date), item));
    });
}

bool lacks_item(const Ledger& ledger, std::string_view kind, const PaymentLine& item,
                const Posting& posting) {
    if (item.amount == 0) return false;
    const std::string item_line = item_ledger_line(posting, kind, item);
    return !record_has_line(record_in(ledger, client_key_text(posting.policy.client.key)),
                            [&](std::string_view line) { return is_same_item(line, item_line); });
}

// The premium's line comes first, and the policy's other lines were added with it.
bool lacks_takings(const Posting& posting) {
    if (!has_takings(posting)) return false;
    const std::string premium_line = day_book_lines(posting).substr(0, DB_LINE_LENGTH);
    return !record_has_line(record_in(DAY_BOOK, ddmmyy(posting.date)),
                            [&](std::string_view line) { return line == premium_line; });
}

}  // namespace

void post_insurer_ledger(const Posting& posting) {
    post_to(insurer_ledger(posting), [&](Database& book) {
        book.db_store(policy_key(posting), policy_ledger_record(posting));
        book.db_store(total_key(posting.date),
                      policy_added_to_total(month_total(book, posting.date), posting));
    });
}

void post_legal_expenses(const Posting& posting) {
    post_item(LEGAL_EXPENSES, "LEXP", posting.payments.legal_expenses, posting);
}

void post_broker_fee(const Posting& posting) {
    post_item(FEES, "FEES", posting.payments.broker_fee, posting);
}

void post_instalments(const Posting& posting) {
    if (!has_instalments(posting)) return;
    post_to(INSTALMENTS, [&](Database& book) {
        book.db_store(policy_key(posting), instalment_record(posting));
    });
}

void post_day_book(const Posting& posting) {
    if (!has_takings(posting)) return;
    post_to(DAY_BOOK, [&](Database& book) {
        append_lines(book, ddmmyy(posting.date), day_book_lines(posting));
    });
}

MissingPostings find_missing_postings(const Posting& proposed) {
    const std::optional<std::string> booked =
        record_in(insurer_ledger(proposed), policy_key(proposed));
    if (!booked) return {proposed, {}};

    const Posting posting = posting_in_policy_record(*booked, proposed);
    const PaymentLines& payments = posting.payments;
    return {
        posting,
        {.insurer = false,
         .legal_expenses = lacks_item(LEGAL_EXPENSES, "LEXP", payments.legal_expenses, posting),
         .broker_fee = lacks_item(FEES, "FEES", payments.broker_fee, posting),
         .instalments = has_instalments(posting) && !record_in(INSTALMENTS, policy_key(posting)),
         .day_book = lacks_takings(posting)}};
}
