// Several pairs held together are one change: whatever befalls the station that makes it, every
// pair is changed or none is, whatever order the next stations open them in.
#include "lib/database/joint_change.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "lib/database/database.hpp"
#include "lib/database/journal.hpp"
#include "lib/text/dates.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/support/disk_faults.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Records = std::map<std::string, std::string>;
using Files = std::map<std::string, std::string>;

// The three pairs lie in one folder, whose files every fault below follows, the joint journal's
// among them.
constexpr char FOLDER[] = "DATA/";
enum Pair : std::size_t { INSURER_LEDGER, LEGAL_EXPENSES_LEDGER, CLIENTS };
constexpr std::array<Pair, 3> PAIRS = {INSURER_LEDGER, LEGAL_EXPENSES_LEDGER, CLIENTS};
constexpr std::array<const char*, 3> NAMES = {"M065", "LEGL", "CLIENT"};
using Office = std::array<Records, 3>;

constexpr std::size_t UPDATED_DATE = 1408 + 45;
constexpr char LONG_AGO[] = "31/12/25";
// Not keys, which are upper case: the date of the pair's last close, and what a station that
// opens the pair is told instead of its records.
constexpr char CLOSED_ON[] = "closed on";
constexpr char FAILURE[] = "failure";
// Left by a station once its change is made, outside the folder that a fault follows.
constexpr char SAID_MADE[] = "MADE.TXT";

const std::string FIRST_ITEM = "P0000001 ADAMS J  " + std::string(200, '1') + "   97.50";
const std::string SECOND_ITEM = "P0000002 ADAMS J  " + std::string(200, '2') + "   97.50";
const std::string FIRST_TOTAL = "     97.50";
const std::string SECOND_TOTAL = "    195.00";
const std::string LEGAL_EXPENSES_ITEM = "D0000002 ADAMS J      12.50";
const std::string LATER_ITEM = "D0000003 BROWN K      12.50";
const std::string QUOTED = std::string(280, 'q') + "QUOTED      ";
const std::string ACCEPTED = std::string(280, 'q') + "ACCEPTED    ";

Database open(Pair pair) {
    return db_open({std::string(FOLDER) + NAMES[pair]}).value();
}

// What a station that opens the pair finds in it, or how it fails.
Records read_pair(Pair pair) {
    try {
        Database reader = open(pair);
        Records records{{CLOSED_ON, reader.db_updated()}};
        while (reader.db_next()) records[reader.db_key()] = reader.db_read();
        return records;
    } catch (const Failure& failure) {
        return {{FAILURE, failure.what()}};
    }
}

// Each pair read as soon as it is opened, before the next is.
Office read_in_order(const std::array<Pair, 3>& order) {
    Office office;
    for (const Pair pair : order) office[pair] = read_pair(pair);
    return office;
}

Office read_office() {
    return read_in_order(PAIRS);
}

// The acceptance of a policy: an item and the month's total in the insurer's ledger, an item in
// the legal expenses ledger and the client's quotation marked accepted, and each pair closed.
// They are handed in an order other than that of their names, which is the order of their locks.
void make_the_change() {
    Database insurer = open(INSURER_LEDGER);
    Database legal_expenses = open(LEGAL_EXPENSES_LEDGER);
    Database clients = open(CLIENTS);
    const DbLock together = db_begin_together({&insurer, &legal_expenses, &clients});
    legal_expenses.db_store("D0000002", LEGAL_EXPENSES_ITEM);
    insurer.db_store("P0000002", SECOND_ITEM);
    insurer.db_store("TOTAL1226", SECOND_TOTAL);
    clients.db_store("ADAMS", ACCEPTED);
    for (Database* database : {&insurer, &legal_expenses, &clients}) database->db_close();
}

Files files_in(const std::string& folder = FOLDER) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// The folder holds these files and no others.
void lay_out(const Files& files, const std::string& folder = FOLDER) {
    for (const auto& [name, bytes] : files_in(folder)) fs::remove(fs::path(folder) / name);
    for (const auto& [name, bytes] : files) {
        std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
    }
}

bool is_journal(const std::string& name) {
    return name.ends_with(".DBJ") || name.ends_with(".DBS");
}

std::vector<std::string> journals_left(const std::string& folder = FOLDER) {
    std::vector<std::string> journals;
    for (const auto& [name, bytes] : files_in(folder)) {
        if (is_journal(name)) journals.push_back(name);
    }
    return journals;
}

