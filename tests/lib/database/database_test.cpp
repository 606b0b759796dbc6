/*
 * Tests the record database both through its calls and byte by byte in its two files: an index
 * that leads from keys to record numbers, and a data file with the texts. The fixture creates an
 * empty CLIENT pair in a scratch folder, and its helpers open a second Database to read back what
 * was stored. Later tests damage the files, make writes fail, or run several processes on one
 * pair. Writers take turns through a lock, and a change must be stored whole or not at all.
 */
#include "lib/database/database.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A block is 126 bytes of payload and a two-byte link to the next block. Block numbers start at 1
// in both files.
constexpr std::size_t BLOCK = 128;
constexpr std::size_t PAYLOAD = 126;
// Ends a chain in the data file, where a link of 0 means the block that follows. In the index a
// link of 0 ends the chain.
constexpr std::size_t LAST = 65535;
// The directory fills the first 11 blocks of the index (11 * 128 = 1408) and the header block
// comes next. The creation date is at 36 in it and takes 9 bytes with its zero, which puts the
// update date at 45.
constexpr std::size_t UPDATED_DATE = 1408 + 45;
// Two words: the next free index block and the next free data block.
constexpr std::size_t FREE_COUNTERS = 1408 + 124;
// Index block 13, the first after the header: 12 * 128 = 1536.
constexpr std::size_t FIRST_CHAIN = 1536;
constexpr char INDEX[] = "CLIENT.DB1";
constexpr char DATA[] = "CLIENT.DB2";

// Low byte first: 300 becomes the bytes 44 and 1.
std::string word(std::size_t value) {
    return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
}

// Fills the payload up with zeros. A payload of more than 126 bytes would be cut without notice.
std::string block(std::string payload, std::size_t link) {
    payload.resize(PAYLOAD, '\0');
    return payload + word(link);
}

// Pads the text so that the type letter and number stand at the fixed offset by which lines are
// told apart.
std::string line(const std::string& text, const std::string& type_and_number) {
    return sys_pad(text, DB_LINE_TYPE_OFFSET) + type_and_number;
}

class DatabaseTest : public testing::Test {
protected:
    static Database open() { return db_open({"CLIENT"}).value(); }

    // Uses its own Database, so that the answer does not depend on the record db stands on, and db
    // does not move.
    static std::string text_of(const std::string& key) {
        Database reader = open();
        return reader.db_find_exact(key) ? reader.db_read() : "(missing)";
    }

    static std::vector<std::string> all_keys() {
        std::vector<std::string> keys;
        for (Database reader = open(); reader.db_next();) keys.push_back(reader.db_key());
        return keys;
    }

    std::string both_files() const { return office.read(INDEX) + "|" + office.read(DATA); }

    // Overwrites bytes in place. The file keeps its length as long as the patch lies within it.
    void patch(const std::string& file, std::size_t offset, const std::string& bytes) const {
        office.write(file, office.read(file).replace(offset, bytes.size(), bytes));
    }

    ScratchOffice office;
    // Comes after office, because the pair is created in the folder that office sets up. The
    // blanks after the name are not part of the file names.
    Database db = db_open_or_create({"CLIENT  "}, "Clients");
};

TEST_F(DatabaseTest, ANewPairIsAnEmptyDirectoryAndAHeader) {
    const std::string date = db.db_created() + '\0';
    // An empty directory is all zeros. The next free blocks are 13 in the index and 1 in the data
    // file.
    EXPECT_EQ(office.read(INDEX), std::string(1408 + 36, '\0') + date + date + "Clients" +
                                      std::string(63, '\0') + word(13) + word(1));
    EXPECT_TRUE(office.has(DATA) && office.has("DB.LOK"));
    EXPECT_FALSE(db_create({"client"}, "Other"));
    EXPECT_EQ(open().db_header_text(), "Clients");
    EXPECT_FALSE(db_open({"CLIENT", ".DB1", ".PB2"}));
}

TEST_F(DatabaseTest, ClosingStampsTheDate) {
    // There is no 31 February, so the date can be parsed afterwards only if closing wrote a new
    // one.
    patch(INDEX, UPDATED_DATE, "31/02/94");
    open().db_close();
    EXPECT_TRUE(parse_date(open().db_updated()));
}

