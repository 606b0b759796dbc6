// A station that dies in the middle of a change, at any of its writes and with that write whole or
// torn, harms nothing but its own change, which the next station undoes.
#include "lib/database/journal.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "lib/database/database.hpp"
#include "lib/text/dates.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/lib/database/journal_office.hpp"
#include "tests/support/disk_faults.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

using namespace std::string_literals;

constexpr std::size_t UPDATED_DATE = 1408 + 45;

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

TEST_F(JournalTest, AStationThatDiesAtAnyWriteLeavesItsChangeWholeOrUndone) {
    for (const Change& change : changes()) {
        for (const WriteDeath& death : write_deaths()) {
            SCOPED_TRACE(change.name + ", " + death.name());
            int writes = 0;
            for (start_again(); dies_making(change, writes, death.kind, death.tear);
                 start_again(), ++writes) {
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
    at_each_disk_fault(
        "CLIENT", [&] { start_again(); },
        [&] {
            Database db = open_clients();
            change.make(db);
        },
        [&](bool failed) {
            EXPECT_EQ(all_records(), failed ? before : changed);
            // Nor is the journal left under a name of its own.
            EXPECT_THAT(files_in(office), testing::ElementsAre(INDEX, DATA, "DB.LOK"));
        });

    start_again();
    try {
        Database db = open_clients();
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
    for (const WriteDeath& death : write_deaths()) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(death.name() + " at write " + std::to_string(writes));
            start_again();
            office.write(
                INDEX, index.substr(0, UPDATED_DATE) + "31/12/25" + index.substr(UPDATED_DATE + 8));
            const bool died = dies_making(close, writes, death.kind, death.tear);
            EXPECT_THAT(open_clients().db_updated(), testing::AnyOf("31/12/25", today()));
            EXPECT_EQ(all_records(), before);
            if (!died || HasFailure()) break;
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
        EXPECT_THAT([&] { grows.make(*std::make_unique<Database>(open_clients())); }, refused);
        EXPECT_FALSE(office.has("ELSEWHERE"));
        EXPECT_EQ(office.read(INDEX), index);
        EXPECT_EQ(office.read(DATA), data);
        fs::remove(JOURNAL);
    }
}

// The power may fail at any moment of a change, and what was not on the disk itself is lost: each
// change is then whole or undone, and a journal that comes back never undoes a later one.
TEST_F(JournalTest, APowerCutAtAnyMomentLeavesEachChangeWholeOrUndone) {
    const std::vector<Change> all = changes();
    const Change later = {"a later change",
                          [](Database& db) { db.db_store(smith('A'), std::string(500, 'l')); },
                          [](Records& records) { records[smith('A')] = std::string(500, 'l'); }};
    for (const Change& change : {all[2], all[4], all[5], all[6]}) {
        Records made = before;
        change.expected(made);
        Records both = made;
        later.expected(both);
        for (const platform::PowerCut::Survivor& survivor : power_cut_survivors()) {
            for (int events = 0;; ++events) {
                SCOPED_TRACE(change.name + ", the power failing at event " +
                             std::to_string(events) + ", " + survivor.name());
                start_again();
                // The station says when its first change is made: from then on it must stay.
                const Word made_told;
                const pid_t station = fork();
                if (station == 0) {
                    const platform::PowerCut cut("CLIENT", events, survivor);
                    Database db = open_clients();
                    change.make(db);
                    made_told.give();
                    later.make(db);
                    _exit(0);
                }
                const int status = status_of(station);
                const bool was_made = made_told.comes_within(std::chrono::milliseconds(0));
                const Records found = all_records();
                EXPECT_TRUE(found == made || found == both || (!was_made && found == before));
                EXPECT_FALSE(office.has(JOURNAL));
                if (WIFEXITED(status) || HasFailure()) break;
            }
        }
    }
}

TEST_F(JournalTest, APowerCutWhileAPairIsFirstMadeLeavesItWholeOrAbsent) {
    for (const platform::PowerCut::Survivor& survivor : power_cut_survivors()) {
        for (int events = 0;; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) + ", " +
                         survivor.name());
            const bool died = dies_making_a_pair([&] {
                const platform::PowerCut cut("NEW.DB", events, survivor);
                db_open_or_create({"NEW"}, "New").db_store("SMITH", "first");
            });
            if (!died || HasFailure()) break;
        }
    }
}

// A disk that fails to sync the mark that the change is made: the change is put back, and the
// opening is written back over the mark first, so that a station that dies putting it back leaves
// it to the next.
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
            Database db = open_clients();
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

// When not even the opening can be written back over the mark, whether the change is made is not
// known: the lock says so, and nothing more is written, so that a station killed after that leaves
// the change as the disk tells it, never half put back.
TEST_F(JournalTest, AChangeWhoseMarkCanBeNeitherSyncedNorTakenBackIsLeftInDoubt) {
    const Change grows = changes()[1];
    Records changed = before;
    grows.expected(changed);
    // The journal's writes are its first part's, its mark's and the opening's written back; its
    // syncs its part's, its folder's, its mark's and the opening's.
    for (const std::optional<int> opening_write : {std::optional(2), std::optional<int>()}) {
        SCOPED_TRACE(opening_write ? "the opening not written back" : "the opening not synced");
        int writes = 0;
        for (start_again(); killed_in_another_station([&] {
                 const FailingMark failing(JOURNAL, 2, opening_write);
                 const platform::WriteFault dying("CLIENT", writes,
                                                  platform::WriteFault::DEATH_TORN);
                 Database db = open_clients();
                 EXPECT_THROW(grows.make(db), ChangeInDoubt);
             });
             start_again(), ++writes) {
            SCOPED_TRACE("killed at write " + std::to_string(writes));
            expect_whole(grows);
            if (HasFailure()) return;
        }
        // The mark, cut short or whole, is what the disk holds.
        EXPECT_EQ(all_records(), opening_write ? changed : before);
        EXPECT_FALSE(office.has(JOURNAL));
    }
}

// Its pair is on the disk before the mark is tried, so that a station that dies writing the opening
// back over the mark, half way, or whose power fails then, leaves the change whole or undone.
TEST_F(JournalTest, AStationThatDiesWritingTheOpeningBackLeavesTheChangeWholeOrUndone) {
    const Change grows = changes()[1];
    Records changed = before;
    grows.expected(changed);
    const auto expect_whole_or_undone = [&] {
        Records found;
        EXPECT_NO_THROW(found = all_records());
        EXPECT_TRUE(found == before || found == changed);
        EXPECT_FALSE(office.has(JOURNAL));
    };
    for (const WriteDeath& tear : write_tears()) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(tear.name() + " at write " + std::to_string(writes) + " of the journal");
            start_again();
            const bool died = killed_in_another_station([&] {
                const platform::WriteFault failing(JOURNAL, 2, platform::WriteFault::FAILED_SYNC);
                const platform::WriteFault dying(JOURNAL, writes, tear.kind, tear.tear);
                Database db = open_clients();
                EXPECT_THROW(grows.make(db), Failure);
            });
            expect_whole_or_undone();
            if (!died || HasFailure()) break;
        }
    }
    for (const platform::PowerCut::Survivor& survivor : power_cut_survivors()) {
        for (int events = 0;; ++events) {
            SCOPED_TRACE("the power failing at event " + std::to_string(events) +
                         " of the journal, " + survivor.name());
            start_again();
            const bool died = killed_in_another_station([&] {
                const platform::WriteFault failing(JOURNAL, 2, platform::WriteFault::FAILED_SYNC);
                const platform::PowerCut cut(JOURNAL, events, survivor);
                Database db = open_clients();
                EXPECT_THROW(grows.make(db), Failure);
            });
            expect_whole_or_undone();
            if (!died || HasFailure()) break;
        }
    }
}

