#include "results/acceptance/ledgers.hpp"

#include <functional>

#include "lib/config/config.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "platform/signal_hold.hpp"
#include "results/acceptance/book_line.hpp"

namespace {

struct Ledger {
    std::string name;
    std::string header_text;
};

void post_to(const Ledger& ledger, const std::function<void(Database&)>& post) {
    try {
        if (!platform::is_bare_name(ledger.name)) throw Failure("Not a valid account code");
        Database book =
            db_open_or_create({suite_config().accounts_dir + ledger.name}, ledger.header_text);
        const DbLock lock = book.db_begin();
        const platform::SignalHold item_and_total_together;
        post(book);
        book.db_close();
    } catch (const Failure& failure) {
        throw Failure("Ledger '" + ledger.name + "' not posted:", failure.what());
    }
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

}  // namespace

void post_insurer_ledger(const Posting& posting) {
    const std::string code = account_code(posting);
    post_to({code, code + "ACCOUNTS"}, [&](Database& book) {
        book.db_store(policy_key(posting), policy_ledger_record(posting));
        book.db_store(total_key(posting.date),
                      policy_added_to_total(month_total(book, posting.date), posting));
    });
}

void post_legal_expenses(const Posting& posting) {
    post_item({"LEGL", "Legal Expenses Items"}, "LEXP", posting.payments.legal_expenses, posting);
}

void post_broker_fee(const Posting& posting) {
    post_item({"SUSP", "Fees & Suspense Items"}, "FEES", posting.payments.broker_fee, posting);
}

void post_instalments(const Posting& posting) {
    const std::optional<BrokerInstalments>& plan = posting.policy.broker_instalments;
    if (!plan || plan->bi_premium == 0) return;
    post_to({"INSTPMT", "Broker Instalments"}, [&](Database& book) {
        book.db_store(policy_key(posting), instalment_record(posting));
    });
}

void post_day_book(const Posting& posting) {
    if (posting.payments.premium.collected == 0) return;
    post_to({"DAYBOOK", "Day Book Values"}, [&](Database& book) {
        append_lines(book, ddmmyy(posting.date), day_book_lines(posting));
    });
}