std::string the_joint_journal(const Files& files) {
    for (const auto& [name, bytes] : files) {
        if (name.ends_with(".DBS")) return name;
    }
    return "";
}

// "M065 as before, LEGL as before, CLIENT as before".
std::string every_pair(const std::string& how) {
    std::string text;
    for (const Pair pair : PAIRS) {
        text += (text.empty() ? "" : ", ") + std::string(NAMES[pair]) + " " + how;
    }
    return text;
}

std::string order_of(const std::array<Pair, 3>& order) {
    std::string text = "opened in the order";
    for (const Pair pair : order) text += std::string(" ") + NAMES[pair];
    return text;
}

std::string number(std::uint64_t value) {
    std::string bytes;
    for (int byte = 0; byte < 8; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    return bytes;
}

// A joint journal, unmade, that lists these pairs' journals.
std::string joint_journal_listing(const std::vector<std::string>& journals) {
    std::string bytes = "DBJOINTS";
    for (const std::string& journal : journals) {
        bytes += number(journal.size()) + journal + "DBJNAMED";
    }
    return bytes;
}

class JointChangeTest : public testing::Test {
protected:
    JointChangeTest() {
        fs::create_directory(FOLDER);
        const std::map<Pair, Records> records = {
            {INSURER_LEDGER, {{"P0000001", FIRST_ITEM}, {"TOTAL1226", FIRST_TOTAL}}},
            {LEGAL_EXPENSES_LEDGER, {{"D0000001", "D0000001 SMITH P      12.50"}}},
            {CLIENTS, {{"ADAMS", QUOTED}, {"BROWN", std::string(200, 'b')}}},
        };
        for (const auto& [pair, texts] : records) {
            Database database = db_open_or_create({std::string(FOLDER) + NAMES[pair]}, "Ledger");
            for (const auto& [key, text] : texts) database.db_store(key, text);
            // An old date of the last close, so that each close writes.
            const std::string index = FOLDER + std::string(NAMES[pair]) + ".DB1";
            std::string bytes = office.read(index);
            bytes.replace(UPDATED_DATE, 8, LONG_AGO);
            office.write(index, bytes);
        }
        as_laid_out = files_in();
        before = read_office();
        changed = before;
        changed[INSURER_LEDGER]["P0000002"] = SECOND_ITEM;
        changed[INSURER_LEDGER]["TOTAL1226"] = SECOND_TOTAL;
        changed[LEGAL_EXPENSES_LEDGER]["D0000002"] = LEGAL_EXPENSES_ITEM;
        changed[CLIENTS]["ADAMS"] = ACCEPTED;
        for (Records& pair : changed) pair[CLOSED_ON] = today();
        later = changed;
        later[LEGAL_EXPENSES_LEDGER]["D0000003"] = LATER_ITEM;
    }

    void start_again() const {
        lay_out(as_laid_out);
        fs::remove(SAID_MADE);
    }

    std::string how_it_stands(Pair pair, const Records& found) const {
        if (found.contains(FAILURE)) return "failing: " + found.at(FAILURE);
        return found == before[pair]    ? "as before"
               : found == changed[pair] ? "changed"
               : found == later[pair]   ? "changed, then later"
                                        : "neither";
    }

    // "M065 changed, LEGL as before, CLIENT neither".
    std::string how_they_stand(const Office& found) const {
        std::string text;
        for (const Pair pair : PAIRS) {
            text += (text.empty() ? "" : ", ") + std::string(NAMES[pair]) + " " +
                    how_it_stands(pair, found[pair]);
        }
        return text;
    }

    // The next stations open the pairs in every order, each time from the office as the fault
    // left it: what they find is the same whatever the order, and they leave no journal behind.
    std::string outcome_in_every_order() const {
        const Files left = files_in();
        std::string first;
        std::array<Pair, 3> order = PAIRS;
        do {
            SCOPED_TRACE(order_of(order));
            lay_out(left);
            const std::string outcome = how_they_stand(read_in_order(order));
            if (first.empty()) first = outcome;
            EXPECT_EQ(outcome, first);
            EXPECT_THAT(journals_left(), IsEmpty());
        } while (std::ranges::next_permutation(order).found);
        return first;
    }

    // The office as a station leaves it when it dies after writing all three pairs and before it
    // says that the change is made: the last death that leaves every pair's journal behind.
    Files killed_before_the_change_is_made() const {
        Files last;
        for (int writes = 0;; ++writes) {
            start_again();
            if (!killed_in_another_station([&] {
                    const platform::WriteFault fault(FOLDER, writes,
                                                     platform::WriteFault::DEATH_AFTER);
                    make_the_change();
                })) {
                return last;
            }
            const Files left = files_in();
            const std::string joint = the_joint_journal(left);
            if (!joint.empty() && left.at(joint).starts_with("DBJOINTS") &&
                std::ranges::count_if(
                    left, [](const auto& file) { return file.first.ends_with(".DBJ"); }) == 3) {
                last = left;
            }
        }
    }

    // A station that makes the change, and its faults, killed at each of its writes in turn, torn:
    // each death leaves every pair changed or none, whatever order the next stations open them
    // in. It ends when the station is killed no more, with the office as that station left it.
    void killed_at_each_write_of(const std::function<void()>& make) const {
        int writes = 0;
        for (start_again(); killed_in_another_station([&] {
                 const platform::WriteFault dying(FOLDER, writes, platform::WriteFault::DEATH_TORN);
                 make();
             });
             start_again(), ++writes) {
            SCOPED_TRACE("killed at write " + std::to_string(writes));
            EXPECT_THAT(outcome_in_every_order(),
                        AnyOf(every_pair("as before"), every_pair("changed")));
            if (HasFailure()) return;
        }
    }

    ScratchOffice office;
    Files as_laid_out;
    Office before;
    Office changed;
    Office later;  // and a later change to the legal expenses ledger alone
};

TEST_F(JointChangeTest, AStationKilledAtAnyWriteLeavesEveryPairChangedOrNone) {
    for (const WriteDeath& death : write_deaths()) {
        SCOPED_TRACE(death.name());
        bool made = false;
        int writes = 0;
        for (start_again(); killed_in_another_station([&] {
                 const platform::WriteFault fault(FOLDER, writes, death.kind, death.tear);
                 make_the_change();
             });
             start_again(), ++writes) {
            SCOPED_TRACE("killed at write " + std::to_string(writes));
            const std::string outcome = outcome_in_every_order();
            EXPECT_THAT(outcome, AnyOf(every_pair("as before"), every_pair("changed")));
            // Once a death leaves the change made, so does every later one.
            EXPECT_FALSE(made && outcome == every_pair("as before"));
            made = made || outcome == every_pair("changed");
            if (HasFailure()) return;
        }
        EXPECT_GE(writes, 12);
        EXPECT_EQ(how_they_stand(read_office()), every_pair("changed"));
        EXPECT_THAT(journals_left(), IsEmpty());
    }
}

// Of what the station did, only what was on the disk itself is left. Once it has said that its
// change is made, that stays, and a later change of one pair is whole or undone on its own.
TEST_F(JointChangeTest, APowerCutAtAnyMomentLeavesEveryPairChangedOrNone) {
    const std::string changed_then_later = "M065 changed, LEGL changed, then later, CLIENT changed";
    for (const platform::PowerCut::Survivor& survivor : power_cut_survivors()) {
        bool made = false;
        for (int events = 0;; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) + ", " +
                         survivor.name());
            start_again();
            const bool died = killed_in_another_station([&] {
                const platform::PowerCut cut(FOLDER, events, survivor);
                make_the_change();
                office.write(SAID_MADE, "");
                open(LEGAL_EXPENSES_LEDGER).db_store("D0000003", LATER_ITEM);
            });
            if (!died) {
                EXPECT_EQ(how_they_stand(read_office()), changed_then_later);
                EXPECT_THAT(journals_left(), IsEmpty());
                break;
            }
            const std::string outcome = outcome_in_every_order();
            if (office.has(SAID_MADE)) {
                EXPECT_THAT(outcome, AnyOf(every_pair("changed"), changed_then_later));
            } else {
                EXPECT_THAT(outcome, AnyOf(every_pair("as before"), every_pair("changed")));
            }
            EXPECT_FALSE(made && outcome == every_pair("as before"));
            made = made || outcome != every_pair("as before");
            if (HasFailure()) return;
        }
    }
}

