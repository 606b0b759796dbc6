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

#include "lib/database/database.hpp"
#include "results/acceptance/ledger_lines.hpp"

// What the operator is told is being written, as each ledger's turn comes.
enum class PostingStage { COMPANY_ACCOUNT, INSTALMENTS, DAY_BOOK };

// The insurer's ledger, named by the account code, holds each policy and a total for each month;
// "LEGL" and "SUSP" hold each client's items of legal expenses and of fees, and a total for each
// month; "INSTPMT" holds each policy's plan of broker instalments; "DAYBOOK" each day's takings.
//
// `record_seen` is the policy's record in its insurer's ledger, or nothing, as it stood when the
// operator was shown what would be posted. False, with nothing posted, when the record is no longer
// so: another station has posted the policy since. Otherwise the policy is posted, over any record
// that a policy of the same key left before it. Throws Failure, "Ledgers not posted: ...", or a
// ChangeInDoubt.
bool post_policy(
    const Posting& posting, const std::optional<std::string>& record_seen,
    const std::function<void(PostingStage)>& shown = [](PostingStage) {});

// A new policy stored as it is posted, in one change, for one whose key holds an earlier policy's
// record: stored before, its posting cut short, it would be taken for posted. `store` writes it to
// `clients`, which is held with the ledgers, and gives the posting as stored, under whatever number
// the client's record gives it then; or nothing, with nothing posted, when another station has
// accepted it since. The ledgers are those of `proposed`. Throws Failure, "Policy not stored or
// posted: ...", or a ChangeInDoubt.
bool post_policy_storing_it(
    const Posting& proposed, Database& clients,
    const std::function<std::optional<Posting>()>& store,
    const std::function<void(PostingStage)>& shown = [](PostingStage) {});

// The policy's record in its insurer's ledger, or nothing when it is not there. Throws Failure.
std::optional<std::string> policy_record(const Posting& posting);
