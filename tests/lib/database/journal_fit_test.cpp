// A journal is put back only over the change that it was written beside: not over a copy of the
// pair restored since, nor over another office's pair, nor through a name that stands for some
// other file; and one that says nothing keeps nobody out.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "lib/database/database.hpp"
#include "lib/database/journal.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/lib/database/journal_office.hpp"
#include "tests/support/disk_faults.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::size_t DATA_FREE_COUNTER = 1408 + 126;
constexpr uid_t NOBODY = 65534;

// Runs the change in another station, which dies once all of it is written and before it is made.
void dies_before_making(const std::function<void(Database&)>& change) {
    ASSERT_TRUE(killed_in_another_station([&] {
        Database db = open_clients();
        const DbLock lock = db.db_begin();
        change(db);
        std::raise(SIGKILL);
    }));
}

// The refusal names the journal, for the office to remove it, and touches nothing.
void expect_refused(const ScratchOffice& office, const std::string& reason) {
    const std::string index = office.read(INDEX);
    const std::string data = office.read(DATA);
    EXPECT_THAT([] { open_clients().db_find("BROWN"); },
                ThrowsMessage<Failure>(
                    AllOf(HasSubstr(std::string(JOURNAL) + reason), Not(HasSubstr("Damaged")))));
    EXPECT_EQ(office.read(INDEX), index);
    EXPECT_EQ(office.read(DATA), data);
    EXPECT_TRUE(fs::exists(fs::symlink_status(JOURNAL)));
}

void expect_does_not_fit(const ScratchOffice& office) {
    expect_refused(office, "");
    EXPECT_THAT([] { open_clients().db_find("BROWN"); },
                ThrowsMessage<Failure>(HasSubstr("does not fit its database")));
}

std::string number(std::uint64_t value) {
    std::string bytes;
    for (int byte = 0; byte < 8; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    return bytes;
}

using Files = std::map<std::string, std::string>;

Files files_in(const ScratchOffice& office) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(office.path())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file()) files[name] = office.read(name);
    }
    return files;
}

std::string joint_journal_in(const ScratchOffice& office) {
    for (const auto& [name, bytes] : files_in(office)) {
        if (name.ends_with(".DBS")) return name;
    }
    return "";
}

// The ledgers that an acceptance posts to, as one change: the insurer's first.
constexpr std::array LEDGERS = {"M065", "LEGL", "SUSP", "INSTPMT", "DAYBOOK"};

std::string with_checksum(const std::string& bytes) {
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return bytes + number(sum);
}

// A station dies rewriting a record in place; the office then puts back a copy of the pair, of
// the same lengths, and leaves the journal where it was.
TEST_F(JournalTest, AJournalIsNeverPutBackOverACopyOfThePairRestoredSince) {
    // Last night's copy is the pair as the test begins. By lunchtime the record has been changed
    // in a few of its letters; the station dies changing it again.
    const std::string lunchtime = std::string(150, 'C') + "0161 496" + std::string(142, 'C');
    open_clients().db_store(smith('C'), lunchtime);
    const std::string lunchtime_index = office.read(INDEX);
    const std::string lunchtime_data = office.read(DATA);
    dies_before_making([](Database& db) { db.db_store(smith('C'), std::string(300, 's')); });
    ASSERT_TRUE(office.has(JOURNAL));
    const std::string journal = office.read(JOURNAL);

    office.write(INDEX, index);
    office.write(DATA, data);
    expect_does_not_fit(office);
    fs::remove(JOURNAL);
    EXPECT_EQ(all_records(), before);

    // A copy made just before the station died is as the journal's change found it.
    office.write(INDEX, lunchtime_index);
    office.write(DATA, lunchtime_data);
    office.write(JOURNAL, journal);
    Records at_lunchtime = before;
    at_lunchtime[smith('C')] = lunchtime;
    EXPECT_EQ(all_records(), at_lunchtime);
    EXPECT_FALSE(office.has(JOURNAL));
}

// So too the journal of a pair whose change was one with another pair's.
TEST_F(JournalTest, AJointChangesJournalIsNeverPutBackOverACopyOfThePairRestoredSince) {
    db_create({"LEDGER"}, "Ledger");
    open_clients().db_store(smith('C'), std::string(150, 'C') + "0161 496" + std::string(142, 'C'));
    ASSERT_TRUE(killed_in_another_station([&] {
        Database clients = open_clients();
        Database ledger = db_open({"LEDGER"}).value();
        const DbLock lock = db_begin_together({&clients, &ledger});
        clients.db_store(smith('C'), std::string(300, 's'));
        ledger.db_store("ITEM", "posted");
        std::raise(SIGKILL);
    }));
    ASSERT_TRUE(office.has(JOURNAL));
    office.write(INDEX, index);
    office.write(DATA, data);
    expect_does_not_fit(office);

    EXPECT_FALSE(db_open({"LEDGER"})->db_find("ITEM"));
    fs::remove(JOURNAL);
    EXPECT_EQ(all_records(), before);
}