// A full disk at any write, or a disk that fails at any sync, of a file or of the folder.
TEST_F(JointChangeTest, AFailingDiskFailsTheChangeExactlyWhenItIsNotMade) {
    at_each_disk_fault(
        FOLDER, [&] { start_again(); }, [&] { make_the_change(); },
        [&](bool failed) {
            EXPECT_EQ(how_they_stand(read_office()), every_pair(failed ? "as before" : "changed"));
            EXPECT_THAT(journals_left(), IsEmpty());
        });
}

// The joint journal's syncs are its first listing's, its folder's, the two later listings' and
// then its mark's; its writes, its opening with the first listing, the two later listings and then
// its mark.
constexpr int MARK_SYNC = 4;
constexpr int OPENING_WRITTEN_BACK = 4;

// A disk that fails to sync the mark that makes the change: the opening is written back before
// anything is put back, so that a station killed as it puts the pairs back leaves the rest to the
// next ones, and the change is undone.
TEST_F(JointChangeTest, AChangeWhoseMarkCannotBeSyncedIsPutBackWhole) {
    killed_at_each_write_of([] {
        const platform::WriteFault failing(".DBS", MARK_SYNC, platform::WriteFault::FAILED_SYNC);
        EXPECT_THROW(make_the_change(), Failure);
    });
    EXPECT_EQ(how_they_stand(read_office()), every_pair("as before"));
    EXPECT_THAT(journals_left(), IsEmpty());
}

