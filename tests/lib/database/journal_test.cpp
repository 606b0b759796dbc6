// A station that dies in the middle of a change, at any of its writes and with that write whole or
// torn, harms nothing but its own change, which the next station undoes.
#include "lib/database/journal.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include "lib/database/database.hpp"
#include "lib/text/dates.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

using namespace std::string_literals;
using Records = std::map<std::string, std::string>;

constexpr char INDEX[] = "CLIENT.DB1";
constexpr char DATA[] = "CLIENT.DB2";
constexpr char JOURNAL[] = "CLIENT.DBJ";
constexpr std::size_t UPDATED_DATE = 1408 + 45;
constexpr std::size_t DATA_FREE_COUNTER = 1408 + 126;

Database open() {
    return db_open({"CLIENT"}).value();
}

Records all_records() {
    Records records;
    for (Database reader = open(); reader.db_next();) {
        records[reader.db_key()] = reader.db_read();
    }
    return records;
}

// Long keys, so that the chain of SM keys spans several blocks and an insert shifts them all.
std::string smith(char letter) {
    return "SM" + std::string(40, letter);
}

struct Change {
    std::string name;
    std::function<void(Database&)> make;
    std::function<void(Records&)> expected;
};

std::vector<Change> changes() {
    const std::string grown(900, 'g');
    const std::string same_length(300, 's');
    return {
        {"an insert that shifts a chain", [](Database& db) { db.db_store(smith('B'), "new"); },
         [](Records& records) { records[smith('B')] = "new"; }},
        {"an insert in a bucket of its own",
         [](Database& db) { db.db_store("JONES", std::string(400, 'j')); },
         [](Records& records) { records["JONES"] = std::string(400, 'j'); }},
        {"a rewrite that grows", [=](Database& db) { db.db_store(smith('C'), grown); },
         [=](Records& records) { records[smith('C')] = grown; }},
        {"a rewrite that does not grow",
         [=](Database& db) { db.db_store(smith('C'), same_length); },
         [=](Records& records) { records[smith('C')] = same_length; }},
        {"a delete",
         [](Database& db) {
             ASSERT_TRUE(db.db_find(smith('E')));
             db.db_delete();
         },
         [](Records& records) { records.erase(smith('E')); }},
        {"three stores in three buckets under one lock",
         [=](Database& db) {
             const DbLock lock = db.db_begin();
             db.db_store("ADAMS", "item");
             db.db_store(smith('C'), grown);
             db.db_store("TOTAL0126", "total");
         },
         [=](Records& records) {
             records["ADAMS"] = "item";
             records[smith('C')] = grown;
             records["TOTAL0126"] = "total";
         }},
        {"a delete and a store under one lock",
         [](Database& db) {
             const DbLock lock = db.db_begin();
             ASSERT_TRUE(db.db_find(smith('E')));
             db.db_delete();
             db.db_store(smith('B'), "new");
         },
         [](Records& records) {
             records.erase(smith('E'));
             records[smith('B')] = "new";
         }},
    };
}

// Runs the change in another station that dies at the given write. True when it died.
bool dies_making(const Change& change, int writes_allowed, platform::WriteFault::Kind death) {
    return killed_in_another_station([&] {
        const platform::WriteFault fault("CLIENT", writes_allowed, death);
        Database db = open();
        change.make(db);
    });
}

// A station that makes the NEW pair under a fault, which may end it; the next station can always
// use the pair. True when the first one died.
bool dies_making_a_pair(const std::function<void()>& make) {
    std::filesystem::remove("NEW.DB1");
    std::filesystem::remove("NEW.DB2");
    const bool died = killed_in_another_station(make);
    Database next = db_open_or_create({"NEW"}, "New");
    EXPECT_EQ(next.db_header_text(), "New");
    next.db_store("JONES", "whole");
    Database reader = db_open({"NEW"}).value();
    EXPECT_TRUE(reader.db_find("JONES") && reader.db_read() == "whole");
    return died;
}

std::vector<std::string> files_in(const ScratchOffice& office) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(office.path())) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

