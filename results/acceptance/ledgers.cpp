/*
 * Posts an accepted policy to the ledgers it concerns under one common lock, and finds out whether
 * a stored policy is in them already. Posting opens the ledgers that the proposed posting needs,
 * locks them with the caller's databases, and only then asks the caller what to post; the texts
 * come from the functions of ledger_lines. For reading, policy_record looks into one ledger, while
 * PolicyLedgers keeps open those that may have booked the policy and the one that its quotation
 * names.
 */
#include "results/acceptance/ledgers.hpp"

#include <algorithm>
#include <functional>
#include <optional>

#include "lib/config/config.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "results/acceptance/book_line.hpp"

namespace {

// The name is the file's name in accounts_dir and also what PostingBooks finds a ledger by. The
// header text is needed only where a ledger may have to be made, so those opened for reading go
// without it.
struct Ledger {
    std::string name;
    std::string header_text;
};

const Ledger LEGAL_EXPENSES{"LEGL", "Legal Expenses Items"};
const Ledger FEES{"SUSP", "Fees & Suspense Items"};
const Ledger INSTALMENTS{"INSTPMT", "Broker Instalments"};
const Ledger DAY_BOOK{"DAYBOOK", "Day Book Values"};

Ledger insurer_ledger(const InsurerCodeRecord& insurer) {
    const std::string code = account_code(insurer);
    return {code, code + "ACCOUNTS"};
}

Ledger insurer_ledger(const Posting& posting) {
    return insurer_ledger(posting.policy.insurer);
}

DbFilePair pair_of(const Ledger& ledger) {
    // The name ends a path and may be an insurer's account code, so one that is not a bare name is
    // refused before a file is opened.
    if (!platform::is_bare_name(ledger.name)) throw Failure("Not a valid account code");
    return {suite_config().accounts_dir + ledger.name};
}

std::string policy_key(const Acceptance& policy) {
    // With the sequence number each policy of a client has its own record; the item ledgers use
    // the client's part alone.
    return client_key_text(policy.client.key) + policy.policy_seq;
}

std::string policy_key(const Posting& posting) {
    return policy_key(posting.policy);
}

std::string total_key(Date date) {
    // June 2024 gives TOTAL0624.
    return format_text("TOTAL%02d%02d", date.month, date.year % 100);
}

std::string month_total(Database& book, Date date) {
    // Empty at the month's first posting. Callers add to what they get and store it back, so they
    // must hold the book's lock throughout.
    return book.db_find_exact(total_key(date)) ? book.db_read() : "";
}

bool has_instalments(const Posting& posting) {
    const std::optional<BrokerInstalments>& plan = posting.policy.broker_instalments;
    // A plan with a premium of nothing opens no instalment ledger, and post_instalments then has
    // no book to write to.
    return plan && plan->bi_premium != 0;
}

bool has_takings(const Posting& posting) {
    return posting.payments.premium.collected != 0;
}

// The ledgers that the posting has something for.
std::vector<Ledger> ledgers_of(const Posting& posting) {
    const PaymentLines& payments = posting.payments;
    // The insurer's ledger is always among them. The extras are tested for not being zero, so a
    // negative one opens its ledger as well.
    std::vector<Ledger> ledgers{insurer_ledger(posting)};
    if (payments.legal_expenses.amount != 0) ledgers.push_back(LEGAL_EXPENSES);
    if (payments.broker_fee.amount != 0) ledgers.push_back(FEES);
    if (has_instalments(posting)) ledgers.push_back(INSTALMENTS);
    if (has_takings(posting)) ledgers.push_back(DAY_BOOK);
    return ledgers;
}

// Nothing when the record is missing.
std::optional<std::string> policy_record_in(Database& book, const Acceptance& policy) {
    return book.db_find_exact(policy_key(policy)) ? std::optional(book.db_read()) : std::nullopt;
}

// A failure of the work, told with the ledger's name.
template <typename Work>
auto in_ledger(const Ledger& ledger, Work work) {
    try {
        return work();
    } catch (const Failure& failure) {
        throw Failure(ledger.name + ":", failure.what());
    }
}

// The ledgers of one posting, each opened, and made when it is missing, before any is held. The
// work for a ledger that the posting has nothing for is not done.
class PostingBooks {
public:
    explicit PostingBooks(const Posting& posting) {
        for (const Ledger& ledger : ledgers_of(posting)) {
            books_.push_back({ledger, in_ledger(ledger, [&] {
                                  return db_open_or_create(pair_of(ledger), ledger.header_text);
                              })});
        }
    }