// When not even the opening can be written back, whether the change is made is not known: the lock
// says so, and nothing more is written, so that a station killed after that leaves the change as
// the disk tells it, never half put back.
TEST_F(JointChangeTest, AChangeWhoseMarkCanBeNeitherSyncedNorTakenBackIsLeftInDoubt) {
    for (const std::optional<int> opening_write :
         {std::optional(OPENING_WRITTEN_BACK), std::optional<int>()}) {
        SCOPED_TRACE(opening_write ? "the opening not written back" : "the opening not synced");
        killed_at_each_write_of([&] {
            const FailingMark failing(".DBS", MARK_SYNC, opening_write);
            EXPECT_THROW(make_the_change(), ChangeInDoubt);
        });
        if (HasFailure()) return;
        // The mark, cut short or whole, is what the disk holds.
        EXPECT_EQ(outcome_in_every_order(), every_pair(opening_write ? "changed" : "as before"));
    }
}

// A failure that leaves the lock undoes every pair, and so does one that the holder catches: what
// it stores after that is refused.
TEST_F(JointChangeTest, AFailureUnderTheLockUndoesEveryPair) {
    try {
        Database insurer = open(INSURER_LEDGER);
        Database legal_expenses = open(LEGAL_EXPENSES_LEDGER);
        const DbLock together = db_begin_together({&insurer, &legal_expenses});
        legal_expenses.db_store("D0000002", LEGAL_EXPENSES_ITEM);
        insurer.db_store("P0000002", SECOND_ITEM);
        throw Failure("The total cannot be read");
    } catch (const Failure&) {
    }
    EXPECT_EQ(how_they_stand(read_office()), every_pair("as before"));
    EXPECT_THAT(journals_left(), IsEmpty());

    // A caller that catches the failure and goes on is refused every later write, and told as the
    // lock goes that nothing was made.
    bool later_refused = false;
    EXPECT_THAT(
        [&] {
            Database insurer = open(INSURER_LEDGER);
            Database legal_expenses = open(LEGAL_EXPENSES_LEDGER);
            Database clients = open(CLIENTS);
            const DbLock together = db_begin_together({&insurer, &legal_expenses, &clients});
            legal_expenses.db_store("D0000002", LEGAL_EXPENSES_ITEM);
            try {
                const platform::WriteFault full_disk("CLIENT", 0);
                clients.db_store("ADAMS", ACCEPTED);
            } catch (const Failure&) {
            }
            try {
                insurer.db_store("P0000002", SECOND_ITEM);
            } catch (const Failure&) {
                later_refused = true;
            }
        },
        ThrowsMessage<Failure>(HasSubstr("None of the change was made to DATA/CLIENT.DB1")));
    EXPECT_TRUE(later_refused);
    EXPECT_EQ(how_they_stand(read_office()), every_pair("as before"));
    EXPECT_THAT(journals_left(), IsEmpty());
}

TEST_F(JointChangeTest, AJointChangeThatWritesNothingMakesNoJointJournal) {
    {
        const platform::WriteFault full_disk(FOLDER, 0);
        Database insurer = open(INSURER_LEDGER);
        Database clients = open(CLIENTS);
        const DbLock together = db_begin_together({&insurer, &clients});
        EXPECT_TRUE(insurer.db_find("TOTAL1226") && insurer.db_read() == FIRST_TOTAL);
        EXPECT_TRUE(clients.db_find("ADAMS") && clients.db_read() == QUOTED);
        EXPECT_FALSE(clients.db_find("JONES"));
        EXPECT_FALSE(full_disk.has_struck());
    }
    EXPECT_EQ(files_in(), as_laid_out);
}