class JournalTest : public testing::Test {
protected:
    JournalTest() {
        Database db = db_open_or_create({"CLIENT"}, "Clients");
        for (const char letter : {'A', 'C', 'D', 'E', 'F', 'G'}) {
            db.db_store(smith(letter), std::string(300, letter));
        }
        db.db_store("BROWN", "neighbour");
        before = all_records();
        index = office.read(INDEX);
        data = office.read(DATA);
    }

    void start_again() const {
        office.write(INDEX, index);
        office.write(DATA, data);
        std::filesystem::remove_all(JOURNAL);
    }

    // A second station writes, and then finds every record whole: the dead station's change is
    // all there or not there at all.
    void expect_whole(const Change& change) const {
        open().db_store("ZEBRA", "second station");
        EXPECT_FALSE(office.has(JOURNAL));
        Records unchanged = before;
        Records changed = before;
        change.expected(changed);
        unchanged["ZEBRA"] = changed["ZEBRA"] = "second station";
        const Records found = all_records();
        EXPECT_TRUE(found == unchanged || found == changed);
    }

    ScratchOffice office;
    Records before;
    std::string index;
    std::string data;
};

TEST_F(JournalTest, AStationThatDiesAtAnyWriteLeavesItsChangeWholeOrUndone) {
    for (const Change& change : changes()) {
        for (const auto death :
             {platform::WriteFault::DEATH_HALF_WAY, platform::WriteFault::DEATH_AFTER}) {
            SCOPED_TRACE(change.name + (death == platform::WriteFault::DEATH_AFTER
                                            ? ", dying after a write"
                                            : ", dying half way through a write"));
            int writes = 0;
            for (start_again(); dies_making(change, writes, death); start_again(), ++writes) {
                SCOPED_TRACE("at write " + std::to_string(writes));
                expect_whole(change);
                if (HasFailure()) return;
            }
            EXPECT_GE(writes, 2);
            Records changed = before;
            change.expected(changed);
            EXPECT_EQ(all_records(), changed);
            EXPECT_FALSE(office.has(JOURNAL));
        }
    }
}

// A full disk at any write, or a disk that fails at any sync, of a file or of the folder.
TEST_F(JournalTest, AChangeIsMadeWhenItSaysSoAndOnlyThen) {
    const Change change = changes()[5];
    Records changed = before;
    change.expected(changed);
    for (const auto fault : {platform::WriteFault::FULL_DISK, platform::WriteFault::FAILED_SYNC}) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE("with a fault at write or sync " + std::to_string(writes));
            start_again();
            bool failed = false;
            bool struck = false;
            {
                const platform::WriteFault failing("CLIENT", writes, fault);
                Database db = open();
                try {
                    change.make(db);
                } catch (const Failure&) {
                    failed = true;
                }
                struck = failing.has_struck();
            }
            EXPECT_EQ(failed, struck);
            EXPECT_EQ(all_records(), failed ? before : changed);
            // Nor is the journal left under a name of its own.
            EXPECT_THAT(files_in(office), testing::ElementsAre(INDEX, DATA, "DB.LOK"));
            if (!struck || HasFailure()) break;
        }
    }

    start_again();
    try {
        Database db = open();
        const DbLock lock = db.db_begin();
        db.db_store("ADAMS", "item");
        throw Failure("The total cannot be read");
    } catch (const Failure&) {
    }
    EXPECT_EQ(all_records(), before);
    EXPECT_FALSE(office.has(JOURNAL));
}

TEST_F(JournalTest, TheDateOfTheLastCloseIsNeverHalfWritten) {
    const Change close = {"a close", [](Database& db) { db.db_close(); }, {}};
    for (const auto death :
         {platform::WriteFault::DEATH_HALF_WAY, platform::WriteFault::DEATH_AFTER}) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE("at write " + std::to_string(writes));
            start_again();
            office.write(
                INDEX, index.substr(0, UPDATED_DATE) + "31/12/25" + index.substr(UPDATED_DATE + 8));
            const bool died = dies_making(close, writes, death);
            EXPECT_THAT(open().db_updated(), testing::AnyOf("31/12/25", today()));
            EXPECT_EQ(all_records(), before);
            if (!died || HasFailure()) break;
        }
    }
}

