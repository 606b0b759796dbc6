// What one acceptance posts is posted whole or not at all, whether a station dies, a ledger cannot
// be written or the power goes; a policy left unposted is posted whole when it is accepted again,
// and nothing is ever posted twice, even by two stations at once.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "lib/text/dates.hpp"
#include "platform/clock.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "results/acceptance/book_line.hpp"
#include "tests/results/acceptance/acceptance_test.hpp"
#include "tests/support/disk_faults.hpp"
#include "tests/support/station.hpp"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr char POLICY[] = "SMITH\tJ\t00000";
constexpr char CLIENT[] = "SMITH\tJ\t000";
constexpr const char* LEDGERS[] = {"HB", "LEGL", "SUSP", "INSTPMT", "DAYBOOK"};

// The quoted 315.00 is 300.00 for the insurer and 15.00 for legal expenses. Three instalments,
// with a load of 10 % on the 315.00 as the fee. Every typed field is cleared first, so that the
// same keys serve a policy accepted before.
const std::string FORM =
    "{Enter*3}{F2}010227{Enter}{F2}12{Enter}{F2}BI{Enter}3{Enter*2}10{Enter}"
    "{Enter}{F2}30{Enter}{F2}N{Enter}{F2}F100{Enter*3}";
// 100.00 of the premium by cheque, the legal expenses in cash, and nothing of the fee.
const std::string CONFIRMATION =
    "{Enter*2}{F2}100{Enter}{F2}CK{Enter}{Enter*2}{F2}15{Enter}{F2}C{Enter}{Enter*4}";

// The month's total in the insurer's ledger with two such policies posted: twice 231.50, 37.50
// and 262.50.
constexpr char BOTH_POLICIES_TOTAL[] = "    463.00     75.00    463.00    525.00";

// Another insurer, whose commission of 10 % on the 300.00 leaves 270.00 net, and the month's total
// in its ledger with one such policy posted.
const InsurerCodeRecord QUAYSIDE{
    .code = "QUAY", .short_name = "QUAYSIDE MOTOR", .account_code = "QY", .commission = "10.00"};
constexpr char QUAYSIDE_TOTAL[] = "    231.50     30.00    231.50    270.00";

// Long enough for a station to do what it would do next, unless a lock keeps it waiting.
constexpr std::chrono::milliseconds A_MOMENT{300};

// The form with a file reference of its own, whose reminders are its own.
std::string form_with_file_reference(std::string_view reference) {
    constexpr std::string_view FORMS_OWN = "F100";
    std::string keys = FORM;
    return keys.replace(keys.find(FORMS_OWN), FORMS_OWN.size(), reference);
}

// The lines of a month's total, as lines_in gives them; none for nothing.
std::vector<std::string> total_lines(const char* total) {
    return total ? std::vector<std::string>{total} : std::vector<std::string>{};
}

// The key of this month's total in a ledger.
std::string this_month() {
    return format_text("TOTAL%02d%02d", current_date().month, current_date().year % 100);
}

using Records = std::map<std::string, std::string>;

// Every ledger's records, by ledger and key, with the debit note numbers as "D#######".
Records postings() {
    Records records;
    for (const char* name : LEDGERS) {
        std::optional<Database> ledger = db_open({name});
        while (ledger && ledger->db_next()) {
            std::string text = ledger->db_read();
            for (std::size_t at = text.find("D000"); at != std::string::npos;
                 at = text.find("D000", at + 1)) {
                text.replace(at + 1, 7, "#######");
            }
            records[std::string(name) + " " + ledger->db_key()] = text;
        }
    }
    return records;
}

// Every line of every day of the diary.
std::vector<std::string> diary_lines() {
    std::vector<std::string> lines;
    for (std::optional<Database> diary = db_open({"DIARY"}); diary && diary->db_next();) {
        for (const BookLine& line : book_lines(diary->db_read())) lines.push_back(line.text());
    }
    return lines;
}

// The files of the office, which is the current directory.
using Files = std::map<std::string, std::string>;

Files office_files() {
    Files files;
    for (const fs::directory_entry& file : fs::directory_iterator(".")) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        files[file.path().filename()] = bytes.str();
    }
    return files;
}

std::size_t hash_of(const Files& files) {
    std::string all;
    for (const auto& [name, bytes] : files) {
        all += name + '/' + std::to_string(bytes.size()) + bytes;
    }
    return std::hash<std::string>{}(all);
}