// Another office's journal, left beside this office's pair after a change made here, with lengths
// that fit it: it is put back only where that undoes nothing made here.
TEST_F(JournalTest, AnotherOfficesJournalNeverUndoesAChangeMadeHere) {
    const auto store = [](std::string key, std::string text) {
        return [=](Database& db) { db.db_store(key, text); };
    };
    const auto remove = [](std::string key) {
        return [=](Database& db) {
            ASSERT_TRUE(db.db_find(key));
            db.db_delete();
        };
    };
    const auto three_stores = [](std::string first, std::string grown, std::string total) {
        return [=](Database& db) {
            const DbLock lock = db.db_begin();
            db.db_store(first, "item");
            db.db_store(grown, std::string(900, 'g'));
            db.db_store(total, "total");
        };
    };
    struct Case {
        const char* name;
        std::function<void(Database&)> here;
        std::function<void(Database&)> there;
    };
    const Case cases[] = {
        {"a rewrite of the same record", store(smith('C'), std::string(300, 'x')),
         store(smith('C'), std::string(300, 'y'))},
        {"a rewrite of another record", store(smith('C'), std::string(300, 'x')),
         store(smith('D'), std::string(300, 'y'))},
        {"a rewrite that grows, of another record", store(smith('C'), std::string(900, 'x')),
         store(smith('D'), std::string(900, 'y'))},
        {"an insert in a bucket of its own, of another key", store("JONES", std::string(400, 'j')),
         store("KING", std::string(400, 'k'))},
        {"an insert in a bucket of its own, of the same key", store("JONES", std::string(400, 'j')),
         store("JONES", std::string(400, 'q'))},
        {"an insert that shifts the chain, of another key", store(smith('B'), "new"),
         store(smith('H'), "new")},
        {"a delete of another record", remove(smith('E')), remove(smith('F'))},
        {"a delete, there an insert", remove(smith('E')), store(smith('B'), "new")},
        {"three stores under one lock", three_stores("ADAMS", smith('C'), "TOTAL0126"),
         three_stores("ABBOT", smith('D'), "TOTAL0127")},
        {"a delete, there a rewrite that grows", remove(smith('E')),
         store(smith('D'), std::string(900, 'y'))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::string journal;
        std::string index_there;
        std::string data_there;
        {
            const ScratchOffice there;
            there.write(INDEX, index);
            there.write(DATA, data);
            dies_before_making(test.there);
            journal = there.read(JOURNAL);
            index_there = there.read(INDEX);
            data_there = there.read(DATA);
        }
        ASSERT_FALSE(journal.empty());
        start_again();
        Database here = open_clients();
        test.here(here);
        const Records made = all_records();
        for (const auto& [name, before_there, after_there] :
             {std::tuple{INDEX, index.size(), index_there.size()},
              std::tuple{DATA, data.size(), data_there.size()}}) {
            const std::size_t length = office.read(name).size();
            ASSERT_TRUE(before_there <= length && length <= after_there) << name;
        }

        office.write(JOURNAL, journal);
        try {
            open_clients().db_find("BROWN");
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("CLIENT.DBJ"));
            fs::remove(JOURNAL);
        }
        EXPECT_EQ(all_records(), made);
        EXPECT_FALSE(office.has(JOURNAL));
    }
}