TEST_F(DatabaseTest, RecordsAndEntriesAreStoredByteForByte) {
    // A run of blanks is stored as \xfb and three digits, and \xfc ends the text. The 100 blanks
    // up to the line type become "\xfb100".
    db.db_store("SMYTH", line(std::string(24, 'N'), "A1"));
    // Exactly one full block, so the end mark needs a second block for itself.
    db.db_store("SM", std::string(126, 'x'));
    // Four blanks are kept as they are, while 2003 are split into runs of 999, 999 and 5, as a
    // count has three digits.
    db.db_store("s9a", "a    b" + std::string(2003, ' '));
    ASSERT_TRUE(db.db_find("SMY") && db.db_delete());

    const std::string index = office.read(INDEX);
    EXPECT_EQ(index.substr(2 * 477, 8), word(14) + word(0) + word(0) + word(13));
    // An entry is a length, the key and a record number, and the length counts the key and the
    // number: 3 + 2 = 5 for "SM ". Deleting SMYTH overwrote its third letter with \xff and left
    // its text in the data file.
    EXPECT_EQ(index.substr(FREE_COUNTERS),
              word(15) + word(5) +
                  block(word(5) + "SM " + word(2) + word(7) + "SM\xffTH" + word(1), 0) +
                  block(word(5) + "s9a" + word(4), 0));
    EXPECT_EQ(office.read(DATA),
              block(std::string(24, 'N') + "\xfb" + "100A1\xfc", LAST) +
                  block(std::string(126, 'x'), 3) + block("\xfc", LAST) +
                  block("a    b\xfb"s + "999\xfb" + "999\xfb" + "005\xfc", LAST));
}

TEST_F(DatabaseTest, ALongerTextGoesOnAtTheEndAndAShorterOneStopsEarly) {
    const std::string full(PAYLOAD, 'x');
    db.db_store("AAA", full);
    db.db_store("BBB", "b");
    db.db_store("AAA", full + full + full + full);
    // Four full payloads and an end mark need five blocks. Blocks 1 and 2 are used again, block 3
    // belongs to BBB, so block 2 links on to the new blocks 4 to 6.
    EXPECT_EQ(office.read(DATA), block(full, 2) + block(full, 4) + block("b\xfc", LAST) +
                                     block(full, 0) + block(full, 0) + block("\xfc", LAST));
    db.db_write("a");
    EXPECT_EQ(office.read(DATA).substr(0, BLOCK), block("a\xfc", LAST));
}

TEST_F(DatabaseTest, AnEntryMayStraddleBlocksOrLoseAZeroAtTheChainsEnd) {
    const std::string first = "AAA" + std::string(55, '1');
    const std::string second = "AAB" + std::string(55, '2');
    for (const std::string& key : {first, second, "AAC"s}) db.db_store(key, key);
    // The key has 58 characters, so its length word is 60 and the entry takes 62 bytes. Two of
    // these leave 2 bytes in the block, just enough for the length of the third entry, whose key
    // and number go into block 14.
    const std::string first_entry = word(60) + first + word(1);
    EXPECT_EQ(
        office.read(INDEX).substr(FIRST_CHAIN),
        block(first_entry + word(60) + second + word(2) + word(5), 14) + block("AAC" + word(3), 0));

    // The longer key fills the block to its last byte, and the high byte of record number 2 has no
    // room. At the end of a chain the lost byte has to be read as zero.
    patch(INDEX, FIRST_CHAIN, block(first_entry + word(63) + second + "222\x02", 0));
    EXPECT_EQ(text_of(second + "222"), second);
}

TEST_F(DatabaseTest, FindingByPrefixNeverLetsOneRecordStandForAnother) {
    ASSERT_TRUE(db.db_insert("SMITHSON", "son"));
    // Refused because SMITHSON already answers to the prefix SMITH. After the refusal db stands on
    // no record it may write to, hence the failure below.
    EXPECT_FALSE(db.db_insert("SMITH", "refused"));
    EXPECT_FALSE(db.db_find_exact("SMITH"));
    EXPECT_THROW(db.db_write("refused"), Failure);

    db.db_store("SMITH", "father");
    ASSERT_TRUE(db.db_find("SMI"));
    EXPECT_EQ(db.db_key(), "SMITH");

    Database other_station = open();
    ASSERT_TRUE(other_station.db_find("SMITH") && other_station.db_delete());
    EXPECT_EQ(other_station.db_key(), "SMITHSON");
    // The record db stood on was deleted by another station. Writing must fail here and not fall
    // on SMITHSON, the next one.
    EXPECT_THROW(db.db_write("too late"), Failure);
    EXPECT_FALSE(db.db_delete());
    EXPECT_EQ(text_of("SMITHSON"), "son");
    EXPECT_THAT([&] { db.db_store("", "no key"); },
                ThrowsMessage<FatalFailure>(HasSubstr("WARNING")));
}