void restore(const Files& files) {
    for (const auto& [name, bytes] : office_files()) {
        if (!files.contains(name)) fs::remove(name);
    }
    for (const auto& [name, bytes] : files) std::ofstream(name, std::ios::binary) << bytes;
}

class AcceptedAgain : public AcceptanceTest {
protected:
    // The policy accepted, and then the client's numbers come round after 99, so that the next new
    // policy of the first quote has the key of the one posted now.
    void accept_and_come_round_to_its_key() {
        accept(FORM + CONFIRMATION);
        change_saved_quote(state.client, [](SavedQuote& saved) {
            saved.address.set(ADDRESS_NEXT_POLICY_SEQ, "00");
        });
        state.client.quote_slot = 0;
    }

    // In another station, which the fault kills at the given write, or event of a power cut, of
    // the files whose names hold `name_part`. True when it died.
    template <typename Fault, typename... How>
    bool dies_accepting(const char* name_part, int allowed, const How&... how) {
        return killed_in_another_station([&] {
            const Fault fault(name_part, allowed, how...);
            accept(FORM + CONFIRMATION);
        });
    }

    // After any fault: every ledger is posted or none is; accepted again it is posted whole, and
    // then never again.
    void expect_posted_once_when_accepted_again(const Records& whole) {
        const bool posted_whole = postings() == whole;
        EXPECT_TRUE(posted_whole || postings().empty());
        accept(FORM + (posted_whole ? "" : CONFIRMATION));
        EXPECT_EQ(postings(), whole);
        expect_notes_agree();
        accept(FORM);
        EXPECT_EQ(postings(), whole);
    }

    // The figures of the keys above, worked by hand: commission is 12.50 % of 300.00, and the
    // 100.00 is the first instalment. The policy is booked under the insurer's code, as the quoted
    // premium fills the form, or else under its account's.
    // clang-format off
    static void expect_posted_as_confirmed(std::string_view booked_under = "HARB") {
        const std::string today = dd_mm_yy(current_date());
        const std::string month = this_month();
        EXPECT_THAT(lines_in("HB", POLICY), ElementsAre(
            "12.50    F100                        " + sys_pad(booked_under, 4) + "               $$         3  M",
            today + "CK      300.00     37.50    100.00                      D0000001PMT 1/3       200.00    262.50",
            today + "LEXP     15.00               15.00                      D0000002LEGL SCHME    200.00    262.50",
            today + "FEE      31.50                                          D0000003FOR CREDIT    231.50    262.50"));
        EXPECT_THAT(lines_in("HB", month), ElementsAre("    231.50     37.50    231.50    262.50"));
        EXPECT_THAT(lines_in("LEGL", CLIENT).at(1), HasSubstr("15.00                      D0000002                0.00     15.00"));
        EXPECT_THAT(lines_in("LEGL", month), ElementsAre("     15.00                0.00      0.00"));
        EXPECT_THAT(lines_in("SUSP", month), ElementsAre("     31.50               31.50     31.50"));
        EXPECT_THAT(lines_in("INSTPMT", POLICY), ElementsAre(
            "HB                      F100    3   300.00",
            " 1" + today + " 100.00" + today + " 100.00 200.00",
            HasSubstr("100.00"), HasSubstr("100.00")));
        EXPECT_THAT(lines_in("DAYBOOK", ddmmyy(current_date())), ElementsAre(
            "F100     SMITH J             MOTOR     HB  BICK    100.00",
            "F100     SMITH J             MOTOR     HB  LPC      15.00",
            "F100     SMITH J             MOTOR     HB  FP"));
    }
    // clang-format on

    // This station stops at the Confirmation Screen while the other accepts the policy, and then
    // confirms it and is told what the other did.
    void confirm_after_another_station(const std::function<void()>& other, const char* told) {
        const Word go;
        const pid_t station = start_station([&] {
            ASSERT_TRUE(go.comes_within(std::chrono::seconds(30)));
            other();
        });
        console.type(FORM).then([&] {
            EXPECT_THAT(console.text(), HasSubstr("Confirmation  Screen"));
            go.give();
            EXPECT_EQ(status_of(station), 0);
        });
        type_then_see(CONFIRMATION, told);
        accept("{Enter}");
    }

    // The debit notes of the legal expenses and the fee are the ones in the insurer's ledger.
    static void expect_notes_agree() {
        const std::vector<std::string> policy = lines_in("HB", POLICY);
        ASSERT_EQ(policy.size(), 4U);
        EXPECT_EQ(lines_in("LEGL", CLIENT).at(1).substr(64, 8), policy[2].substr(64, 8));
        EXPECT_EQ(lines_in("SUSP", CLIENT).at(1).substr(64, 8), policy[3].substr(64, 8));
    }
};