TEST_F(JournalTest, AFailureCaughtUnderALockLeavesNoneOfItsChange) {
    Database db = open_clients();
    bool later_refused = false;
    EXPECT_THAT(
        [&] {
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
        },
        testing::ThrowsMessage<Failure>(testing::HasSubstr("None of the change was made to")));
    EXPECT_TRUE(later_refused);
    EXPECT_EQ(all_records(), before);
    EXPECT_FALSE(office.has(JOURNAL));
}

TEST_F(JournalTest, AStationThatDiesPuttingBackAChangeLeavesItForTheNext) {
    const Change grows = changes()[2];
    const int last_write = last_write_of(grows);
    const Change look = {"a look", [](Database& db) { db.db_find("BROWN"); }, {}};
    for (const WriteDeath& tear : write_tears()) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(tear.name() + " at write " + std::to_string(writes));
            // Every write of the change is made but the last, which marks it made.
            start_again();
            ASSERT_TRUE(dies_making(grows, last_write - 1, platform::WriteFault::DEATH_AFTER));
            ASSERT_TRUE(office.has(JOURNAL));
            if (!dies_making(look, writes, tear.kind, tear.tear)) break;
            expect_whole(grows);
            if (HasFailure()) return;
        }
        EXPECT_EQ(all_records(), before);
        EXPECT_FALSE(office.has(JOURNAL));
    }
}

