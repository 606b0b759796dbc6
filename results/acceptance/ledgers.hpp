// Posting a policy to the ledgers in the accounts directory.
//
// All that one policy posts, to every ledger that it has something for, is one change: a station
// that dies half way, or a ledger that cannot be written, leaves none of it posted, and then the
// policy is posted whole when it is accepted again. Only a disk that fails as the change is made,
// and again as it is undone, can leave it in doubt: made or not, as the disk has it, which the
// next acceptance finds out. A policy accepted before is posted when its insurer's ledger holds
// it. Whether another station has posted it while the operator confirmed it is asked again under
// the ledgers' locks, so that of two stations that post the same policy at once only one posts
// it. A missing ledger is created; a failure names the ledger that failed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/database/database.hpp"
#include "results/acceptance/ledger_lines.hpp"

// What the operator is told is being written, as each ledger's turn comes.
enum class PostingStage { COMPANY_ACCOUNT, INSTALMENTS, DAY_BOOK };

// The insurer's ledger, named by the account code, holds each policy and a total for each month;
// "LEGL" and "SUSP" hold each client's items of legal expenses and of fees, and a total for each
// month; "INSTPMT" holds each policy's plan of broker instalments; "DAYBOOK" each day's takings.
//
// Posts the policy unless another station has posted it, or accepted it anew, since the operator
// was shown what would be posted: `still_to_post`, asked under the locks of the posting's ledgers
// and of the databases `also_held`, gives the posting to make, or nothing, with nothing posted. Of
// two stations that post the same policy at once, only one posts it. What it stores in a database
// held is part of the posting's change. Throws Failure, "Ledgers not posted: ...", or a
// ChangeInDoubt.
bool post_policy(
    const Posting& proposed, const std::vector<Database*>& also_held,
    const std::function<std::optional<Posting>()>& still_to_post,
    const std::function<void(PostingStage)>& shown = [](PostingStage) {});

// As post_policy, for a new policy stored as it is posted, in one change, for one whose key holds
// an earlier policy's record: stored before, its posting cut short, it would be taken for posted.
// `store` writes it to the client database, which is among `also_held`, and gives the posting as
// stored, under whatever number the client's record gives it then; or nothing, with nothing
// posted, when another station has accepted it since. The ledgers are those of `proposed`. Throws
// Failure, "Policy not stored or posted: ...", or a ChangeInDoubt.
bool post_policy_storing_it(
    const Posting& proposed, const std::vector<Database*>& also_held,
    const std::function<std::optional<Posting>()>& store,
    const std::function<void(PostingStage)>& shown = [](PostingStage) {});

// The policy's record in its insurer's ledger, or nothing when it is not there. Throws Failure.
std::optional<std::string> policy_record(const Posting& posting);

// The ledgers that may hold a policy's record, as its client's record holds the policy: for one
// accepted before, those of the insurer that it is booked under, whose code or account code that
// is, and the ledger of the insurer whose quotation is accepted now. The policy is posted when one
// of the first holds its record under its key: only a policy that is not posted yet may be stored
// under the key of a record there, and then only as it is posted. A record in the quotation's
// ledger, when the policy is not posted, is an earlier policy's, whose key the policy's has come
// round to. A code that names no insurer of the codes file, as an altered contract code does not,
// leaves the quotation's ledger to stand in for its insurer's.
//
// Those that are missing are left out and none is made, so that only what a posting writes is
// created. Throws Failure, "Ledger 'X' not read: ...".
class PolicyLedgers {
public:
    explicit PolicyLedgers(const Acceptance& as_stored);

    // With the client database, to hold with it (db_begin_together).
    std::vector<Database*> with(Database& clients);

    // Whether they are still the ones for the policy as its client's record now holds it: the
    // same insurer, and none that was missing made since.
    bool are_still_those_of(const Acceptance& as_stored) const;

    bool hold_it_posted(const Acceptance& as_stored);

    // Whether the code that the policy is booked under names an insurer of the codes file.
    bool know_its_insurer() const { return knows_its_insurer_; }

    // Under the key that the policy is stored under, in the quotation's insurer's ledger.
    std::optional<std::string> quotation_record(const Acceptance& as_stored);

private:
    struct Book {
        std::string name;
        bool books_it = false;  // the policy is booked under its insurer
        std::optional<Database> database;

        // Alike when they name the same ledger, for the same part, and both find it or both miss
        // it.
        bool operator==(const Book& other) const {
            return name == other.name && books_it == other.books_it &&
                   database.has_value() == other.database.has_value();
        }
    };

    std::optional<std::string> record_in(Book& book, const Acceptance& as_stored);

    std::vector<Book> books_;
    std::size_t quotation_ = 0;
    bool knows_its_insurer_ = true;
};