    // Together with other databases, whose changes under the lock are then part of the posting.
    DbLock hold(const std::vector<Database*>& also_held) {
        std::vector<Database*> databases = also_held;
        // The pointers lead into books_, which must not grow while they are in use; only the
        // constructor adds to it.
        for (Book& book : books_) databases.push_back(&book.database);
        return db_begin_together(databases);
    }

    void post(const Posting& posting, const std::function<void(PostingStage)>& shown) {
        post_insurer_ledger(posting);
        post_item(posting, LEGAL_EXPENSES, "LEXP", posting.payments.legal_expenses);
        post_item(posting, FEES, "FEES", posting.payments.broker_fee);
        if (posting.policy.broker_instalments) {
            shown(PostingStage::INSTALMENTS);
            post_instalments(posting);
        }
        // Shown even when the posting has no day book, which post_day_book finds out for itself.
        shown(PostingStage::DAY_BOOK);
        post_day_book(posting);
        // Closed only once all the ledgers are written, while the lock that hold_and_post took is
        // still held.
        for (Book& book : books_) in_ledger(book.ledger, [&] { book.database.db_close(); });
    }

private:
    struct Book {
        Ledger ledger;
        Database database;
    };

    void post_insurer_ledger(const Posting& posting) {
        in(insurer_ledger(posting), [&](Database& book) {
            // The policy's record is written whole, but the month's total is added to, so a policy
            // posted twice would count twice. The question that hold_and_post asks under the lock
            // guards against that.
            book.db_store(policy_key(posting), policy_ledger_record(posting));
            book.db_store(total_key(posting.date),
                          policy_added_to_total(month_total(book, posting.date), posting));
        });
    }

    // The items are kept under the client's key, so a later policy adds its line to the record
    // rather than writing over an earlier one's.
    void post_item(const Posting& posting, const Ledger& ledger, std::string_view kind,
                   const PaymentLine& item) {
        in(ledger, [&](Database& book) {
            append_lines(book, client_key_text(posting.policy.client.key),
                         item_ledger_line(posting, kind, item), item_ledger_heading(posting));
            book.db_store(total_key(posting.date),
                          item_added_to_total(month_total(book, posting.date), item));
        });
    }

    void post_instalments(const Posting& posting) {
        in(INSTALMENTS,
           [&](Database& book) { book.db_store(policy_key(posting), instalment_record(posting)); });
    }

    void post_day_book(const Posting& posting) {
        in(DAY_BOOK, [&](Database& book) {
            // The key is the day alone, so all postings of one day follow each other in one
            // record.
            append_lines(book, ddmmyy(posting.date), day_book_lines(posting));
        });
    }

    template <typename Work>
    void in(const Ledger& ledger, Work work) {
        const auto found = std::ranges::find(books_, ledger.name,
                                             [](const Book& book) { return book.ledger.name; });
        // A ledger that ledgers_of left out is not among the books, and its work is passed over
        // without an error.
        if (found != books_.end()) in_ledger(ledger, [&] { work(found->database); });
    }