// A pair's journal, whole, is put back only when its joint journal is there, unmade, and lists it:
// any other's change was made, or never reached the pair. Whoever puts back the last of the
// journals that it lists removes the joint journal.
TEST_F(JointChangeTest, APairsJournalIsPutBackOnlyWhileItsJointChangeListsItUnmade) {
    const Files unmade = killed_before_the_change_is_made();
    const std::string joint = the_joint_journal(unmade);
    ASSERT_FALSE(joint.empty());

    struct Case {
        const char* name;
        std::function<void(Files&)> alter;
        const char* outcome;
    };
    const Case cases[] = {
        {"there, unmade, listing it", [](Files&) {}, "as before"},
        {"gone", [&](Files& files) { files.erase(joint); }, "changed"},
        {"made", [&](Files& files) { files[joint].replace(0, 8, "DBJMADE!"); }, "changed"},
        {"listing the others alone",
         [&](Files& files) {
             files[joint] = joint_journal_listing({"M065.DBJ", "CLIENT.DBJ"});
         },
         "changed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("the joint journal ") + test.name);
        Files laid_out = unmade;
        test.alter(laid_out);
        lay_out(laid_out);
        EXPECT_EQ(how_it_stands(LEGAL_EXPENSES_LEDGER, read_pair(LEGAL_EXPENSES_LEDGER)),
                  test.outcome);
        EXPECT_FALSE(office.has(FOLDER + std::string("LEGL.DBJ")));
        EXPECT_EQ(office.has(FOLDER + joint), laid_out.contains(joint));
    }

    lay_out(unmade);
    for (const Pair pair : {CLIENTS, INSURER_LEDGER, LEGAL_EXPENSES_LEDGER}) {
        SCOPED_TRACE(std::string("after opening ") + NAMES[pair]);
        EXPECT_EQ(read_pair(pair), before[pair]);
        EXPECT_EQ(office.has(FOLDER + joint), pair != LEGAL_EXPENSES_LEDGER);
    }
    EXPECT_THAT(journals_left(), IsEmpty());
}

// A journal that names some other file as its joint journal, by mistake or by design, is never
// put back, and the file is neither read as a joint journal nor removed. One at a joint journal's
// name may be a later build's joint journal, though: the journal that names it is kept, and
// refused.
TEST_F(JointChangeTest, AJournalThatNamesNoJointJournalLeavesThatFileAlone) {
    const std::string index = FOLDER + std::string("LEGL.DB1");
    const std::string data = FOLDER + std::string("LEGL.DB2");
    const PairLengths lengths{office.read(index).size(), office.read(data).size()};
    for (const auto& [named, refused] : {std::pair{"SETTINGS.DAT", false}, {"NOTES.DBS", true}}) {
        SCOPED_TRACE(named);
        const std::string file = FOLDER + std::string(named);
        office.write(file, "not a joint journal");
        office.write(FOLDER + std::string("LEGL.DBJ"), JournalBytes(lengths, named).opening());
        if (refused) {
            const std::string words =
                "Not put back, since this program does not know its kind: " + file;
            EXPECT_EQ(read_pair(LEGAL_EXPENSES_LEDGER), (Records{{FAILURE, words}}));
        } else {
            EXPECT_EQ(read_pair(LEGAL_EXPENSES_LEDGER), before[LEGAL_EXPENSES_LEDGER]);
        }
        EXPECT_EQ(office.read(file), "not a joint journal");
        EXPECT_EQ(office.has(FOLDER + std::string("LEGL.DBJ")), refused);
    }
}

// The power may fail too while the next station puts the change back: whatever it has put back and
// ended, the stations after it put back the rest, and leave no journal behind.
TEST_F(JointChangeTest, APowerCutWhileTheChangeIsPutBackLeavesTheRestToTheNext) {
    const Files unmade = killed_before_the_change_is_made();
    for (const platform::PowerCut::Survivor& survivor : power_cut_survivors()) {
        for (int events = 0;; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) + ", " +
                         survivor.name());
            lay_out(unmade);
            const bool died = killed_in_another_station([&] {
                const platform::PowerCut cut(FOLDER, events, survivor);
                read_office();
            });
            EXPECT_EQ(outcome_in_every_order(), every_pair("as before"));
            if (!died || HasFailure()) break;
        }
    }
}