TEST_F(AcceptedAgain, AfterTheTerminalWasClosedAtTheConfirmationItIsPostedAsFirstConfirmed) {
    accept_until(FORM, "Confirmation  Screen");
    EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), "00");
    EXPECT_TRUE(postings().empty());

    console.type(FORM).then([&] {
        EXPECT_THAT(console.text(), HasSubstr("Premium:      300.00"));
        EXPECT_THAT(console.text(), HasSubstr("Legal Exp:     15.00"));
        EXPECT_THAT(console.text(), HasSubstr("Broker Fee:    31.50"));
    });
    accept(CONFIRMATION);

    expect_posted_as_confirmed();

    // Posted whole, it is accepted as any booked policy is.
    const Records posted = postings();
    console.type("").then(
        [&] { EXPECT_THAT(console.text(), HasSubstr("WARNING - You cannot change insurer")); });
    accept(FORM);
    EXPECT_EQ(postings(), posted);
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000000000000003");
}

TEST_F(AcceptedAgain, ByDirectDebitTheLedgersAreOfferedThePremiumWithoutItsLoading) {
    state.selected->row.scheme_no = 36;
    accept_until("{Enter*3}010227{Enter}12{Enter}DD{Enter}{Esc}", "Confirmation  Screen");
    EXPECT_EQ(saved().entry.get(QUOTE_PREMIUM), "321.00  ");

    accept("{Esc}{Esc}");
    EXPECT_EQ(saved().entry.get(QUOTE_PREMIUM), "321.00  ");
    EXPECT_THAT(lines_in("HB", POLICY).at(1), HasSubstr("DD      300.00     37.50    300.00"));
}

// The ledger that fails is told, none is posted, and the policy accepted again with the same keys
// is posted whole.
TEST_F(AcceptedAgain, ALedgerThatFailsLeavesAllUnpostedUntilTheNextAcceptancePostsThemOnce) {
    const Files before = office_files();
    accept(FORM + CONFIRMATION);
    expect_posted_as_confirmed();
    const Records whole = postings();

    for (const char* failing : LEDGERS) {
        SCOPED_TRACE(failing);
        restore(before);
        {
            const platform::WriteFault full_disk(failing);
            accept(FORM + CONFIRMATION + "{Enter}");
        }
        EXPECT_TRUE(postings().empty());

        accept(FORM + CONFIRMATION);
        EXPECT_EQ(postings(), whole);
        expect_notes_agree();
        accept(FORM);
        EXPECT_EQ(postings(), whole);
    }
}

// Every ledger is posted or none is. Accepted again, every ledger then holds each item once, as one
// whole acceptance leaves them, with each month's total the sum of its items; and a third
// acceptance posts nothing.
TEST_F(AcceptedAgain, AStationKilledAtAnyWriteOfTheAcceptanceLeavesItsPostingsToTheNext) {
    const Files before = office_files();
    accept(FORM + CONFIRMATION);
    expect_posted_as_confirmed();
    const Records whole = postings();

    for (const WriteDeath& death : write_deaths()) {
        SCOPED_TRACE(death.name());
        int writes = 0;
        for (restore(before);
             dies_accepting<platform::WriteFault>("", writes, death.kind, death.tear);
             restore(before), ++writes) {
            SCOPED_TRACE("at write " + std::to_string(writes));
            expect_posted_once_when_accepted_again(whole);
            if (HasFailure()) return;
        }
        EXPECT_GT(writes, 20);
    }
}

TEST_F(AcceptedAgain, APowerCutAtAnyMomentOfTheAcceptanceLeavesEveryLedgerPostedOrNone) {
    const Files before = office_files();
    accept(FORM + CONFIRMATION);
    const Records whole = postings();

    // Many survivors leave the office alike at an event, where nothing was unsynced: each office
    // that the power leaves is accepted again once.
    std::set<std::size_t> tried;
    for (const platform::PowerCut::Survivor& survivor : power_cut_survivors()) {
        int events = 0;
        for (restore(before); dies_accepting<platform::PowerCut>(".DB", events, survivor);
             restore(before), ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) + ", " +
                         survivor.name());
            if (!tried.insert(hash_of(office_files())).second) continue;
            expect_posted_once_when_accepted_again(whole);
            if (HasFailure()) return;
        }
        EXPECT_GT(events, 20);
    }
}