TEST_F(DatabaseTest, TheWalkGoesByBucketAndStaysOnTheLastRecord) {
    for (const char* key : {"O'NEIL", "OWEN", "1ST", "BAKER", "adams", "CLARK"})
        db.db_store(key, key);
    // The order is that of the directory's buckets, not of the character set: 1ST comes after
    // BAKER, and O'NEIL after OWEN.
    EXPECT_THAT(all_keys(), ElementsAre("adams", "BAKER", "1ST", "CLARK", "OWEN", "O'NEIL"));

    EXPECT_FALSE(db.db_find("OWL"));
    // A search that finds nothing leaves the position where OWL would have been, so the next
    // record is O'NEIL.
    EXPECT_TRUE(db.db_next());
    EXPECT_FALSE(db.db_next());
    EXPECT_EQ(db.db_read(), "O'NEIL");
}

TEST_F(DatabaseTest, LinesOfOneTypeAreReadAndReplacedTogether) {
    const std::string notes = line("note", "N1");
    db.db_store("SMITH", line("old", "A1") + line("old", "M1") + notes + line("old", "M2"));
    EXPECT_EQ(db.db_get_lines('M'), line("old", "M1") + line("old", "M2"));
    EXPECT_EQ(db.db_get_lines('X'), "");

    db.db_put_lines('M', line("car", "M1"));
    db.db_put_lines('A', line("street", "A1") + line("town", "A2"));
    // Both old M lines are gone, including the one before the note, and the new one stands after
    // it. The new A lines come before the note.
    EXPECT_EQ(db.db_read(), line("street", "A1") + line("town", "A2") + notes + line("car", "M1"));

    // The end mark, the run mark and a zero byte would be misread as part of the format, so they
    // are stored as blanks.
    db.db_write("a\xfc\xfb\0z"s);
    EXPECT_EQ(db.db_read(), "a   z");
}

TEST_F(DatabaseTest, TwoUsersAgreeWithAMapUnderRandomOperations) {
    // A fixed seed gives the same steps in every run, so a failure can be repeated.
    std::mt19937 random(1994);
    const auto random_text = [&](std::size_t length, std::string_view letters, std::size_t repeat) {
        std::string text;
        while (text.size() < length) {
            text.append(1 + random() % repeat, letters[random() % letters.size()]);
        }
        return text;
    };
    std::map<std::string, std::string> model;
    std::array users{open(), open()};

    for (int step = 0; step < 3000; ++step) {
        Database& user = users[random() % users.size()];
        // Keys of 3 to 7 letters from just A and B collide and share prefixes often. The texts
        // repeat a letter up to 9 times, which produces blank runs on both sides of the limit for
        // shortening them.
        const std::string key = random_text(3 + random() % 5, "AB", 1);
        if (random() % 4 == 0) {
            user.db_store(key, model[key] = random_text(random() % 700, "xy ", 9));
            continue;
        }
        // The first key not below the one sought is what a prefix search must find. With these
        // letters the map's order is also the order of the walk.
        auto expected = model.lower_bound(key);
        const bool found = expected != model.end() && expected->first.starts_with(key);
        ASSERT_EQ(user.db_find(key), found) << key;
        if (found && random() % 4 == 0) {
            ASSERT_TRUE(user.db_delete());
            // After a delete the database stands on the following record, which is also what erase
            // returns.
            expected = model.erase(expected);
        } else if (!found) {
            ASSERT_EQ(user.db_next(), expected != model.end());
        }
        if (expected == model.end()) continue;
        ASSERT_EQ(user.db_key(), expected->first);
        ASSERT_EQ(user.db_read(), expected->second);
    }
    EXPECT_EQ(all_keys().size(), model.size());
}

TEST_F(DatabaseTest, AChangeThatFailsAtAnyOfItsWritesChangesNothing) {
    const std::string long_key = "SMYTH" + std::string(70, 'Y');
    db.db_store(long_key, "first");
    // Three kinds of change: an entry placed before a neighbour, where two entries of 79 bytes
    // overflow a block of 126; a first entry in another bucket; and a longer text for an existing
    // record.
    const std::string changes[] = {"SMITH" + std::string(70, 'I'), "JONES", long_key};
    for (const std::string& key : changes) {
        const std::string before = both_files();
        // Lets one more write through each time, so that the fault strikes at every write in turn
        // until the change gets by without meeting it.
        for (int writes_allowed = 0;; ++writes_allowed) {
            const platform::WriteFault full_disk("CLIENT", writes_allowed);
            try {
                db.db_store(key, std::string(300, 'x'));
                // Reached when the store reports success, which it must not do if a write failed.
                ASSERT_FALSE(full_disk.has_struck());
                break;
            } catch (const Failure& failure) {
                ASSERT_THAT(failure.what(), HasSubstr("CLIENT.DB"));
                // A failed change must leave both files as they were and no journal behind.
                ASSERT_EQ(both_files(), before);
                ASSERT_FALSE(office.has("CLIENT.DBJ"));
            }
        }
        EXPECT_EQ(text_of(key), std::string(300, 'x'));
    }
}