// A pair named from the root and one named from the install directory, in another folder: each
// pair's journal finds the joint journal beside the other.
TEST_F(JointChangeTest, PairsInTwoFoldersAreOneChange) {
    const DbFilePair diary_pair{(office.path() / "DIARY").string()};
    db_open_or_create(diary_pair, "Diary").db_store("ADAMS", "cover note to send");
    const auto make = [&] {
        Database legal_expenses = open(LEGAL_EXPENSES_LEDGER);
        Database diary = db_open(diary_pair).value();
        const DbLock together = db_begin_together({&legal_expenses, &diary});
        legal_expenses.db_store("D0000002", LEGAL_EXPENSES_ITEM);
        diary.db_store("ADAMS", "cover note sent");
    };
    const auto how_they_stand = [&](bool diary_first) {
        std::string diary_text;
        const auto read_diary = [&] {
            Database diary = db_open(diary_pair).value();
            diary_text = diary.db_find("ADAMS") ? diary.db_read() : "";
        };
        if (diary_first) read_diary();
        const bool item = open(LEGAL_EXPENSES_LEDGER).db_find("D0000002");
        if (!diary_first) read_diary();
        return std::string(item ? "item" : "no item") + ", " + diary_text;
    };
    const Files root = files_in(".");
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE("killed at write " + std::to_string(writes));
        start_again();
        lay_out(root, ".");
        if (!killed_in_another_station([&] {
                const platform::WriteFault fault("", writes, platform::WriteFault::DEATH_AFTER);
                make();
            })) {
            EXPECT_EQ(how_they_stand(false), "item, cover note sent");
            break;
        }
        const Files left = files_in();
        const Files left_in_root = files_in(".");
        for (const bool diary_first : {false, true}) {
            lay_out(left);
            lay_out(left_in_root, ".");
            EXPECT_THAT(how_they_stand(diary_first),
                        AnyOf("no item, cover note to send", "item, cover note sent"));
            EXPECT_THAT(journals_left(), IsEmpty());
            EXPECT_THAT(journals_left("."), IsEmpty());
        }
        if (HasFailure()) break;
    }
}

// Two stations hold overlapping pairs together, handed in opposite orders, many times over, each
// adding an item to each pair and counting it in the pair's total.
TEST_F(JointChangeTest, TwoStationsHoldingTheSamePairsInAnyOrderNeverDeadlock) {
    constexpr int ROUNDS = 40;
    const auto station = [&](const std::string& name, const std::vector<Pair>& pairs) {
        return start_station([&] {
            std::vector<Database> databases;
            for (const Pair pair : pairs) databases.push_back(open(pair));
            std::vector<Database*> held;
            for (Database& database : databases) held.push_back(&database);
            for (int round = 0; round < ROUNDS; ++round) {
                const DbLock together = db_begin_together(held);
                for (Database* database : held) {
                    const int count =
                        database->db_find_exact("COUNT") ? std::stoi(database->db_read()) : 0;
                    database->db_store("COUNT", std::to_string(count + 1));
                    database->db_store(name + std::to_string(round), "item");
                }
            }
        });
    };
    const std::array<pid_t, 2> stations = {
        station("FIRST", {INSURER_LEDGER, LEGAL_EXPENSES_LEDGER, CLIENTS}),
        station("SECOND", {CLIENTS, LEGAL_EXPENSES_LEDGER})};

    // Each takes well under a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<pid_t> running(stations.begin(), stations.end());
    while (!running.empty() && std::chrono::steady_clock::now() < deadline) {
        std::erase_if(running, [](pid_t ended) {
            int status = -1;
            if (waitpid(ended, &status, WNOHANG) == 0) return false;
            EXPECT_EQ(status, 0) << "a station failed";
            return true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!running.empty()) {
        ADD_FAILURE() << "the stations wait for each other for ever";
        for (const pid_t waiting : running) kill(waiting, SIGKILL);
        for (const pid_t waiting : running) waitpid(waiting, nullptr, 0);
        return;
    }

    const std::map<Pair, int> held_by = {
        {INSURER_LEDGER, 1}, {LEGAL_EXPENSES_LEDGER, 2}, {CLIENTS, 2}};
    for (const auto& [pair, stations_holding] : held_by) {
        SCOPED_TRACE(NAMES[pair]);
        Records records = read_pair(pair);
        EXPECT_EQ(records["COUNT"], std::to_string(ROUNDS * stations_holding));
        EXPECT_EQ(std::ranges::count(records, std::string("item"), &Records::value_type::second),
                  ROUNDS * stations_holding);
    }
    EXPECT_THAT(journals_left(), IsEmpty());
}

}  // namespace
