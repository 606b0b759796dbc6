/*
 * Posts accepted policies to the broker's ledgers and diary on disk, then compares the stored
 * lines character for character, so column positions count as much as sums. The fixture holds one
 * ready-made posting; a test alters it through `policy` or `posting.payments`, posts it, and reads
 * records back by key. Keys are a policy, a client, a month's total or a day. Later tests inject
 * disk faults or start other stations, to show that a posting lands whole or not at all, and that
 * the question whether to post is answered under the locks. The money in the expected lines
 * follows from the fixture's premium, its part payment and 12.50% commission.
 */
#include "results/acceptance/ledgers.hpp"

#include <unistd.h>

#include <chrono>
#include <map>
#include <set>

#include "lib/database/format.hpp"
#include "lib/text/dates.hpp"
#include "platform/clock.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "results/acceptance/diary.hpp"
#include "tests/results/saved_client_test.hpp"
#include "tests/support/disk_faults.hpp"
#include "tests/support/station.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;
using namespace std::chrono_literals;

constexpr char CLIENT[] = "SMITH\tJ\t000";
// The client's key followed by the two digits of `policy_seq`, here 04. A test that moves to
// policy 05 therefore finds its record under CLIENT + "05".
constexpr char POLICY[] = "SMITH\tJ\t00004";

// Long enough for a station to do what it would do next, unless a lock keeps it waiting.
constexpr std::chrono::milliseconds A_MOMENT = 300ms;

// Posted unless the policy's record in its insurer's ledger, asked under the ledgers' locks, is no
// longer as it was seen: another station has posted the policy meanwhile.
bool post_unless_posted_since(const Posting& posting,
                              const std::optional<std::string>& record_seen) {
    // The callback runs once the ledgers are locked, and its answer decides the outcome: nullopt
    // makes `post_policy` write nothing and return false. A record compared before the call could
    // change while the station waits for the locks.
    return post_policy(posting, {}, [&]() -> std::optional<Posting> {
        if (policy_record(posting) != record_seen) return std::nullopt;
        return posting;
    });
}

// Fixture with one policy ready to post, for insurer account HB on 30/11/26. Changes to the policy
// or its payments stay in place for later postings in the same test, so a second posting differs
// only in what was reassigned.
class Books : public SavedClientTest {
protected:
    // The ledgers' files byte for byte, and nothing beside them.
    static std::map<std::string, std::string> ledger_files() {
        std::map<std::string, std::string> files;
        for (const std::string& name : platform::list_files("")) {
            // The client database is left out because its name also contains .DB, though it is no
            // ledger. The note counter, CRDRNOTE.DAT, has no .DB in its name and so is neither
            // compared nor restored.
            if (name.find(".DB") != std::string::npos && !name.starts_with("CLIENT")) {
                files[name] = platform::read_file(name).value_or("");
            }
        }
        return files;
    }

    static void restore_ledgers(const std::map<std::string, std::string>& files) {
        // Files created since the snapshot go first. Rewriting the old ones alone would leave a
        // newly created ledger behind, and the next comparison with the snapshot would fail.
        for (const auto& [name, bytes] : ledger_files()) {
            if (!files.contains(name)) platform::remove_file(name);
        }
        for (const auto& [name, bytes] : files) platform::replace_file(name, bytes);
    }

    Books() {
        policy = begin_acceptance(state.client, state.selected->row, state.rated_with(), 0);
        policy.contract_code = "HARB";
        policy.policy_seq = "04";
        policy.form.registration = "K123 ABC";
        policy.form.file_reference = "F100";
        // In order: the amount, the debit note's number, the sum collected and the method of
        // payment. Leaving out the last two, as {10, "D0000003"} does, means that nothing has been
        // collected.
        posting.payments.premium = {300, "D0000001", 100, "CK"};
    }

    // The record is read immediately before posting, so a policy already in the ledger is posted
    // again and its sums are added to the totals again. Tests of double posting must pass a record
    // read earlier instead.
    void post_all() const {
        EXPECT_TRUE(post_unless_posted_since(posting, policy_record(posting)));
    }

    Posting posting{.policy = {}, .payments = {}, .date = {2026, 11, 30}};
    // A reference into `posting`, so a change made through either name is seen by the next
    // posting. It must be declared after `posting`, since members are initialised in the order of
    // declaration.
    Acceptance& policy = posting.policy;
};