// A journal is put back only over the pair that it tells of: not over one that has changed since,
// nor that of another office, nor, when it is cut short, over a pair that its change has touched.
TEST_F(JournalTest, AJournalThatIsNotThePairsIsNeverPutBack) {
    const Change grows = changes()[1];
    // Dead after its journal and the first of its writes to the pair, which grows the data file.
    ASSERT_TRUE(dies_making(grows, 1, platform::WriteFault::DEATH_AFTER));
    const std::string journal = office.read(JOURNAL);
    const std::string grown_data = office.read(DATA);
    ASSERT_GT(grown_data.size(), data.size());
    const std::size_t opening = db_journal_opening({}).size();

    struct Case {
        const char* name;
        std::function<void()> lay_out;
        bool damaged;
    };
    const Case cases[] = {
        {"the pair as the journal left it",
         [&] {
             office.write(DATA, grown_data);
             office.write(JOURNAL, journal);
         },
         false},
        {"the pair changed since",
         [&] {
             open().db_store("ZEBRA", std::string(700, 'z'));
             office.write(JOURNAL, journal);
         },
         true},
        {"another office's pair",
         [&] {
             std::filesystem::remove(INDEX);
             std::filesystem::remove(DATA);
             db_open_or_create({"CLIENT"}, "Clients").db_store("OTHER", std::string(900, 'o'));
             office.write(JOURNAL, journal);
         },
         true},
        {"cut short beside the pair it touched",
         [&] {
             office.write(DATA, grown_data);
             office.write(JOURNAL, journal.substr(0, opening + 20));
         },
         true},
        {"cut short beside the pair as it was",
         [&] { office.write(JOURNAL, journal.substr(0, opening + 20)); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        start_again();
        test.lay_out();
        const std::string index_laid_out = office.read(INDEX);
        const std::string data_laid_out = office.read(DATA);
        if (test.damaged) {
            EXPECT_THAT([] { open().db_find("BROWN"); },
                        testing::ThrowsMessage<Failure>(
                            testing::HasSubstr("Damaged database file CLIENT.DB1")));
            EXPECT_EQ(office.read(INDEX), index_laid_out);
            EXPECT_EQ(office.read(DATA), data_laid_out);
            EXPECT_TRUE(office.has(JOURNAL));
        } else {
            EXPECT_EQ(all_records(), before);
            EXPECT_FALSE(office.has(JOURNAL));
        }
    }
}

TEST_F(JournalTest, IsMadeNewWithThePairsOwnPermissions) {
    namespace fs = std::filesystem;
    const Change grows = changes()[1];
    for (const char* name : {INDEX, DATA}) fs::permissions(name, fs::perms{0664});
    const pid_t station = fork();
    if (station == 0) {
        umask(077);
        dies_making(grows, 1, platform::WriteFault::DEATH_AFTER);
        _exit(0);
    }
    waitpid(station, nullptr, 0);
    ASSERT_TRUE(office.has(JOURNAL));
    EXPECT_EQ(fs::status(JOURNAL).permissions(), fs::perms{0664});

    // Nothing is written through a link at the journal's name, nor onto a folder there.
    const auto refused = testing::ThrowsMessage<Failure>(testing::HasSubstr(JOURNAL));
    for (const bool folder : {false, true}) {
        start_again();
        if (folder) {
            fs::create_directory(JOURNAL);
        } else {
            fs::create_symlink("ELSEWHERE", JOURNAL);
        }
        EXPECT_THAT([&] { grows.make(*std::make_unique<Database>(open())); }, refused);
        EXPECT_FALSE(office.has("ELSEWHERE"));
        EXPECT_EQ(office.read(INDEX), index);
        EXPECT_EQ(office.read(DATA), data);
        fs::remove(JOURNAL);
    }
}

// Nothing is read, written or emptied through a name that stands for another file of the office,
// or for something that is no file.
TEST_F(JournalTest, AJournalThatIsNotAFileOfItsOwnIsRefused) {
    const auto expect_refused = [&](const std::string& reason) {
        EXPECT_THAT([] { open().db_find("BROWN"); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(JOURNAL + reason)));
        EXPECT_EQ(office.read(INDEX), index);
        EXPECT_EQ(office.read(DATA), data);
    };
    const std::string settings(51, 's');
    office.write("SETTINGS.DAT", settings);
    std::filesystem::create_hard_link("SETTINGS.DAT", JOURNAL);
    expect_refused(" - Has another name too");
    EXPECT_EQ(office.read("SETTINGS.DAT"), settings);

    std::filesystem::remove(JOURNAL);
    ASSERT_EQ(mkfifo(JOURNAL, 0666), 0);
    expect_refused(" - Is not a plain file");
    std::filesystem::remove(JOURNAL);
    EXPECT_EQ(all_records(), before);
}

// A station under a umask that keeps others out, whose power fails as it begins its journal; and an
// empty journal that nobody may read: neither keeps another user's station out. Without the rights
// to be another user, the test can only see that the journal is never left empty and that it has
// the pair's permissions.
TEST_F(JournalTest, AJournalThatSaysNothingKeepsNobodyOut) {
    namespace fs = std::filesystem;
    constexpr uid_t NOBODY = 65534;
    for (const char* name : {INDEX, DATA}) fs::permissions(name, fs::perms{0666});
    fs::permissions(office.path(), fs::perms::all);
    const auto another_user_stores = [] {
        EXPECT_FALSE(killed_in_another_station([] {
            if (geteuid() == 0) {
                ASSERT_EQ(setuid(NOBODY), 0);
            }
            try {
                open().db_store("KING", "another user");
            } catch (const Failure& failure) {
                ADD_FAILURE() << failure.what();
            }
        }));
        EXPECT_FALSE(fs::exists(fs::symlink_status(JOURNAL)));
    };

    // The journal's first events: made aside, written, synced, given its name, its folder synced.
    for (const auto survivor :
         {platform::PowerCut::NOTHING_UNSYNCED, platform::PowerCut::NAMES_NOT_BYTES,
          platform::PowerCut::BYTES_NOT_NAMES}) {
        for (int events = 0; events < 5; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) + " of kind " +
                         std::to_string(survivor));
            start_again();
            EXPECT_TRUE(killed_in_another_station([&] {
                umask(077);
                const platform::PowerCut cut(JOURNAL, events, survivor);
                open().db_store("JONES", "first");
            }));
            if (office.has(JOURNAL)) {
                EXPECT_EQ(fs::status(JOURNAL).permissions(), fs::perms{0666});
                EXPECT_NE(office.read(JOURNAL), "");
            }
            another_user_stores();
        }
    }

    start_again();
    office.write(JOURNAL, "");
    fs::permissions(JOURNAL, fs::perms::none);
    another_user_stores();
}