// The disk fails at the sync of the mark that makes the posting, and again as the mark is taken
// back, by the opening's sync or by its write: whether the ledgers are posted is then on the disk,
// and the operator is told so and how to find out. Every other failure is told as one that posted
// nothing. Accepted again once the disk is mended, the policy shows the Confirmation Screen just
// when it is not posted, and is then posted once.
TEST_F(AcceptedAgain, APostingThatTheDiskLeavesInDoubtIsToldSoAndTheNextAcceptanceFindsOut) {
    const Files before = office_files();
    accept(FORM + CONFIRMATION);
    const Records whole = postings();

    // Whether the acceptance was in doubt, and whether the opening's fault struck. The disk fails
    // from the Confirmation Screen on, once the policy is stored, as its store is a change of its
    // own.
    const auto accept_on_failing_disk = [&](int mark_sync, std::optional<int> opening_write) {
        restore(before);
        bool in_doubt = false;
        std::optional<FailingMark> failing;
        console.type(FORM).then([&] { failing.emplace(".DBS", mark_sync, opening_write); });
        console.type(CONFIRMATION).then([&] {
            in_doubt = console.shows("Ledgers may be posted: Cannot write");
            EXPECT_TRUE(in_doubt || console.shows("Ledgers not posted:")) << console.text();
            EXPECT_EQ(console.shows("Accept it again once the disk is mended: if posted, no "
                                    "Confirmation Screen"),
                      in_doubt);
        });
        accept("{Enter}");
        const bool opening_struck = failing.value().opening_struck();
        failing.reset();
        EXPECT_TRUE(in_doubt || postings().empty());
        expect_posted_once_when_accepted_again(whole);
        return std::pair{in_doubt, opening_struck};
    };

    int mark_sync = 0;
    while (!accept_on_failing_disk(mark_sync, std::nullopt).first && !HasFailure()) ++mark_sync;
    int doubts_by_write = 0;
    for (int write = 0; !HasFailure(); ++write) {
        SCOPED_TRACE("the opening's write failing at write " + std::to_string(write));
        const auto [in_doubt, struck] = accept_on_failing_disk(mark_sync, write);
        if (!struck) break;
        doubts_by_write += int{in_doubt};
    }
    EXPECT_GT(doubts_by_write, 0);
}

// The policy's store, or its reminders, left in doubt by the disk are told so; accepted again once
// the disk is mended, the policy is stored, reminded and posted once.
TEST_F(AcceptedAgain, AStoreOrAReminderLeftInDoubtIsPutRightByAcceptingAgain) {
    const Files before = office_files();
    accept(FORM + CONFIRMATION);
    const Records whole = postings();
    const std::string client = client_record_text(*read_client(state.client.key));
    const std::vector<std::string> reminders = diary_lines();

    // The store is made with the ledgers that it asks held, and so by a joint journal's mark.
    const std::pair<const char*, const char*> cases[] = {
        {".DBS", "Policy may be stored: Cannot write"},
        {"DIARY.DBJ", "Diary may be written: Cannot write"}};
    for (const auto& [journal, doubt] : cases) {
        SCOPED_TRACE(journal);
        bool in_doubt = false;
        for (int mark_sync = 0; !in_doubt && !HasFailure(); ++mark_sync) {
            restore(before);
            std::string told;
            {
                const FailingMark failing(journal, mark_sync);
                console.type(FORM);
                try {
                    console.run([&] { accept_quotation(state); });
                    told = console.row(3);
                } catch (const Failure& failure) {
                    told = failure.what();
                }
            }
            in_doubt = told.find(doubt) != std::string::npos;
            EXPECT_TRUE(in_doubt || told.find("Cannot write") != std::string::npos) << told;
        }
        accept(FORM + CONFIRMATION);
        accept(FORM);
        EXPECT_EQ(postings(), whole);
        EXPECT_EQ(client_record_text(*read_client(state.client.key)), client);
        EXPECT_EQ(diary_lines(), reminders);
    }
}