// clang-format off
TEST_F(Books, APremiumPartPaidByCheque) {
    post_all();

    // Commission is 12.50% of 300.00, or 37.50. The client still owes 300.00 - 100.00 = 200.00,
    // and the insurer is due 300.00 - 37.50 = 262.50, whatever the client has paid so far.
    EXPECT_THAT(lines_in("HB", POLICY), ElementsAre(
        "12.50    F100                        HARB               $$            M",
        "30/11/26CK      300.00     37.50    100.00                      D0000001              200.00    262.50"));
    EXPECT_THAT(lines_in("HB", "TOTAL1126"), ElementsAre("    200.00     37.50    200.00    262.50"));
    EXPECT_EQ(db_open({"HB"})->db_header_text(), "HBACCOUNTS");
    // A ledger is created only when a posting has something for it: no legal expenses, fee or
    // instalments here, so none of these three files may appear.
    EXPECT_FALSE(office.has("LEGL.DB1") || office.has("SUSP.DB1") || office.has("INSTPMT.DB1"));
}

TEST_F(Books, ByDirectDebitTheInsurerOwesTheCommission) {
    policy.form.payment_method = "DD";
    posting.payments.premium.collected = 300;
    post_all();

    // With the full 300.00 taken by direct debit the client's balance is blank, and the insurer's
    // column turns negative: 262.50 - 300.00 = -37.50.
    EXPECT_THAT(lines_in("HB", POLICY), ElementsAre(
        "12.50    F100                        HARB                $            M",
        "30/11/26DD      300.00     37.50    300.00                      D0000001                        -37.50"));
    EXPECT_THAT(lines_in("HB", "TOTAL1126"), ElementsAre("      0.00     37.50              -37.50"));
}

TEST_F(Books, BrokerInstalmentsWithLegalExpensesAndAFee) {
    policy.broker_instalments = {.payments_count = 4, .bi_premium = 100.01, .broker_fee = 10};
    posting.payments = {{100.01, "D0000001", 25, "C"}, {15, "D0000002", 15, "CK"}, {10, "D0000003"}};
    post_all();

    // The two balances run down the lines separately. The client's goes 100.01 - 25.00 = 75.01,
    // stays there as the legal expenses are paid in full, then rises by the unpaid fee to 85.01.
    // The insurer's stays at 100.01 - 12.50 = 87.51, as neither extra is owed to it.
    EXPECT_THAT(lines_in("HB", POLICY), ElementsAre(
        "12.50    F100                        HARB               $$         4  M",
        "30/11/26C       100.01     12.50     25.00                      D0000001PMT 1/4        75.01     87.51",
        "30/11/26LEXP     15.00               15.00                      D0000002LEGL SCHME     75.01     87.51",
        "30/11/26FEE      10.00                                          D0000003FOR CREDIT     85.01     87.51"));
    EXPECT_THAT(lines_in("HB", "TOTAL1126"), ElementsAre("     85.01     12.50     85.01     87.51"));
    // Four payments of 100.01 cannot be equal, so the last takes the odd penny: 3 x 25.00 + 25.01.
    // Due dates keep the day of the month where they can; 30 February becomes 28/02/27.
    EXPECT_THAT(lines_in("INSTPMT", POLICY), ElementsAre(
        "HB                      F100    4   100.01",
        " 130/11/26  25.0030/11/26  25.00  75.01",
        " 230/12/26  25.00",
        " 330/01/27  25.00",
        " 428/02/27  25.01"));
    EXPECT_THAT(lines_in("SUSP", CLIENT), ElementsAre(
        "         F100                                           $$",
        "30/11/26FEES     10.00                                          D0000003               10.00     10.00"));
    EXPECT_THAT(lines_in("DAYBOOK", "301126"), ElementsAre(
        "F100     SMITH J             MOTOR     HB  BIC      25.00",
        "F100     SMITH J             MOTOR     HB  LPCK     15.00",
        "F100     SMITH J             MOTOR     HB  FP"));
}

TEST_F(Books, ASecondPolicyAddsToTheClientsItemsAndTheMonthsTotal) {
    posting.payments.legal_expenses = {15, "D0000002", 5, "C"};
    post_all();
    policy.policy_seq = "05";
    posting.payments.legal_expenses = {20, "D0000009"};
    post_all();

    // This ledger is keyed by client and not by policy, so both policies' items gather under one
    // heading line.
    EXPECT_THAT(lines_in("LEGL", CLIENT), ElementsAre(
        "         F100                                           $$",
        "30/11/26LEXP     15.00                5.00                      D0000002               10.00     15.00",
        "30/11/26LEXP     20.00                                          D0000009               20.00     20.00"));
    EXPECT_THAT(lines_in("LEGL", "TOTAL1126"), ElementsAre("     35.00               30.00     30.00"));
    // Legal expenses still unpaid count in the insurer's ledger too: 2 x 200.00 + 10.00 + 20.00 =
    // 430.00. The insurer's own share leaves them out: 2 x 262.50 = 525.00.
    EXPECT_THAT(lines_in("HB", "TOTAL1126"), ElementsAre("    430.00     75.00    430.00    525.00"));
}