// The power may fail at any moment of a change, and what was not on the disk itself is lost: each
// change is then whole or undone, and a journal that comes back never undoes a later one.
TEST_F(JournalTest, APowerCutAtAnyMomentLeavesEachChangeWholeOrUndone) {
    const std::vector<Change> all = changes();
    const Change later = {"a later change",
                          [](Database& db) { db.db_store(smith('A'), std::string(500, 'l')); },
                          [](Records& records) { records[smith('A')] = std::string(500, 'l'); }};
    for (const Change& change : {all[2], all[4], all[5]}) {
        Records made = before;
        change.expected(made);
        Records both = made;
        later.expected(both);
        for (const auto survivor :
             {platform::PowerCut::NOTHING_UNSYNCED, platform::PowerCut::NAMES_NOT_BYTES,
              platform::PowerCut::BYTES_NOT_NAMES}) {
            for (int events = 0;; ++events) {
                SCOPED_TRACE(change.name + ", the power failing at event " +
                             std::to_string(events) + " of kind " + std::to_string(survivor));
                start_again();
                // The station says when its first change is made: from then on it must stay.
                std::array<int, 2> made_told{};
                ASSERT_EQ(pipe(made_told.data()), 0);
                const pid_t station = fork();
                if (station == 0) {
                    const platform::PowerCut cut("CLIENT", events, survivor);
                    Database db = open();
                    change.make(db);
                    if (write(made_told[1], "!", 1) != 1) _exit(1);
                    later.make(db);
                    _exit(0);
                }
                close(made_told[1]);
                int status = -1;
                waitpid(station, &status, 0);
                char told = 0;
                const bool was_made = read(made_told[0], &told, 1) == 1;
                close(made_told[0]);
                const Records found = all_records();
                EXPECT_TRUE(found == made || found == both || (!was_made && found == before));
                EXPECT_FALSE(office.has(JOURNAL));
                if (WIFEXITED(status) || HasFailure()) break;
            }
        }
    }
}