// A journal put back only over the pair as its change left it, or as it was before: not over one
// that has changed since, nor that of another office, nor, when it is cut short, over a pair that
// its change has touched.
TEST_F(JournalTest, AJournalIsPutBackOnlyBesideThePairItsChangeLeft) {
    const Change grows = changes()[1];
    // Dead after its journal and the first of its writes to the pair, which grows the data file.
    ASSERT_TRUE(dies_making(grows, 1, platform::WriteFault::DEATH_AFTER));
    const std::string journal = office.read(JOURNAL);
    const std::string grown_data = office.read(DATA);
    ASSERT_GT(grown_data.size(), data.size());
    const std::size_t opening = JournalBytes({}).opening().size();

    struct Case {
        const char* name;
        std::function<void()> lay_out;
        bool fits;
    };
    const Case cases[] = {
        {"the pair as the journal left it",
         [&] {
             office.write(DATA, grown_data);
             office.write(JOURNAL, journal);
         },
         true},
        {"the pair changed since",
         [&] {
             open_clients().db_store("ZEBRA", std::string(700, 'z'));
             office.write(JOURNAL, journal);
         },
         false},
        {"another office's pair",
         [&] {
             fs::remove(INDEX);
             fs::remove(DATA);
             db_open_or_create({"CLIENT"}, "Clients").db_store("OTHER", std::string(900, 'o'));
             office.write(JOURNAL, journal);
         },
         false},
        {"cut short beside the pair it touched",
         [&] {
             office.write(DATA, grown_data);
             office.write(JOURNAL, journal.substr(0, opening + 20));
         },
         false},
        {"cut short beside the pair as it was",
         [&] { office.write(JOURNAL, journal.substr(0, opening + 20)); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        start_again();
        test.lay_out();
        if (test.fits) {
            EXPECT_EQ(all_records(), before);
            EXPECT_FALSE(office.has(JOURNAL));
        } else {
            expect_does_not_fit(office);
        }
    }
}

// A journal of a later build's kind, beside the pair that its change left half made, is never
// taken for one that undoes nothing: it is refused, named, and left for the office. So is one
// whose opening takes its letters from two kinds that this build knows.
TEST_F(JournalTest, AJournalOfAKindThatThisBuildDoesNotKnowIsRefused) {
    const Change three_stores = changes()[5];
    for (const char* opening : {"DBJLATER", "DBJPOINT"}) {
        SCOPED_TRACE(opening);
        start_again();
        ASSERT_TRUE(dies_making(three_stores, 5, platform::WriteFault::DEATH_AFTER));
        std::string journal = office.read(JOURNAL);
        ASSERT_TRUE(journal.starts_with("DBJBYTES"));
        journal.replace(0, 8, opening);
        office.write(JOURNAL, journal);
        expect_refused(office, "");
        EXPECT_THAT([] { open_clients().db_find("BROWN"); },
                    ThrowsMessage<Failure>(
                        HasSubstr("Not put back, since this program does not know its kind: " +
                                  std::string(JOURNAL))));
    }
}

// A posting to the five ledgers of an acceptance, as one change, whose station is killed once it
// has written two of them. A joint journal whose opening is a later build's, or one letter off
// this build's, is never taken for none, which would leave the posting in two ledgers of five:
// the two are refused, naming the joint journal, and nothing is touched or removed, while the
// others read on. Given its opening back, the change is put back whole.
TEST_F(JournalTest, AJointJournalOfAKindThatThisBuildDoesNotKnowIsRefused) {
    for (const char* ledger : LEDGERS) db_create({ledger}, "Ledger");
    ASSERT_TRUE(killed_in_another_station([] {
        std::vector<Database> ledgers;
        std::vector<Database*> held;
        for (const char* ledger : LEDGERS) ledgers.push_back(db_open({ledger}).value());
        for (Database& ledger : ledgers) held.push_back(&ledger);
        const DbLock together = db_begin_together(held);
        ledgers[0].db_store("P0000001", "item");
        ledgers[1].db_store("D0000001", "item");
        std::raise(SIGKILL);
    }));
    const std::string joint = joint_journal_in(office);
    ASSERT_FALSE(joint.empty());
    const Files left = files_in(office);
    ASSERT_TRUE(left.at(joint).starts_with("DBJOINTS"));
    const std::string refused = "Not put back, since this program does not know its kind: " + joint;

    std::vector<std::string> openings = {"DBJOINT2"};
    for (std::size_t at = 0; at < 8; ++at) {
        openings.push_back("DBJOINTS");
        ++openings.back()[at];
    }
    for (const std::string& opening : openings) {
        SCOPED_TRACE(opening);
        for (const auto& [name, bytes] : left) office.write(name, bytes);
        Files later = left;
        later[joint].replace(0, 8, opening);
        office.write(joint, later[joint]);

        for (const char* written : {"M065", "LEGL"}) {
            EXPECT_THAT([=] { db_open({written}); }, ThrowsMessage<Failure>(HasSubstr(refused)));
        }
        for (const char* untouched : {"SUSP", "INSTPMT", "DAYBOOK"}) {
            EXPECT_FALSE(db_open({untouched})->db_next());
        }
        EXPECT_TRUE(files_in(office) == later) << "the files are touched";

        office.write(joint, left.at(joint));
        for (const char* ledger : LEDGERS) EXPECT_FALSE(db_open({ledger})->db_next()) << ledger;
        for (const char* journal : {"M065.DBJ", "LEGL.DBJ", joint.c_str()}) {
            EXPECT_FALSE(office.has(journal)) << journal;
        }
    }
}

// Nothing is read, written or emptied through a name that stands for another file of the office,
// or for something that is no file.
TEST_F(JournalTest, AJournalThatIsNotAFileOfItsOwnIsRefused) {
    const std::string settings(51, 's');
    office.write("SETTINGS.DAT", settings);
    fs::create_hard_link("SETTINGS.DAT", JOURNAL);
    expect_refused(office, " - Has another name too");
    EXPECT_EQ(office.read("SETTINGS.DAT"), settings);

    fs::remove(JOURNAL);
    ASSERT_EQ(mkfifo(JOURNAL, 0666), 0);
    expect_refused(office, " - Is not a plain file");
    fs::remove(JOURNAL);
    EXPECT_EQ(all_records(), before);
}

// A station under a umask that keeps others out, whose power fails as it begins its journal; and an
// empty journal that nobody may read: neither keeps another user's station out. Without the rights
// to be another user, the test can only see that the journal has the pair's permissions and goes.
TEST_F(JournalTest, AJournalThatSaysNothingKeepsNobodyOut) {
    for (const char* name : {INDEX, DATA}) fs::permissions(name, fs::perms{0666});
    fs::permissions(office.path(), fs::perms::all);
    const auto another_user_stores = [] {
        EXPECT_FALSE(killed_in_another_station([] {
            if (geteuid() == 0) {
                ASSERT_EQ(setuid(NOBODY), 0);
            }
            try {
                open_clients().db_store("KING", "another user");
            } catch (const Failure& failure) {
                ADD_FAILURE() << failure.what();
            }
        }));
        EXPECT_FALSE(fs::exists(fs::symlink_status(JOURNAL)));
    };

    // The journal's first events: made aside, written, given its name, synced, its folder synced.
    for (const platform::PowerCut::Survivor& survivor : power_cut_survivors()) {
        for (int events = 0; events < 5; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) + ", " +
                         survivor.name());
            start_again();
            EXPECT_TRUE(killed_in_another_station([&] {
                umask(077);
                const platform::PowerCut cut(JOURNAL, events, survivor);
                open_clients().db_store("JONES", "first");
            }));
            if (office.has(JOURNAL)) {
                EXPECT_EQ(fs::status(JOURNAL).permissions(), fs::perms{0666});
            }
            another_user_stores();
        }
    }

    start_again();
    office.write(JOURNAL, "");
    fs::permissions(JOURNAL, fs::perms::none);
    another_user_stores();
}