// The record seen is the insurer ledger's as the operator confirmed the policy.
TEST_F(Books, APolicyIsPostedOnlyIfItsRecordIsAsItWasSeen) {
    posting.payments.legal_expenses = {15, "D0000002", 5, "C"};
    const std::optional<std::string> unposted = policy_record(posting);
    EXPECT_FALSE(unposted);
    post_all();
    const std::vector<std::string> legal_expenses = lines_in("LEGL", CLIENT);

    // Another station posted it meanwhile.
    EXPECT_FALSE(post_unless_posted_since(posting, unposted));
    EXPECT_THAT(lines_in("HB", "TOTAL1126"), ElementsAre("    210.00     37.50    210.00    262.50"));
    EXPECT_EQ(lines_in("LEGL", CLIENT), legal_expenses);

    // A new policy of a number that an earlier one had, as the numbers come round after 99.
    posting.payments.premium.amount = 400;
    EXPECT_TRUE(post_unless_posted_since(posting, policy_record(posting)));
    // The policy's record now shows the new premium, while the month's total keeps both postings:
    // 210.00 + 300.00 + 10.00 = 520.00. The client's legal expenses likewise gain a line, making a
    // heading and two items.
    EXPECT_THAT(lines_in("HB", POLICY).at(1), HasSubstr("400.00     50.00    100.00"));
    EXPECT_THAT(lines_in("HB", "TOTAL1126"), ElementsAre("    520.00     87.50    520.00    612.50"));
    EXPECT_THAT(lines_in("LEGL", CLIENT), SizeIs(3));
}

// A failure at any write or sync of the posting is told, and leaves every ledger as it was.
TEST_F(Books, AFailingDiskLeavesEveryLedgerPostedOrNone) {
    policy.broker_instalments = {.payments_count = 4, .bi_premium = 100.01, .broker_fee = 10};
    posting.payments = {{100.01, "D0000001", 25, "C"}, {15, "D0000002", 15, "CK"}, {10, "D0000003"}};
    post_all();
    policy.policy_seq = "05";
    const std::map<std::string, std::string> before = ledger_files();

    bool posted = false;
    at_each_disk_fault(
        "", [&] { restore_ledgers(before); },
        [&] {
            // Reset for each attempt, because a posting that throws never reaches the assignment
            // and would leave the previous attempt's answer standing.
            posted = false;
            try {
                posted = post_unless_posted_since(posting, std::nullopt);
            } catch (const Failure& failure) {
                EXPECT_THAT(failure.what(), HasSubstr("Ledgers not posted:"));
                throw;
            }
        },
        [&](bool) {
            // After a failure the ledgers must match the snapshot and a plain retry must succeed.
            // Both paths then meet the same totals, twice 85.01 being 170.02, so a half-written or
            // doubled posting would show.
            if (!posted) {
                EXPECT_EQ(ledger_files(), before);
                post_all();
            }
            EXPECT_THAT(lines_in("HB", "TOTAL1126"), ElementsAre("    170.02     25.00    170.02    175.02"));
            EXPECT_THAT(lines_in("INSTPMT", std::string(CLIENT) + "05"), SizeIs(5));
            EXPECT_THAT(lines_in("DAYBOOK", "301126"), SizeIs(6));
        });
}

// Ledgers last closed on an earlier day: each that the posting writes to has today's date stamped
// on its header as the day of its last close, as the office's accounts program reads it.
TEST_F(Books, EachLedgerPostedIsStampedWithTheDayOfItsClose) {
    policy.broker_instalments = {.payments_count = 4, .bi_premium = 100.01, .broker_fee = 10};
    posting.payments = {{100.01, "D0000001", 25, "C"}, {15, "D0000002", 15, "CK"}, {10, "D0000003"}};
    post_all();
    const char* const ledgers[] = {"HB", "LEGL", "SUSP", "INSTPMT", "DAYBOOK"};
    for (const char* ledger : ledgers) {
        const std::string index = std::string(ledger) + ".DB1";
        std::string bytes = office.read(index);
        // Exactly eight characters replace eight, so nothing after the date in the header moves.
        bytes.replace(DbHeader::UPDATED.offset, 8, "31/12/25");
        office.write(index, bytes);
        EXPECT_EQ(db_open({ledger})->db_updated(), "31/12/25");
    }

    policy.policy_seq = "05";
    post_all();
    for (const char* ledger : ledgers) {
        // The stamp is the clock's date and not the posting's own, which is 30/11/26.
        EXPECT_EQ(db_open({ledger})->db_updated(), today()) << ledger;
    }
}