TEST_F(JournalTest, APowerCutWhileAPairIsFirstMadeLeavesItWholeOrAbsent) {
    for (const auto survivor :
         {platform::PowerCut::NOTHING_UNSYNCED, platform::PowerCut::NAMES_NOT_BYTES,
          platform::PowerCut::BYTES_NOT_NAMES}) {
        for (int events = 0;; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) + " of kind " +
                         std::to_string(survivor));
            const bool died = dies_making_a_pair([&] {
                const platform::PowerCut cut("NEW.DB", events, survivor);
                db_open_or_create({"NEW"}, "New").db_store("SMITH", "first");
            });
            if (!died || HasFailure()) break;
        }
    }
}

// A disk that fails to sync the mark that the change is made: the change is put back, and the
// journal is unmarked first, so that a station that dies putting it back leaves it to the next.
TEST_F(JournalTest, AChangeThatCannotBeMarkedMadeIsPutBackWhole) {
    const Change grows = changes()[1];
    for (int events = 0;; ++events) {
        SCOPED_TRACE("dying at event " + std::to_string(events) + " of the putting back");
        start_again();
        const pid_t station = fork();
        if (station == 0) {
            // The journal's syncs are its part's, its folder's and then its mark's.
            const platform::WriteFault failing(JOURNAL, 2, platform::WriteFault::FAILED_SYNC);
            const platform::PowerCut dying(DATA, events, platform::PowerCut::BYTES_NOT_NAMES);
            Database db = open();
            try {
                grows.make(db);
            } catch (const Failure&) {
                _exit(3);
            }
            _exit(0);
        }
        int status = -1;
        waitpid(station, &status, 0);
        EXPECT_EQ(all_records(), before);
        EXPECT_FALSE(office.has(JOURNAL));
        if (WIFEXITED(status) || HasFailure()) {
            EXPECT_EQ(WEXITSTATUS(status), 3) << "the failure was not reported";
            break;
        }
    }
}

// Its pair is on the disk before the mark is tried, so that a station that dies unmarking the
// journal, half way, or whose power fails then, leaves the change whole or undone.
TEST_F(JournalTest, AStationThatDiesUnmarkingAChangeLeavesItWholeOrUndone) {
    const Change grows = changes()[1];
    Records changed = before;
    grows.expected(changed);
    const auto expect_whole_or_undone = [&] {
        Records found;
        EXPECT_NO_THROW(found = all_records());
        EXPECT_TRUE(found == before || found == changed);
        EXPECT_FALSE(office.has(JOURNAL));
    };
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE("dying half way through write " + std::to_string(writes) + " of the journal");
        start_again();
        const bool died = killed_in_another_station([&] {
            const platform::WriteFault failing(JOURNAL, 2, platform::WriteFault::FAILED_SYNC);
            const platform::WriteFault dying(JOURNAL, writes, platform::WriteFault::DEATH_HALF_WAY);
            Database db = open();
            EXPECT_THROW(grows.make(db), Failure);
        });
        expect_whole_or_undone();
        if (!died || HasFailure()) break;
    }
    for (const auto survivor :
         {platform::PowerCut::NOTHING_UNSYNCED, platform::PowerCut::NAMES_NOT_BYTES,
          platform::PowerCut::BYTES_NOT_NAMES}) {
        for (int events = 0;; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) +
                         " of the journal, of kind " + std::to_string(survivor));
            start_again();
            const bool died = killed_in_another_station([&] {
                const platform::WriteFault failing(JOURNAL, 2, platform::WriteFault::FAILED_SYNC);
                const platform::PowerCut cut(JOURNAL, events, survivor);
                Database db = open();
                EXPECT_THROW(grows.make(db), Failure);
            });
            expect_whole_or_undone();
            if (!died || HasFailure()) break;
        }
    }
}