    std::vector<Book> books_;
};

// Both roads hold the posting's ledgers with the databases `also_held`, and only under their locks
// ask what is still to post: nothing when another station has taken the policy since. So of two
// stations that post one policy at once, only one posts it. A failure is told after `not_made`;
// one whose change is in doubt goes on as it is, for it may have been made.
bool hold_and_post(std::string_view not_made, const Posting& proposed,
                   const std::vector<Database*>& also_held,
                   const std::function<std::optional<Posting>()>& still_to_post,
                   const std::function<void(PostingStage)>& shown) {
    shown(PostingStage::COMPANY_ACCOUNT);
    try {
        // Opened for what is proposed, while the posting written is the one that still_to_post
        // returns. That one must need no further ledger, for its work there would be passed over.
        PostingBooks books(proposed);
        // Declared after the books, so that it is released before the databases it covers are
        // destroyed.
        const DbLock lock = books.hold(also_held);
        // Runs inside the try, so a Failure from the caller's own work is also told after
        // not_made.
        const std::optional<Posting> posting = still_to_post();
        if (!posting) return false;
        books.post(*posting, shown);
        return true;
    } catch (const ChangeInDoubt&) {
        throw;
    } catch (const Failure& failure) {
        throw Failure(std::string(not_made), failure.what());
    }
}

// A failure to read a ledger, told with its name.
template <typename Work>
auto reading(const Ledger& ledger, Work work) {
    try {
        return work();
    } catch (const Failure& failure) {
        throw Failure("Ledger '" + ledger.name + "' not read:", failure.what());
    }
}

// None for a code that is no insurer's.
std::vector<std::string> booked_ledger_names(const Acceptance& as_stored) {
    const std::string& code = as_stored.earlier_contract_code;
    std::vector<std::string> names;
    // Insurer codes that cannot be had count as an empty list, and the policy then has no booked
    // ledger by name.
    const std::vector<InsurerCodeRecord> insurers =
        is_blank(code) ? std::vector<InsurerCodeRecord>{}
                       : load_insurer_codes().value_or(std::vector<InsurerCodeRecord>{});
    for (const InsurerCodeRecord& insurer : insurers) {
        const std::string name = account_code(insurer);
        // The stored code may be an insurer's own or its account code, so both are compared.
        // Several insurers may share one account code, and a name already found is not added
        // again, so its ledger is opened once.
        const bool books_it = insurer.code == code || insurer.account_code == code;
        if (books_it && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace

bool post_policy(const Posting& proposed, const std::vector<Database*>& also_held,
                 const std::function<std::optional<Posting>()>& still_to_post,
                 const std::function<void(PostingStage)>& shown) {
    return hold_and_post("Ledgers not posted:", proposed, also_held, still_to_post, shown);
}

bool post_policy_storing_it(const Posting& proposed, const std::vector<Database*>& also_held,
                            const std::function<std::optional<Posting>()>& store,
                            const std::function<void(PostingStage)>& shown) {
    return hold_and_post("Policy not stored or posted:", proposed, also_held, store, shown);
}

std::optional<std::string> policy_record(const Posting& posting) {
    const Ledger ledger = insurer_ledger(posting);
    return reading(ledger, [&]() -> std::optional<std::string> {
        // A ledger that does not exist is not made here, and gives the same answer as a ledger
        // without the policy's record.
        std::optional<Database> book = db_open(pair_of(ledger));
        return book ? policy_record_in(*book, posting.policy) : std::nullopt;
    });
}

// Gathers the ledgers that matter to a stored policy: those its earlier contract code leads to,
// and the one of its quotation's insurer. books_it marks the ones where a record means that the
// policy is posted.
PolicyLedgers::PolicyLedgers(const Acceptance& as_stored) {
    const auto opened = [](const Ledger& ledger, bool books_it) {
        return Book{ledger.name, books_it,
                    reading(ledger, [&] { return db_open(pair_of(ledger)); })};
    };
    const std::vector<std::string> booked =
        as_stored.first_acceptance ? std::vector<std::string>{} : booked_ledger_names(as_stored);
    for (const std::string& name : booked) books_.push_back(opened({name}, true));
    // Unknown only when the policy was accepted before and its code leads to no insurer. The
    // quotation's ledger is then taken as the one that books it.
    knows_its_insurer_ = as_stored.first_acceptance || !booked.empty();

    const Ledger quotation = insurer_ledger(as_stored.insurer);
    const auto found = std::ranges::find(books_, quotation.name, &Book::name);
    // Worked out before the push below, which may invalidate the iterator. When nothing was found,
    // the end's distance is the index that the new book is about to get.
    quotation_ = static_cast<std::size_t>(found - books_.begin());
    // On a first acceptance this is the only book and is not marked, so hold_it_posted gives false
    // even if a record lies there.
    if (found == books_.end()) books_.push_back(opened(quotation, !knows_its_insurer_));
}

std::vector<Database*> PolicyLedgers::with(Database& clients) {
    // Ledgers that do not exist are left out, as there is nothing to lock. The pointers lead into
    // books_, so this object must outlast the lock taken on them.
    std::vector<Database*> databases{&clients};
    for (Book& book : books_) {
        if (book.database) databases.push_back(&*book.database);
    }
    return databases;
}

bool PolicyLedgers::are_still_those_of(const Acceptance& as_stored) const {
    // Works the list out afresh, opening the ledgers again, and compares it book by book, so a
    // different order counts as a change too.
    return books_ == PolicyLedgers(as_stored).books_;
}

bool PolicyLedgers::hold_it_posted(const Acceptance& as_stored) {
    return std::ranges::any_of(books_, [&](Book& book) {
        // A record in an unmarked book, such as a quotation's ledger beside the booked ones, does
        // not count as posted.
        return book.books_it && record_in(book, as_stored).has_value();
    });
}

std::optional<std::string> PolicyLedgers::quotation_record(const Acceptance& as_stored) {
    return record_in(books_[quotation_], as_stored);
}

std::optional<std::string> PolicyLedgers::record_in(Book& book, const Acceptance& as_stored) {
    // A missing ledger is no failure: it holds no record.
    if (!book.database) return std::nullopt;
    return reading({book.name}, [&] { return policy_record_in(*book.database, as_stored); });
}
