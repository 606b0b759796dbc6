// A station that dies in the middle of a change, at any of its writes and with that write whole or
// torn, harms nothing but its own change, which the next station undoes.
#include "lib/database/journal.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "lib/database/database.hpp"
#include "platform/files.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

using namespace std::string_literals;
using Records = std::map<std::string, std::string>;

constexpr char INDEX[] = "CLIENT.DB1";
constexpr char DATA[] = "CLIENT.DB2";
constexpr char JOURNAL[] = "CLIENT.DBJ";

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
    };
}

// Runs the change in another station that dies at the given write. True when it died.
bool dies_making(const Change& change, int writes_allowed, platform::WriteFault::Kind death) {
    const pid_t station = fork();
    if (station == 0) {
        const platform::WriteFault fault("CLIENT", writes_allowed, death);
        Database db = open();
        change.make(db);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(station, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the station failed";
    return false;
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
        std::filesystem::remove(JOURNAL);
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
        // Every write of the change is made, but its journal is still there.
        start_again();
        ASSERT_TRUE(dies_making(grows, last_write, platform::WriteFault::DEATH_AFTER));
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
            std::filesystem::remove("NEW.DB1");
            std::filesystem::remove("NEW.DB2");
            const pid_t station = fork();
            if (station == 0) {
                const platform::WriteFault fault("NEW.DB", writes, death);
                db_open_or_create({"NEW"}, "New");
                _exit(0);
            }
            int status = -1;
            waitpid(station, &status, 0);
            Database next = db_open_or_create({"NEW"}, "New");
            EXPECT_EQ(next.db_header_text(), "New");
            next.db_store("SMITH", "whole");
            Database reader = db_open({"NEW"}).value();
            EXPECT_TRUE(reader.db_find("SMITH") && reader.db_read() == "whole");
            if (WIFEXITED(status)) break;
        }
    }
}

TEST(Journal, OnlyAWholeJournalIsRead) {
    const PairBefore before{
        .index = {.size = 1664, .overwritten = {{1532, "\x0e\x00\x03\x00"s}, {1536, "chain"}}},
        .data = {.size = 384, .overwritten = {{126, "\xff\xff"s}}}};
    const std::string bytes = db_journal_bytes(before);
    const std::optional<PairBefore> read = db_parse_journal(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->index.size, 1664);
    EXPECT_EQ(read->data.size, 384);
    ASSERT_EQ(read->index.overwritten.size(), 2);
    EXPECT_EQ(read->index.overwritten[1].offset, 1536);
    EXPECT_EQ(read->index.overwritten[1].bytes, "chain");
    ASSERT_EQ(read->data.overwritten.size(), 1);
    EXPECT_EQ(read->data.overwritten[0].bytes, "\xff\xff");

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(db_parse_journal(bytes.substr(0, length))) << length;
    }
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        std::string garbled = bytes;
        garbled[position] ^= 0x20;
        EXPECT_FALSE(db_parse_journal(garbled)) << position;
    }
    EXPECT_FALSE(db_parse_journal(bytes + "x"));
}

}  // namespace