// A policy whose premium is nothing as the form or the Confirmation Screen ends, or that has no
// renewal date, posts nothing, and the operator is told so. The form is stored, but for a new
// policy over an earlier one's record, which is only stored as it is posted and is not diaried
// before then. Accepted again with its premium and its date, it is posted whole, once.
TEST_F(AcceptedAgain, APolicyWithoutAPremiumOrARenewalDatePostsNothingUntilItIsAcceptedWithThem) {
    const Files before = office_files();
    const char* const no_premium = "This policy has no premium, so nothing";
    const char* const no_renewal_date = "This policy has no renewal date, so";
    // Its own file reference gives a policy over an earlier one reminders of its own.
    const std::string own_form = form_with_file_reference("F200");
    const struct {
        const char* name;
        std::string keys;
        const char* told;
        bool over_an_earlier_policy;
        const char* booked_under;
    } cases[] = {
        {"Esc on the form", "{Esc}", no_premium, false, "HB"},
        {"the premium cleared", FORM + "{F2}{Enter}{Esc}", no_premium, false, "HARB"},
        {"Esc at the renewal date", "{Enter*3}{Esc}", no_renewal_date, false, "HARB"},
        {"over an earlier policy", "{Esc}", no_premium, true, ""},
        {"over an earlier policy, the premium cleared", own_form + "{F2}{Enter}{Esc}", no_premium,
         true, ""},
        {"over an earlier policy, Esc at the renewal date", "{Enter*3}{Esc}", no_renewal_date, true,
         ""},
    };
    for (const auto& [name, keys, told, over_an_earlier_policy, booked_under] : cases) {
        SCOPED_TRACE(name);
        restore(before);
        state.client.quote_slot = 1;
        if (over_an_earlier_policy) {
            accept_and_come_round_to_its_key();
        }
        const Records earlier = postings();
        const std::vector<std::string> reminders = diary_lines();

        type_then_see(keys, told);
        accept("{Enter}");
        EXPECT_EQ(postings(), earlier);
        EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), over_an_earlier_policy ? "  " : "00");
        if (over_an_earlier_policy) {
            EXPECT_EQ(diary_lines(), reminders);
        }
        EXPECT_EQ(state.legal_expenses_charge, 15);

        type_then_see(FORM, "Confirmation  Screen");
        accept(CONFIRMATION);
        if (over_an_earlier_policy) {
            EXPECT_THAT(lines_in("HB", this_month()), ElementsAre(BOTH_POLICIES_TOTAL));
        } else {
            expect_posted_as_confirmed(booked_under);
        }
        const Records posted = postings();
        accept(FORM);
        EXPECT_EQ(postings(), posted);
    }
}

// Until it is posted, a policy is the insurer's whose quotation takes it, whatever acceptances that
// posted nothing left in its quote: posted whole to the ledger of the next insurer accepted, it is
// then that insurer's. Its quote still holds the premium that the cleared one left, so the form
// offers none and the policy is booked under the account.
TEST_F(AcceptedAgain, APolicyThatPostedNothingIsPostedWholeToTheInsurerWhoseQuotationTakesIt) {
    const Files before = office_files();
    const struct {
        const char* name;
        std::string keys;
        const char* booked_under;
    } cases[] = {
        {"Esc on the form", "{Esc}", "QUAY"},
        {"the premium cleared on the Confirmation Screen", FORM + "{F2}{Enter}{Esc}", "QY"},
    };
    const int quaysides_scheme = state.selected->row.scheme_no;
    for (const auto& [name, keys, booked_under] : cases) {
        SCOPED_TRACE(name);
        restore(before);
        state.selected->row.scheme_no = quaysides_scheme;
        type_then_see(keys, "This policy has no premium");
        accept("{Enter}");

        set_insurer_beside_harbour(QUAYSIDE);
        type_then_see("", "QUAYSIDE MOTOR");
        type_then_see(FORM, "Confirmation  Screen");
        accept(CONFIRMATION);
        // clang-format off
        const std::string today = dd_mm_yy(current_date());
        EXPECT_THAT(lines_in("QY", POLICY), ElementsAre(
            "10.00    F100                        " + sys_pad(booked_under, 4) + "               $$         3  M",
            today + "CK      300.00     30.00    100.00                      D0000001PMT 1/3       200.00    270.00",
            today + "LEXP     15.00               15.00                      D0000002LEGL SCHME    200.00    270.00",
            today + "FEE      31.50                                          D0000003FOR CREDIT    231.50    270.00"));
        // clang-format on
        EXPECT_THAT(lines_in("QY", this_month()), ElementsAre(QUAYSIDE_TOTAL));
        EXPECT_FALSE(office.has("HB.DB1"));

        // HARBOUR's quotation no longer takes it.
        state.selected->row.scheme_no = HARBOURS_OWN_SCHEME;
        const std::vector<std::string> posted = lines_in("QY", POLICY);
        type_then_see("", "WARNING - You cannot change insurer from this screen");
        accept(FORM);
        EXPECT_EQ(lines_in("QY", POLICY), posted);
        EXPECT_EQ(trimmed(saved().entry.get(QUOTE_INSURER_CODE)), booked_under);
        EXPECT_FALSE(office.has("HB.DB1"));
    }
}