TEST_F(JournalTest, AFailureCaughtUnderALockLeavesNoneOfItsChange) {
    Database db = open();
    bool later_refused = false;
    {
        const DbLock lock = db.db_begin();
        db.db_store("ADAMS", "item");
        try {
            const platform::WriteFault full_disk("CLIENT", 0);
            db.db_store("JONES", "refused");
        } catch (const Failure&) {
        }
        try {
            db.db_store("TOTAL0126", "total");
        } catch (const Failure&) {
            later_refused = true;
        }
    }
    EXPECT_TRUE(later_refused);
    EXPECT_EQ(all_records(), before);
    EXPECT_FALSE(office.has(JOURNAL));
}

// A journal of the kind written before, in one part without the lengths after, is still put back.
TEST_F(JournalTest, AJournalOfTheEarlierKindIsPutBack) {
    const auto number = [](std::uint64_t value) {
        std::string bytes;
        for (int byte = 0; byte < 8; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xff);
        return bytes;
    };
    // The JONES record's first block, written at the end of the data file.
    const std::string grown_data = data + std::string(128, 'j');
    std::string journal = "DBJOURNL" + number(index.size()) + number(data.size()) + number(1) +
                          "I" + number(DATA_FREE_COUNTER) + number(2) +
                          index.substr(DATA_FREE_COUNTER, 2);
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const char byte : journal) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    journal += number(sum) + "DBJWHOLE";

    // Whole, beside the pair half changed; cut short, as it was before the pair was touched.
    std::string grown_index = index;
    grown_index.replace(DATA_FREE_COUNTER, 2, "\xff\x7f");
    office.write(INDEX, grown_index);
    office.write(DATA, grown_data);
    office.write(JOURNAL, journal);
    EXPECT_EQ(all_records(), before);
    EXPECT_EQ(office.read(INDEX), index);
    EXPECT_EQ(office.read(DATA), data);
    EXPECT_FALSE(office.has(JOURNAL));

    office.write(JOURNAL, journal.substr(0, journal.size() - 1));
    EXPECT_EQ(all_records(), before);
    EXPECT_FALSE(office.has(JOURNAL));
}

TEST_F(JournalTest, AStationThatDiesPuttingBackAChangeLeavesItForTheNext) {
    const Change grows = changes()[2];
    int last_write = 0;
    for (start_again(); dies_making(grows, last_write + 1, platform::WriteFault::DEATH_AFTER);
         start_again()) {
        ++last_write;
    }
    const Change look = {"a look", [](Database& db) { db.db_find("BROWN"); }, {}};
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE("at write " + std::to_string(writes));
        // Every write of the change is made but the last, which marks it made.
        start_again();
        ASSERT_TRUE(dies_making(grows, last_write - 1, platform::WriteFault::DEATH_AFTER));
        ASSERT_TRUE(office.has(JOURNAL));
        if (!dies_making(look, writes, platform::WriteFault::DEATH_HALF_WAY)) break;
        expect_whole(grows);
        if (HasFailure()) return;
    }
    EXPECT_EQ(all_records(), before);
    EXPECT_FALSE(office.has(JOURNAL));
}

TEST_F(JournalTest, AStationThatDiesCreatingAPairLeavesItToTheNext) {
    for (const auto death :
         {platform::WriteFault::DEATH_HALF_WAY, platform::WriteFault::DEATH_AFTER}) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE("at write " + std::to_string(writes));
            const bool died = dies_making_a_pair([&] {
                const platform::WriteFault fault("NEW.DB", writes, death);
                db_open_or_create({"NEW"}, "New");
            });
            if (!died) break;
        }
    }
}