// The journals that the suite wrote before are put back as far as the pair's lengths tell. Each
// here wrote over the data file's free counter and grew the data file by a block.
TEST_F(JournalTest, AJournalOfAnEarlierKindIsPutBackWhereThePairsLengthsFitIt) {
    const std::string piece =
        "I" + number(DATA_FREE_COUNTER) + number(2) + index.substr(DATA_FREE_COUNTER, 2);
    const std::string lengths = number(index.size()) + number(data.size());
    const std::string grown_lengths = number(index.size()) + number(data.size() + 128);
    const auto parts_journal = [&](const std::string& opening) {
        const std::string opened = with_checksum(opening);
        return with_checksum(opened + grown_lengths + number(1) + piece) + "DBJWHOLE";
    };
    const std::string joint = "X.DBS";
    const std::string joint_journal = "DBJOINTS" + number(10) + JOURNAL + "DBJNAMED";
    struct Case {
        const char* name;
        std::string journal;
        bool is_joint;
    };
    const Case cases[] = {
        {"DBJOURNL", with_checksum("DBJOURNL" + lengths + number(1) + piece) + "DBJWHOLE", false},
        {"DBJPARTS", parts_journal("DBJPARTS" + lengths), false},
        {"DBJJOINT", parts_journal("DBJJOINT" + lengths + number(joint.size()) + joint), true},
        {"DBJCHECK",
         with_checksum(with_checksum("DBJCHECK" + lengths + number(0)) + number(2) + "I" +
                       number(DATA_FREE_COUNTER) + number(2) + number(2) +
                       index.substr(DATA_FREE_COUNTER, 2) + "\xff\x7f" + "D" + number(data.size()) +
                       number(128) + number(0) + std::string(16, 's')) +
             "DBJWHOLE",
         false},
    };
    std::string grown_index = index;
    grown_index.replace(DATA_FREE_COUNTER, 2, "\xff\x7f");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.is_joint) office.write(joint, joint_journal);
        // Whole, beside the pair half changed.
        office.write(INDEX, grown_index);
        office.write(DATA, data + std::string(128, 'j'));
        office.write(JOURNAL, test.journal);
        EXPECT_EQ(all_records(), before);
        EXPECT_EQ(office.read(INDEX), index);
        EXPECT_EQ(office.read(DATA), data);
        EXPECT_FALSE(office.has(JOURNAL));
        EXPECT_FALSE(office.has(joint));

        // Beside a pair shorter than before the change.
        office.write(DATA, data.substr(0, data.size() - 128));
        office.write(JOURNAL, test.journal);
        if (test.is_joint) office.write(joint, joint_journal);
        expect_does_not_fit(office);
        start_again();

        // Cut short, as it was before the pair was touched.
        office.write(JOURNAL, test.journal.substr(0, test.journal.size() - 1));
        EXPECT_EQ(all_records(), before);
        EXPECT_FALSE(office.has(JOURNAL));
    }
}

}  // namespace