TEST_F(Books, BothRemindersOfOneDayShareItsDiaryRecord) {
    policy.form.cover_note_date = "28/12/26";
    policy.form.ncd_proof = "Y";
    post_diary(policy);
    EXPECT_FALSE(office.has("DIARY.DB1"));

    policy.form.cover_note_days = "7 ";
    policy.form.ncd_proof = "N";
    post_diary(policy);
    // Seven days from 28/12/26 is 04/01/27. Both reminders fall due then, so they are two lines of
    // one record.
    EXPECT_THAT(lines_in("DIARY", "040127"), ElementsAre(
        "SMITH J          F100    Motor    C/note - HARB: K123 ABC            V",
        "SMITH J          F100    Motor    Chase NCD: K123 ABC                D"));
}
// clang-format on

TEST_F(Books, ACoverNoteRunsFromItsDateOrElseFromToday) {
    // The cases cover a leap February and an ordinary one, the turn of a year ending in 99, a day
    // that April lacks (counted from the 30th, giving 7 May), single digits padded with blanks,
    // and a blank date, which falls back to the posting's 30/11/26.
    const std::pair<const char*, const char*> cases[] = {
        {"25/02/28", "030328"}, {"25/02/27", "040327"}, {"28/12/99", "040100"},
        {"31/04/26", "070526"}, {"1/2/27  ", "080227"}, {"        ", "071226"}};
    policy.form.cover_note_days = "7 ";
    for (const auto& [start, due] : cases) {
        policy.form.cover_note_date = start;
        EXPECT_EQ(ddmmyy(diary_reminders(policy, posting.date).at(0).due), due) << start;
    }
}

TEST_F(Books, NothingCollectedOnThePremiumLeavesTheDayBookAlone) {
    // The legal expenses are collected in full here, yet no day book is made: it is the premium's
    // takings that decide.
    posting.payments = {{300}, {15, "", 15, "C"}};
    post_all();
    EXPECT_FALSE(office.has("DAYBOOK.DB1"));
}

TEST_F(Books, ABlankAccountCodeMeansTheInsurersOwnAndAPathIsRefused) {
    policy.insurer.account_code = "";
    post_all();
    EXPECT_THAT(lines_in("HARB", POLICY), SizeIs(2));

    // The account code is still blank, so the insurer's code would name the ledger's file. One
    // with a path in it, or an empty one with nothing left to fall back on, must end in a Failure.
    for (const char* code : {"../X", "..\\X", ""}) {
        policy.insurer.code = code;
        EXPECT_THAT([&] { post_all(); },
                    ThrowsMessage<Failure>(HasSubstr("Not a valid account code")));
    }
}

TEST_F(Books, DebitNotesCountOnFromTheFile) {
    EXPECT_EQ(next_note_number(), "D0000001");
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000000000000001");

    // The file holds two eight-digit counters. Debit notes advance the second and must leave the
    // first, 00000042, untouched. A number has seven digits, so 9999999 is followed by 1.
    office.write("CRDRNOTE.DAT", "0000004200009999");
    EXPECT_EQ(next_note_number(), "D0010000");
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000004200010000");

    office.write("CRDRNOTE.DAT", "0000004209999999");
    EXPECT_EQ(next_note_number(), "D0000001");
}