TEST(Journal, OnlyWholePartsAreRead) {
    const PairLengths before{.index = 1664, .data = 384};
    const PairBefore first{.index = {.overwritten = {{1532, "\x0e\x00\x03\x00"s}, {1536, "chain"}}},
                           .data = {.overwritten = {{126, "\xff\xff"s}}}};
    const PairBefore second{.index = {.overwritten = {{1536, "later"}}}};
    const std::string opening = db_journal_opening(before);
    const std::string one = opening + db_journal_part(opening, {1664, 512}, first);
    const std::string two = one + db_journal_part(one, {1792, 640}, second);

    const std::optional<JournalText> read = db_parse_journal(two);
    ASSERT_TRUE(read && read->after);
    EXPECT_EQ(read->before.index.size, 1664);
    EXPECT_EQ(read->before.data.size, 384);
    EXPECT_EQ(*read->after, (PairLengths{1792, 640}));
    ASSERT_EQ(read->before.index.overwritten.size(), 3);
    EXPECT_EQ(read->before.index.overwritten[1].offset, 1536);
    EXPECT_EQ(read->before.index.overwritten[1].bytes, "chain");
    EXPECT_EQ(read->before.index.overwritten[2].bytes, "later");
    ASSERT_EQ(read->before.data.overwritten.size(), 1);
    EXPECT_EQ(read->before.data.overwritten[0].bytes, "\xff\xff");

    // Cut or garbled, the journal says only what its whole parts say, and without a whole
    // opening nothing at all.
    const auto whole_parts = [](const std::optional<JournalText>& journal) {
        if (!journal) return -1;
        if (!journal->after) return 0;
        return journal->after->index == 1664 ? 1 : 2;
    };
    for (std::size_t length = 0; length < two.size(); ++length) {
        const int expected = length < opening.size() ? -1 : length < one.size() ? 0 : 1;
        EXPECT_EQ(whole_parts(db_parse_journal(two.substr(0, length))), expected) << length;
    }
    for (std::size_t position = 0; position < two.size(); ++position) {
        std::string garbled = two;
        garbled[position] ^= 0x20;
        const int expected = position < opening.size() ? -1 : position < one.size() ? 0 : 1;
        EXPECT_EQ(whole_parts(db_parse_journal(garbled)), expected) << position;
    }
    // A part from another journal does not follow this one's.
    const std::string other = db_journal_opening({1664, 256});
    EXPECT_EQ(whole_parts(db_parse_journal(opening + db_journal_part(other, {1664, 512}, first))),
              0);
}

TEST(Journal, IsPutBackOnlyOverThePairThatItTellsOf) {
    const std::string opening = db_journal_opening({1664, 384});
    const std::optional<JournalText> too_short = db_parse_journal(opening.substr(0, 20));
    const std::optional<JournalText> cut = db_parse_journal(opening);
    const std::optional<JournalText> whole =
        db_parse_journal(opening + db_journal_part(opening, {1792, 640}, {}));
    struct Case {
        const char* name;
        const std::optional<JournalText>& journal;
        PairLengths pair;
        JournalVerdict verdict;
    };
    const Case cases[] = {
        {"too short to say the lengths", too_short, {9999, 9999}, JournalVerdict::THROW_AWAY},
        {"cut, beside the pair as it was", cut, {1664, 384}, JournalVerdict::THROW_AWAY},
        {"cut, beside a pair that has grown", cut, {1664, 512}, JournalVerdict::DAMAGED},
        {"whole, beside the pair as it was", whole, {1664, 384}, JournalVerdict::PUT_BACK},
        {"whole, half way", whole, {1700, 640}, JournalVerdict::PUT_BACK},
        {"whole, beside the pair as it became", whole, {1792, 640}, JournalVerdict::PUT_BACK},
        {"whole, beside a pair that has grown since", whole, {1792, 768}, JournalVerdict::DAMAGED},
        {"whole, beside a shorter pair", whole, {1536, 384}, JournalVerdict::DAMAGED},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(db_judge_journal(test.journal, test.pair), test.verdict) << test.name;
    }
}

}  // namespace