// While station A fills the form of another insurer's quotation for the policy, which is stored and
// not posted, station B posts it at HARBOUR's: asked under the locks that would store it, A finds
// it posted and stores nothing over it.
TEST_F(AcceptedAgain, APolicyThatAnotherStationPostsWhileTheFormIsFilledIsNotStoredOver) {
    accept_until(FORM, "Confirmation  Screen");
    set_insurer_beside_harbour(QUAYSIDE);
    const Word go;
    const pid_t station_b = start_station([&] {
        ASSERT_TRUE(go.comes_within(std::chrono::seconds(30)));
        state.selected->row.scheme_no = HARBOURS_OWN_SCHEME;
        accept(FORM + CONFIRMATION);
    });

    console.type("").then([&] {
        go.give();
        EXPECT_EQ(status_of(station_b), 0);
    });
    type_then_see(FORM, "of this acceptance has been stored");
    accept("{Enter}");
    expect_posted_as_confirmed();
    EXPECT_EQ(saved().entry.get(QUOTE_INSURER_CODE), "HARB");
    EXPECT_FALSE(office.has("QY.DB1"));
}

// Station A stops at the Confirmation Screen of a first acceptance while station B accepts the
// same quotation again and confirms it: B posts it, and A, confirming after, is told so.
TEST_F(AcceptedAgain, OfTwoStationsConfirmingOnePolicyOnlyOnePostsIt) {
    confirm_after_another_station([&] { accept(FORM + CONFIRMATION); },
                                  "Another station has posted it");

    expect_posted_as_confirmed();
    expect_notes_agree();
    EXPECT_THAT(lines_in("LEGL", CLIENT), SizeIs(2));
    EXPECT_THAT(lines_in("DAYBOOK", ddmmyy(current_date())), SizeIs(3));
}

// So too for a new policy whose key holds an earlier policy's record, which each station asks
// whether another has stored as it stores it to post it; and for one that B takes to another
// insurer's quotation, which A asks as it posts.
TEST_F(AcceptedAgain, OfTwoStationsConfirmingOnePolicyEitherWayOnlyOnePostsIt) {
    const Files before = office_files();
    const struct {
        const char* name;
        bool over_an_earlier_policy;
        const InsurerCodeRecord* taken_to;
        const char* told;
        const char* harbour_total;
        const char* quayside_total;
    } cases[] = {
        {"over an earlier policy's record", true, nullptr, "Another station has posted it",
         BOTH_POLICIES_TOTAL, nullptr},
        {"taken to another insurer", false, &QUAYSIDE, "Another station has accepted this", nullptr,
         QUAYSIDE_TOTAL},
    };
    for (const auto& [name, over_an_earlier_policy, taken_to, told, harbour_total, quayside_total] :
         cases) {
        SCOPED_TRACE(name);
        restore(before);
        state.client.quote_slot = 1;
        if (over_an_earlier_policy) accept_and_come_round_to_its_key();

        confirm_after_another_station(
            [&] {
                if (taken_to) set_insurer_beside_harbour(*taken_to);
                accept(FORM + CONFIRMATION);
            },
            told);
        EXPECT_EQ(lines_in("HB", this_month()), total_lines(harbour_total));
        EXPECT_EQ(lines_in("QY", this_month()), total_lines(quayside_total));
    }
}

// The amount debited is never taken for takings.
TEST_F(AcceptedAgain, ByDirectDebitWithNothingCollectedTheDayBookIsNeverPosted) {
    const std::string today = ddmmyy(current_date());
    const std::string direct_debit = "{Enter*3}010227{Enter}12{Enter}DD{Enter}{Esc}";
    type_then_see(direct_debit + "{Enter*2}", "Collected");
    accept("{F2}0{Enter}{Esc}");
    EXPECT_THAT(lines_in("DAYBOOK", today), SizeIs(0));
    accept("{Esc}");
    EXPECT_THAT(lines_in("DAYBOOK", today), SizeIs(0));
    EXPECT_THAT(lines_in("HB", POLICY), SizeIs(3));
}