TEST_F(DatabaseTest, AWritePastTheLastBlockIsRefused) {
    // Block 65534 is the highest that can be used, since 65535 is the end mark. "LAST" takes it,
    // and any text that needs another block must be refused.
    patch(INDEX, FREE_COUNTERS, word(13) + word(65534));
    std::filesystem::resize_file(DATA, 65533 * BLOCK);
    db.db_store("LAST", "fits");

    const std::string before = both_files();
    EXPECT_THROW(db.db_write(std::string(200, 'x')), Failure);
    EXPECT_THROW(db.db_store("MORE", "x"), Failure);
    EXPECT_TRUE(both_files() == before);
    EXPECT_EQ(text_of("LAST"), "fits");
}

TEST_F(DatabaseTest, DamageIsReportedAndNeverWrittenOver) {
    db.db_store("AAA", std::string(200, 'x'));
    db.db_store("BBB", "neighbour");
    const std::string index = office.read(INDEX);
    const std::string data = office.read(DATA);
    // The text of AAA fills data blocks 1 and 2, and BBB has block 3. The link of 0 written into
    // block 2 therefore leads into BBB, and the bucket value 2 points at a directory block, where
    // no entries can be.
    const std::map<std::string, std::function<void()>> damages{
        {"index loop", [&] { patch(INDEX, FIRST_CHAIN + PAYLOAD, word(13)); }},
        {"index link past the end", [&] { patch(INDEX, FIRST_CHAIN + PAYLOAD, word(99)); }},
        {"bucket in the directory", [&] { patch(INDEX, 0, word(2)); }},
        {"entry too long", [&] { patch(INDEX, FIRST_CHAIN, word(500)); }},
        {"index cut in a chain", [&] { office.write(INDEX, index.substr(0, FIRST_CHAIN + 9)); }},
        {"index cut in the header", [&] { office.write(INDEX, index.substr(0, 1500)); }},
        {"data loop", [&] { patch(DATA, PAYLOAD, word(1)); }},
        {"data link past the end", [&] { patch(DATA, PAYLOAD, word(99)); }},
        {"data link into a neighbour", [&] { patch(DATA, BLOCK + PAYLOAD, word(0)); }},
        {"data cut", [&] { office.write(DATA, data.substr(0, 200)); }}};

    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Starts again from the undamaged pair, so that a case does not inherit the damage of the
        // one before.
        office.write(INDEX, index);
        office.write(DATA, data);
        damage();
        const std::string before = both_files();
        const auto reported = ThrowsMessage<Failure>(HasSubstr("Damaged database file CLIENT"));
        EXPECT_THAT([] { text_of("AAA"); }, reported);
        EXPECT_THAT([] { open().db_store("AAA", std::string(400, 'y')); }, reported);
        EXPECT_EQ(both_files(), before);
    }
}

TEST_F(DatabaseTest, APairPutInAnothersPlaceIsReadAfresh) {
    // The same size, free blocks and marks, so that only the files themselves tell them apart.
    db.db_store("SMITH", "Smith's");
    // Reads the old pair once, so that anything remembered from it would show up in the answers
    // below.
    ASSERT_EQ(text_of("SMITH"), "Smith's");
    std::filesystem::remove(INDEX);
    std::filesystem::remove(DATA);
    db_open_or_create({"CLIENT"}, "Clients").db_store("SMITS", "Smits's");

    EXPECT_EQ(text_of("SMITH"), "(missing)");
    EXPECT_EQ(text_of("SMITS"), "Smits's");
}