TEST_F(JournalTest, AStationThatDiesCreatingAPairLeavesItToTheNext) {
    for (const WriteDeath& death : write_deaths()) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(death.name() + " at write " + std::to_string(writes));
            const bool died = dies_making_a_pair([&] {
                const platform::WriteFault fault("NEW.DB", writes, death.kind, death.tear);
                db_open_or_create({"NEW"}, "New");
            });
            if (!died) break;
        }
    }
}

JournalPiece piece(std::size_t offset, std::string new_bytes, std::string old_bytes) {
    return {.offset = offset,
            .length = new_bytes.size(),
            .old_bytes = std::move(old_bytes),
            .new_bytes = std::move(new_bytes)};
}

TEST(Journal, OnlyWholePartsAreRead) {
    const PairLengths before{.index = 1664, .data = 384};
    const std::string chain(128, 'c');
    const PairWrites first{
        .index = {.size = 1664,
                  .pieces = {piece(1532, "\x0e\x00\x04\x00"s, "\x0e\x00\x03\x00"s),
                             piece(1536, std::string(128, 'n'), chain)}},
        .data = {.size = 384, .pieces = {piece(384, std::string(128, 'd'), "")}}};
    const PairWrites second{
        .index = {.size = 1664,
                  .pieces = {piece(1536, std::string(128, 'l'), std::string(128, 'n'))}}};
    JournalBytes bytes(before);
    const std::string opening = bytes.opening();
    const std::string one = opening + bytes.next_part(first);
    const std::string two = one + bytes.next_part(second);

    const JournalText read = db_parse_journal(two);
    EXPECT_EQ(read.kind, JournalKind::BYTES);
    EXPECT_EQ(read.writes.lengths(), before);
    ASSERT_EQ(read.writes.index.pieces.size(), 3);
    const JournalPiece& counters = read.writes.index.pieces[0];
    EXPECT_EQ(counters.offset, 1532);
    EXPECT_EQ(counters.old_bytes, "\x0e\x00\x03\x00"s);
    EXPECT_EQ(counters.new_bytes, "\x0e\x00\x04\x00"s);
    EXPECT_EQ(read.writes.index.pieces[1].old_bytes, chain);
    EXPECT_EQ(read.writes.index.pieces[1].new_bytes, std::string(128, 'n'));
    EXPECT_EQ(read.writes.index.pieces[2].old_bytes, std::string(128, 'n'));
    ASSERT_EQ(read.writes.data.pieces.size(), 1);
    EXPECT_EQ(read.writes.data.pieces[0].length, 128);
    EXPECT_EQ(read.writes.data.pieces[0].old_bytes, "");

    // Cut or garbled, the journal says only what its whole parts say, and without a whole
    // opening nothing at all.
    const auto whole_parts = [](const JournalText& journal) {
        if (journal.kind != JournalKind::BYTES) return -1;
        return static_cast<int>(journal.writes.index.pieces.size() + 1) / 2;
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
    // Nor is a part whole whose piece, within the file's length before, lacks the bytes that it
    // wrote over: they could not be put back.
    const PairWrites lacking{
        .index = {.size = 1664,
                  .pieces = {piece(1536, std::string(128, 'n'), chain.substr(0, 64))}}};
    EXPECT_EQ(whole_parts(db_parse_journal(opening + JournalBytes(before).next_part(lacking))), 0);
    // A part from another journal does not follow this one's.
    JournalBytes other({1664, 256});
    EXPECT_EQ(whole_parts(db_parse_journal(opening + other.next_part(first))), 0);
}

// A journal whose opening is cut short, or lost to zeros, or its mark cut short over it, undoes
// nothing; one whose opening this build does not know is never taken for one that undoes nothing,
// even where each of its letters is that of some known opening.
TEST(Journal, AnOpeningThatThisBuildDoesNotKnowIsNeverPassedOver) {
    const std::string whole = JournalBytes({1664, 384}).opening();
    struct Case {
        std::string bytes;
        JournalKind kind;
    };
    std::vector<Case> cases = {
        {"", JournalKind::UNDOES_NOTHING},
        {"DBJB", JournalKind::UNDOES_NOTHING},
        {std::string(8, '\0') + whole.substr(8), JournalKind::UNDOES_NOTHING},
        {"DBJM" + whole.substr(4), JournalKind::UNDOES_NOTHING},
        {"DBJMADE!" + whole.substr(8), JournalKind::UNDOES_NOTHING},
        {"DBJBY\0\0\0"s + whole.substr(8), JournalKind::UNDOES_NOTHING},
        {whole.substr(0, whole.size() - 1), JournalKind::UNDOES_NOTHING},
        {"DBJLATER" + whole.substr(8), JournalKind::UNKNOWN},
        {"DBJMORE1" + whole.substr(8), JournalKind::UNKNOWN},
        {"A letter", JournalKind::UNKNOWN},
        {"X", JournalKind::UNKNOWN},
        // The letters of two kinds, of the mark and of two kinds, of a kind and zeros in turn.
        {"DBJPOINT" + whole.substr(8), JournalKind::UNKNOWN},
        {"DBJCARTS" + whole.substr(8), JournalKind::UNKNOWN},
        {"DBJMAINS" + whole.substr(8), JournalKind::UNKNOWN},
        {"DBJP\0INT"s + whole.substr(8), JournalKind::UNKNOWN},
    };
    for (const std::string opening : {"DBJBYTES", "DBJCHECK", "DBJPARTS", "DBJJOINT", "DBJOURNL"}) {
        cases.push_back({opening.substr(0, 5), JournalKind::UNDOES_NOTHING});
        for (const std::string& marked_or_lost :
             {opening.substr(0, 3) + "MAD" + opening.substr(6), opening.substr(0, 5) + "DE!",
              "DBJ\0\0"s + opening.substr(5)}) {
            cases.push_back({marked_or_lost + whole.substr(8), JournalKind::UNDOES_NOTHING});
        }
    }
    for (const Case& test : cases) {
        EXPECT_EQ(db_parse_journal(test.bytes).kind, test.kind) << test.bytes;
    }
    const ScratchOffice office;
    office.write("T.DB1", std::string(1664, 'h'));
    office.write("T.DB2", std::string(384, 'r'));
    EXPECT_EQ(db_judge_journal(db_parse_journal("DBJLATER"), platform::File::open("T.DB1").value(),
                               platform::File::open("T.DB2").value()),
              JournalVerdict::UNKNOWN_KIND);
}

// The journal of a change of two parts, both of which write the header's counters and an index
// block, while the first also adds a block to the data file; and the pairs beside which it is put
// back or not.
TEST(Journal, IsPutBackOnlyOverThePairThatItTellsOf) {
    const ScratchOffice office;
    const std::string counters_before = "\x0e\x00\x03\x00"s;
    const std::string counters_first = "\x0e\x00\x04\x00"s;
    const std::string counters_second = "\x0e\x00\x05\x01"s;
    const std::string block_before(128, 'o');
    const std::string block_first(128, 'n');
    const std::string block_second(128, 'l');
    const std::string added(128, 'd');
    JournalBytes bytes({1664, 384});
    std::string journal = bytes.opening();
    journal += bytes.next_part({.index = {.size = 1664,
                                          .pieces = {piece(1532, counters_first, counters_before),
                                                     piece(1536, block_first, block_before)}},
                                .data = {.size = 384, .pieces = {piece(384, added, "")}}});
    journal += bytes.next_part({.index = {.size = 1664,
                                          .pieces = {piece(1532, counters_second, counters_first),
                                                     piece(1536, block_second, block_first)}},
                                .data = {.size = 512}});
    const JournalText text = db_parse_journal(journal);
    ASSERT_EQ(text.kind, JournalKind::BYTES);

    const auto index_of = [](std::string_view counters, std::string_view block) {
        return std::string(1532, 'h') + std::string(counters) + std::string(block);
    };
    const std::string data_before(384, 'r');
    struct Case {
        const char* name;
        std::string index;
        std::string data;
        JournalVerdict verdict;
    };
    const Case cases[] = {
        {"as before", index_of(counters_before, block_before), data_before,
         JournalVerdict::THROW_AWAY},
        {"as the first part left it", index_of(counters_first, block_first), data_before + added,
         JournalVerdict::PUT_BACK},
        {"as the second part left it", index_of(counters_second, block_second), data_before + added,
         JournalVerdict::PUT_BACK},
        {"with the index file as before and the data file as after",
         index_of(counters_before, block_before), data_before + added, JournalVerdict::PUT_BACK},
        {"with the second part's block lost", index_of(counters_second, block_first),
         data_before + added, JournalVerdict::PUT_BACK},
        {"with the first part's writes lost but for its block",
         index_of(counters_before, block_first), data_before, JournalVerdict::PUT_BACK},
        {"with the counters cut half way", index_of("\x0e\x00\x05\x00"s, block_second),
         data_before + added, JournalVerdict::PUT_BACK},
        {"with the counters of both parts mixed", index_of("\x0e\x00\x04\x01"s, block_before),
         data_before, JournalVerdict::PUT_BACK},
        {"with the block cut at any byte",
         index_of(counters_second, std::string(10, 'l') + std::string(118, 'n')),
         data_before + added, JournalVerdict::PUT_BACK},
        {"with the block of each part and the one before in its sectors",
         index_of(counters_second,
                  std::string(3, 'o') + std::string(61, 'l') + std::string(64, 'n')),
         data_before + added, JournalVerdict::PUT_BACK},
        {"with the added block cut half way", index_of(counters_first, block_first),
         data_before + added.substr(0, 64), JournalVerdict::PUT_BACK},
        {"with the added block lost to zeros", index_of(counters_first, block_first),
         data_before + std::string(100, '\0') + added.substr(100), JournalVerdict::PUT_BACK},
        {"with other counters", index_of("\x0e\x00\x06\x00"s, block_second), data_before + added,
         JournalVerdict::DOES_NOT_FIT},
        {"with another block", index_of(counters_second, std::string(128, 'x')),
         data_before + added, JournalVerdict::DOES_NOT_FIT},
        {"with one other byte in the block", index_of(counters_second, std::string(127, 'l') + "x"),
         data_before + added, JournalVerdict::DOES_NOT_FIT},
        {"with another block added", index_of(counters_first, block_first),
         data_before + std::string(128, 'x'), JournalVerdict::DOES_NOT_FIT},
        {"with more added since", index_of(counters_second, block_second),
         data_before + added + added, JournalVerdict::DOES_NOT_FIT},
        {"with zeros beyond the furthest write", index_of(counters_second, block_second),
         data_before + added + std::string(128, '\0'), JournalVerdict::DOES_NOT_FIT},
        {"with a zero in the block, where no write put one",
         index_of(counters_second, std::string(127, 'l') + '\0'), data_before + added,
         JournalVerdict::DOES_NOT_FIT},
        {"with a shorter data file", index_of(counters_before, block_before),
         data_before.substr(0, 256), JournalVerdict::DOES_NOT_FIT},
        {"with another byte where the change wrote nothing",
         "H" + index_of(counters_second, block_second).substr(1), data_before + added,
         JournalVerdict::PUT_BACK},
    };
    for (const Case& test : cases) {
        office.write("T.DB1", test.index);
        office.write("T.DB2", test.data);
        platform::File index = platform::File::open("T.DB1").value();
        platform::File data = platform::File::open("T.DB2").value();
        const JournalVerdict verdict = db_judge_journal(text, index, data);
        EXPECT_EQ(verdict, test.verdict) << test.name;
        if (verdict != JournalVerdict::PUT_BACK) continue;
        db_put_back(index, data, text.writes);
        EXPECT_EQ(office.read("T.DB1"), test.index.substr(0, 1532) + counters_before + block_before)
            << test.name;
        EXPECT_EQ(office.read("T.DB2"), data_before) << test.name;
    }
    EXPECT_EQ(db_judge_journal({}, platform::File::open("T.DB1").value(),
                               platform::File::open("T.DB2").value()),
              JournalVerdict::THROW_AWAY)
        << "a journal whose change is made";
}

}  // namespace