TEST_F(AcceptedAgain, LegalExpensesWithoutANoteThatFailedOnceArePostedOnce) {
    {
        const platform::WriteFault full_disk("LEGL");
        accept(FORM + "{Esc}{Enter}");
    }
    EXPECT_TRUE(postings().empty());
    accept(FORM + "{Esc}");
    accept(FORM);
    accept(FORM);
    EXPECT_THAT(lines_in("LEGL", CLIENT), SizeIs(2));
    EXPECT_THAT(lines_in("HB", POLICY), SizeIs(4));
}

// A client's second policy of the day, with the first one's deposit and file reference, cut short
// at its day-book entries or, without debit notes, at its legal expenses.
TEST_F(AcceptedAgain, ASecondPolicyOfTheDayCutShortIsPostedWholeWhenAcceptedAgain) {
    const Files before = office_files();
    const struct {
        const char* cut_at;
        std::string confirmation;
        std::size_t day_book_lines;
    } cases[] = {{"DAYBOOK", CONFIRMATION, 6}, {"LEGL", "{Esc}", 0}};
    for (const auto& [cut_at, confirmation, day_book_lines] : cases) {
        SCOPED_TRACE(cut_at);
        restore(before);
        state.client.quote_slot = 1;
        accept(FORM + confirmation);
        state.client.quote_slot = 0;
        EXPECT_TRUE(killed_in_another_station([&] {
            const platform::WriteFault death(cut_at, 0, platform::WriteFault::DEATH_AFTER);
            accept(FORM + confirmation);
        }));
        accept(FORM + confirmation);
        accept(FORM);

        const std::string second_policy = std::string(CLIENT) + "01";
        EXPECT_THAT(lines_in("HB", second_policy), SizeIs(4));
        EXPECT_THAT(lines_in("LEGL", CLIENT), SizeIs(3));
        EXPECT_THAT(lines_in("DAYBOOK", ddmmyy(current_date())), SizeIs(day_book_lines));
    }
}

// As the client's numbers come round after 99, a new policy may have the key of one posted before.
TEST_F(AcceptedAgain, ANewPolicyWithTheKeyOfAnEarlierOneIsPostedOverIt) {
    accept_and_come_round_to_its_key();
    accept(FORM + CONFIRMATION);

    EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), "00");
    EXPECT_THAT(lines_in("HB", POLICY), SizeIs(4));
    EXPECT_THAT(lines_in("HB", this_month()), ElementsAre(BOTH_POLICIES_TOTAL));
    EXPECT_THAT(lines_in("LEGL", CLIENT), SizeIs(3));
}

// Its posting cut short, the new policy is posted when accepted again, rather than taken for posted
// because the earlier one's record is there: both policies count in the month's total.
TEST_F(AcceptedAgain, ANewPolicyWithTheKeyOfAnEarlierOneThatFailsIsPostedWhenAcceptedAgain) {
    accept_and_come_round_to_its_key();
    {
        const platform::WriteFault full_disk("LEGL");
        accept(FORM + CONFIRMATION + "{Enter}");
    }
    EXPECT_THAT(lines_in("LEGL", CLIENT), SizeIs(2));

    type_then_see(FORM, "Confirmation  Screen");
    accept(CONFIRMATION);
    EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), "00");
    EXPECT_THAT(lines_in("HB", this_month()), ElementsAre(BOTH_POLICIES_TOTAL));
    EXPECT_THAT(lines_in("LEGL", CLIENT), SizeIs(3));
    EXPECT_EQ(lines_in("LEGL", CLIENT).back().substr(64, 8),
              lines_in("HB", POLICY).at(2).substr(64, 8));
}

// So it is stored as it is posted: a station killed at any write of the acceptance leaves the
// policy stored and posted, or neither, and accepted again it is posted once.
TEST_F(AcceptedAgain, ANewPolicyWithTheKeyOfAnEarlierOneIsStoredAndPostedAsOneChange) {
    accept_and_come_round_to_its_key();
    const Files before = office_files();
    const Records earlier = postings();
    accept(FORM + CONFIRMATION);
    const Records whole = postings();

    int writes = 0;
    for (restore(before);
         dies_accepting<platform::WriteFault>("", writes, platform::WriteFault::DEATH_AFTER);
         restore(before), ++writes) {
        SCOPED_TRACE("dying after write " + std::to_string(writes));
        const bool posted = postings() == whole;
        EXPECT_TRUE(posted || postings() == earlier);
        EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), posted ? "00" : "  ");
        accept(FORM + (posted ? "" : CONFIRMATION));
        EXPECT_EQ(postings(), whole);
        if (HasFailure()) return;
    }
    EXPECT_GT(writes, 20);
}