TEST_F(DatabaseTest, OpeningWaitsForAStationThatIsWritingANewPair) {
    const std::string whole = office.read(INDEX);
    // An index of 100 bytes looks like a pair whose creation has not finished.
    office.write(INDEX, whole.substr(0, 100));
    const Word started;
    const pid_t creator = start_station([&] {
        const DbLock lock = db_lock_global();
        started.give();
        usleep(200'000);
        office.write(INDEX, whole);
    });
    // Opening must not begin before the other process holds the lock, or it could meet the short
    // file with nobody to wait for.
    ASSERT_TRUE(started.comes_within(std::chrono::seconds(30)));

    EXPECT_EQ(open().db_header_text(), "Clients");
    EXPECT_EQ(status_of(creator), 0);
}

// Its files read-only, or only its folder, which cannot take a change's journal.
TEST_F(DatabaseTest, AReadOnlyOfficeCanStillBeRead) {
    db.db_store("SMITH", "text");
    patch(INDEX, UPDATED_DATE, "31/02/94");
    namespace fs = std::filesystem;
    // The lock file cannot be created in a read-only folder, so this also covers opening without
    // one.
    fs::remove("DB.LOK");
    for (const fs::perms files : {fs::perms{0555}, fs::perms{0666}}) {
        for (const char* name : {INDEX, DATA}) fs::permissions(name, files);
        fs::permissions(".", fs::perms{0555});
        const pid_t station = start_station([] {
            constexpr uid_t NOBODY = 65534;
            // Permissions do not hold root back, so the process gives up its rights first. If it
            // cannot, it ends with 0 and the case counts as passed.
            if (geteuid() == 0 && setuid(NOBODY) != 0) _exit(0);
            if (text_of("SMITH") != "text") _exit(2);
            open().db_close();
            try {
                open().db_store("SMITH", "changed");
                _exit(3);
            } catch (const Failure&) {
            }
        });
        EXPECT_EQ(status_of(station), 0) << "files " << static_cast<int>(files);
        // The folder must be writable again before the files in it can be cleared away.
        fs::permissions(".", fs::perms::owner_all);
    }
}

TEST_F(DatabaseTest, StationsWritingAtOnceLoseNothing) {
    constexpr int STATIONS = 6;
    constexpr int ROUNDS = 60;
    db.db_store("TOTAL", "0");
    const auto work = [](int station) {
        Database own = open();
        for (int round = 0; round < ROUNDS; ++round) {
            own.db_store(format_text("SMITH%03d%d", round, station), std::string(round * 5, 'x'));

            // Reading the total, adding one and storing it must happen under one lock, or two
            // stations could start from the same number. The calls made inside take the lock again
            // in the same process and must not wait for themselves.
            const DbLock lock = own.db_begin();
            own.db_store("TOTAL", std::to_string(to_int(text_of("TOTAL")) + 1));
        }
        for (int round = 0; round < ROUNDS; ++round) {
            // The same lock also guards a plain file, where each round reads the text and replaces
            // it with one letter more.
            const DbLock lock = db_lock_global();
            platform::replace_file("COUNT", platform::read_file("COUNT").value_or("") + "x");
        }
    };
    std::vector<pid_t> stations;
    for (int i = 0; i < STATIONS; ++i) stations.push_back(start_station([&] { work(i); }));
    for (const pid_t station : stations) EXPECT_EQ(status_of(station), 0);

    EXPECT_EQ(to_int(text_of("TOTAL")), STATIONS * ROUNDS);
    EXPECT_EQ(office.read("COUNT").size(), STATIONS * ROUNDS);
    // Six stations with 60 rounds make 360 records, and TOTAL is one more.
    EXPECT_EQ(all_keys().size(), STATIONS * ROUNDS + 1);
    // Round 59 of station 3, which stored 59 * 5 = 295 letters.
    EXPECT_EQ(text_of("SMITH0593"), std::string(295, 'x'));
}

TEST_F(DatabaseTest, ATerminateWaitsForTheChangesUnderOneLock) {
    const int status = status_of(start_station([&] {
        std::signal(SIGTERM, SIG_DFL);
        const DbLock lock = db.db_begin();
        db.db_store("FIRST", "1");
        // The signal is held back while the lock is, so SECOND is still stored. The process then
        // dies of the signal when the lock is released.
        std::raise(SIGTERM);
        db.db_store("SECOND", "2");
    }));
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_THAT(all_keys(), ElementsAre("FIRST", "SECOND"));
}

TEST(DatabaseFields, EndAtATabLineFeedOrFormFeed) {
    // Each call takes one field off the front of rest. Two separators in a row give an empty
    // field, and so does a call when nothing is left.
    std::string_view rest = "SMITH\t\nJ\f001";
    for (const char* field : {"SMITH", "", "J", "001", ""}) EXPECT_EQ(db_copy_field(rest), field);
}

}  // namespace
