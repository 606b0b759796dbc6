/*
 * Builds a small CLIENT pair and supplies the changes that journal tests make to it, each paired
 * with its effect on a plain map of records. The constructor keeps the pair's bytes and records
 * once it is filled, and start_again writes those bytes back between trials. A trial runs a change
 * in a station under a write fault, then compares what a fresh reader finds with the map.
 */
#include "tests/lib/database/journal_office.hpp"

#include <filesystem>

#include "tests/support/station.hpp"

Database open_clients() {
    return db_open({"CLIENT"}).value();
}

Records all_records() {
    Records records;
    for (Database reader = open_clients(); reader.db_next();) {
        records[reader.db_key()] = reader.db_read();
    }
    return records;
}

std::string smith(char letter) {
    return "SM" + std::string(40, letter);
}

// Tests pick entries by position, such as changes()[1] or changes()[5], so a new change belongs at
// the end.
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
             // The delete takes the record just found; if the find fails, the assertion leaves
             // this lambda before it.
             ASSERT_TRUE(db.db_find(smith('E')));
             db.db_delete();
         },
         [](Records& records) { records.erase(smith('E')); }},
        {"three stores in three buckets under one lock",
         [=](Database& db) {
             // Held to the end of the lambda, so that the three stores stand or fall together.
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

bool dies_making(const Change& change, int writes_allowed, platform::WriteFault::Kind death,
                 platform::WriteFault::Tear tear) {
    return killed_in_another_station([&] {
        // Set before the pair is opened, so that writes made while opening it count too, such as
        // those that put back an earlier change.
        const platform::WriteFault fault("CLIENT", writes_allowed, death, tear);
        Database db = open_clients();
        change.make(db);
    });
}

JournalTest::JournalTest() {
    Database db = db_open_or_create({"CLIENT"}, "Clients");
    // B is left out, so that storing smith('B') is an insert and not a rewrite.
    for (const char letter : {'A', 'C', 'D', 'E', 'F', 'G'}) {
        db.db_store(smith(letter), std::string(300, letter));
    }
    db.db_store("BROWN", "neighbour");
    before = all_records();
    index = office.read(INDEX);
    data = office.read(DATA);
}

void JournalTest::start_again() const {
    office.write(INDEX, index);
    office.write(DATA, data);
    std::filesystem::remove_all(JOURNAL);
}

int JournalTest::last_write_of(const Change& change) const {
    int last_write = 0;
    // With five writes, the stations allowed 1 to 5 die and the one allowed 6 lives, which gives
    // 5.
    for (start_again(); dies_making(change, last_write + 1, platform::WriteFault::DEATH_AFTER);
         start_again()) {
        ++last_write;
    }
    start_again();
    return last_write;
}

void JournalTest::expect_whole(const Change& change) const {
    // This store alters the pair, so a caller must start again before its next trial.
    open_clients().db_store("ZEBRA", "second station");
    EXPECT_FALSE(office.has(JOURNAL));
    Records unchanged = before;
    Records changed = before;
    change.expected(changed);
    unchanged["ZEBRA"] = changed["ZEBRA"] = "second station";
    const Records found = all_records();
    EXPECT_TRUE(found == unchanged || found == changed);
}