// Until its insurer's ledger can be read, a new policy cannot be told from one over an earlier
// policy's record: it is not stored, and once the ledger reads it is accepted afresh and posted
// once, both policies counting in the month's total.
TEST_F(AcceptedAgain, ANewPolicyWhoseLedgerCannotBeReadIsNotStored) {
    accept_and_come_round_to_its_key();
    const std::string client = client_record_text(*read_client(state.client.key));
    const std::vector<std::string> reminders = diary_lines();
    const Records earlier = postings();

    office.write("HB.DBJ", "DBJLATER");  // as a later version of the suite may leave it
    type_then_see(FORM, "Policy not stored: Ledger 'HB' not read:");
    accept("{Enter}");
    EXPECT_EQ(client_record_text(*read_client(state.client.key)), client);
    EXPECT_EQ(diary_lines(), reminders);

    fs::remove("HB.DBJ");
    EXPECT_EQ(postings(), earlier);
    type_then_see(FORM, "Confirmation  Screen");
    accept(CONFIRMATION);
    EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), "00");
    EXPECT_THAT(lines_in("HB", this_month()), ElementsAre(BOTH_POLICIES_TOTAL));
    const Records posted = postings();
    accept(FORM);
    EXPECT_EQ(postings(), posted);
}

// Station B numbers the client's other vehicle 00, as it accepts it, between the end of this
// station's form and its store, so that this one is stored as 01, whose key holds an earlier
// policy's record. Chosen under the hold that stores it, from that number, this one's road is that
// of a policy stored only as it is posted: lost at its Confirmation Screen, it is left new, and
// accepted again it is posted once. The insurer's ledger, "AB", is locked before the client
// database, so that B can keep this station waiting by holding it, and still number its vehicle.
TEST_F(AcceptedAgain, ANewPolicyWhoseNumberComesRoundAsItIsStoredIsStoredOnlyAsItIsPosted) {
    set_insurer({.code = "ABEY", .account_code = "AB", .commission = "12.50"});
    const QuoteEntry unaccepted = saved().entry;
    change_saved_quote(state.client,
                       [](SavedQuote& saved) { saved.address.set(ADDRESS_NEXT_POLICY_SEQ, "01"); });
    accept(FORM + CONFIRMATION);
    change_saved_quote(state.client, [&](SavedQuote& saved) {
        saved.entry = unaccepted;
        saved.address.set(ADDRESS_NEXT_POLICY_SEQ, "00");
    });

    const Word holding;
    const pid_t station_b = start_station([&] {
        Database ledger = db_open({"AB"}).value();
        const DbLock lock = ledger.db_begin();
        holding.give();
        platform::sleep_for(A_MOMENT);
        change_saved_quote({state.client.key, 0}, [](SavedQuote& saved) {
            saved.entry.set(QUOTE_POLICY_SEQ, "00");
            saved.address.set(ADDRESS_NEXT_POLICY_SEQ, "01");
        });
    });
    ASSERT_TRUE(holding.comes_within(std::chrono::seconds(30)));
    accept_until(FORM, "Confirmation  Screen");
    EXPECT_EQ(status_of(station_b), 0);
    EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), "  ");

    type_then_see(FORM, "Confirmation  Screen");
    accept(CONFIRMATION);
    EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), "01");
    EXPECT_THAT(lines_in("AB", this_month()), ElementsAre(BOTH_POLICIES_TOTAL));
    accept(FORM);
    EXPECT_THAT(lines_in("AB", this_month()), ElementsAre(BOTH_POLICIES_TOTAL));
}

TEST_F(AcceptedAgain, TheDiaryGetsEachReminderOnceHoweverOftenThePolicyIsAccepted) {
    accept(FORM + CONFIRMATION);
    accept(FORM);
    accept(FORM);
    const std::vector<std::string> reminders = diary_lines();
    EXPECT_EQ(std::set(reminders.begin(), reminders.end()).size(), reminders.size());
    EXPECT_THAT(reminders, Contains(HasSubstr("Chase NCD")).Times(1));
    EXPECT_THAT(reminders, Contains(HasSubstr("C/note")).Times(1));
    EXPECT_THAT(reminders, Contains(HasSubstr("C/note - HARB")).Times(1));
}

}  // namespace