TEST_F(Books, StationsPostingAtOnceShareNoNumberAndLoseNoLine) {
    constexpr int STATIONS = 4;
    constexpr int POLICIES_EACH = 40;
    policy.form.cover_note_date = "01/12/26";
    policy.form.ncd_proof = "N";
    const auto run_station = [&](int station) {
        policy.client.key.sequence = format_text("%03d", station);
        for (int count = 0; count < POLICIES_EACH; ++count) {
            policy.policy_seq = format_text("%02d", count);
            // A fresh number per policy makes the day book lines differ, as they show neither the
            // client's sequence nor the policy's. The set below therefore shrinks if a number is
            // shared or a line lost.
            policy.form.file_reference = next_note_number();
            post_diary(policy);
            post_all();
        }
    };

    std::vector<pid_t> stations;
    for (int station = 1; station <= STATIONS; ++station) {
        stations.push_back(start_station([&] { run_station(station); }));
    }
    for (const pid_t station : stations) EXPECT_EQ(status_of(station), 0);

    const std::vector<std::string> takings = lines_in("DAYBOOK", "301126");
    EXPECT_THAT(std::set(takings.begin(), takings.end()), SizeIs(160));
    // One reminder per policy, to chase the proof of no claims, due seven days after 01/12/26. The
    // totals are 160 times a single policy's: 160 x 200.00 = 32000.00.
    EXPECT_THAT(lines_in("DIARY", "081226"), SizeIs(160));
    EXPECT_THAT(lines_in("HB", "TOTAL1126"),
                ElementsAre("  32000.00   6000.00  32000.00  42000.00"));
}

// Another station posts the policy while this one waits for the ledgers' locks: asked under them
// whether the policy is posted, this one posts nothing. The other holds the day book, the first of
// this posting's ledgers to be locked, and meanwhile posts the policy, taken without takings, to
// its insurer's ledger alone.
TEST_F(Books, AStationWaitingForTheLedgersPostsNothingThatAnotherPostedMeanwhile) {
    const std::optional<std::string> unposted = policy_record(posting);
    Posting without_takings = posting;
    without_takings.payments.premium.collected = 0;
    const Word holding;
    const pid_t other = start_station([&] {
        Database day_book = db_open_or_create({"DAYBOOK"}, "Day Book Values");
        const DbLock lock = day_book.db_begin();
        holding.give();
        platform::sleep_for(A_MOMENT);
        EXPECT_TRUE(post_unless_posted_since(without_takings, unposted));
    });
    // Posting must not begin until the other station holds the day book, or this one could take
    // the locks first and post.
    ASSERT_TRUE(holding.comes_within(30s));

    EXPECT_FALSE(post_unless_posted_since(posting, unposted));
    EXPECT_EQ(status_of(other), 0);
    // The other station's posting alone: nothing collected, so the full 300.00 is outstanding. Had
    // this station posted as well, the total would be 500.00.
    EXPECT_THAT(lines_in("HB", "TOTAL1126"),
                ElementsAre("    300.00     37.50    300.00    262.50"));
    EXPECT_THAT(lines_in("DAYBOOK", "301126"), IsEmpty());
}

// A new policy that is stored as it is posted is asked under the locks, of the ledgers and of the
// clients, whether another station has stored it: a second station that tries while the first is
// between its look and its store waits for it, and then posts nothing.
TEST_F(Books, OfTwoStationsStoringANewPolicyAsTheyPostItOnlyOnePostsIt) {
    // A look at the client's record and a store there, with something done between them.
    const auto stored_in = [&](Database& clients, const std::function<void()>& between) {
        // `between` is captured by copy because the argument may be a temporary that is gone by
        // the time the callback runs. `clients` is held by reference and must outlive the
        // callback.
        return [&clients, between, this]() -> std::optional<Posting> {
            if (clients.db_find_exact(POLICY)) return std::nullopt;
            between();
            clients.db_store(POLICY, "stored");
            return posting;
        };
    };
    const Word go;
    const Word done;
    const pid_t other = start_station([&] {
        ASSERT_TRUE(go.comes_within(30s));
        Database clients = open_client_database();
        EXPECT_FALSE(post_policy_storing_it(posting, {&clients}, stored_in(clients, [] {})));
        done.give();
    });
    const auto letting_the_other_try = [&] {
        go.give();
        // Runs after this station has found no record and before it stores one. Silence from the
        // other for the whole moment shows that it is held at the locks; without them it would
        // also find no record and post.
        EXPECT_FALSE(done.comes_within(A_MOMENT)) << "the other station was not kept out";
    };

    Database clients = open_client_database();
    EXPECT_TRUE(
        post_policy_storing_it(posting, {&clients}, stored_in(clients, letting_the_other_try)));
    EXPECT_EQ(status_of(other), 0);
    EXPECT_THAT(lines_in("HB", "TOTAL1126"),
                ElementsAre("    200.00     37.50    200.00    262.50"));
    EXPECT_THAT(lines_in("DAYBOOK", "301126"), SizeIs(1));
}

}  // namespace
