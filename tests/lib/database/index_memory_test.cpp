// What a program remembers of an index: under one lock, all that the holder read and wrote; across
// locks, nothing that the file does not bear out.
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "lib/database/database.hpp"
#include "lib/database/locked_pair.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/support/disk_faults.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::size_t reads_of(const DbLock& lock) {
    return lock.pair().index().reads() + lock.pair().data().reads();
}

std::vector<std::string> all_keys(Database& database) {
    std::vector<std::string> keys;
    for (database.db_find(""); database.db_next();) keys.push_back(database.db_key());
    return keys;
}

void in_another_station(const std::function<void(Database&)>& work) {
    ASSERT_EQ(status_of(start_station([&] {
                  Database own = db_open({"CLIENT"}).value();
                  work(own);
              })),
              0);
}

void deleted_in_another_station(const char* key) {
    in_another_station([=](Database& own) {
        if (!own.db_find_exact(key) || !own.db_delete()) _exit(1);
    });
}

class IndexMemoryTest : public testing::Test {
protected:
    // As a shared folder keeps them: the index file's times then show none of the changes that a
    // test makes, and the memory has only its own checks to go by.
    const platform::CoarseTimes coarse_times;
    ScratchOffice office;
    Database db = db_open_or_create({"CLIENT"}, "Clients");
};

// In one bucket and in key order, each entry goes at the end of a chain that grows by a block
// every ten stores or so; read again at each store, the chain would cost more reads the longer it
// is.
TEST_F(IndexMemoryTest, UnderOneLockAStoreReadsNoMoreAfterManyOthers) {
    const DbLock lock = db.db_begin();
    const auto reads_storing = [&](int first, int last) {
        const std::size_t before = reads_of(lock);
        for (int key = first; key <= last; ++key) {
            db.db_store(format_text("SMITH%04d", key), "text");
        }
        return reads_of(lock) - before;
    };
    const std::size_t first_hundred = reads_storing(1, 100);
    reads_storing(101, 300);
    EXPECT_EQ(reads_storing(301, 400), first_hundred);
}

// Every operation's writes come from the files as they stand, which the one holder knows as well
// as a reader of them would: the same operations leave the same bytes, with one lock or many.
TEST_F(IndexMemoryTest, UnderOneLockTheFilesEndAsUnderALockForEachOperation) {
    Database each = db_open_or_create({"EACH"}, "Clients");
    std::mt19937 random(1995);
    const auto random_key = [&] {
        // Two buckets; long keys make entries that straddle the chain's blocks.
        std::string key = random() % 2 == 0 ? "SM" : "SN";
        const std::size_t length = random() % 3 == 0 ? 40 + random() % 30 : 1 + random() % 4;
        while (key.size() < length + 2) key += "ABC"[random() % 3];
        return key;
    };

    for (int hold = 0; hold < 3; ++hold) {
        const DbLock lock = db.db_begin();
        for (int step = 0; step < 400; ++step) {
            const std::string key = random_key();
            switch (random() % 4) {
                case 0:
                case 1: {
                    const std::string text(random() % 400, 'x');
                    db.db_store(key, text);
                    each.db_store(key, text);
                    break;
                }
                case 2:
                    ASSERT_EQ(db.db_insert(key, "new"), each.db_insert(key, "new")) << key;
                    break;
                case 3:
                    ASSERT_EQ(db.db_find(key) && db.db_delete(),
                              each.db_find(key) && each.db_delete())
                        << key;
                    break;
            }
            ASSERT_EQ(db.db_key(), each.db_key());
        }
        ASSERT_EQ(all_keys(db), all_keys(each));
    }
    for (const char* extension : {".DB1", ".DB2"}) {
        EXPECT_TRUE(office.read("CLIENT"s + extension) == office.read("EACH"s + extension))
            << extension;
    }
}

// A holder that read its own deletion back, and then saw its change undone, must find the record
// again, although the index file may show no other sign of it: the same size and free blocks, and
// times that need not have moved.
TEST_F(IndexMemoryTest, WhatAnUndoneChangeWroteIsNotRemembered) {
    const auto delete_smith = [&] {
        ASSERT_TRUE(db.db_find_exact("SMITH") && db.db_delete());
        ASSERT_THAT(all_keys(db), ElementsAre("SMYTH"));
    };
    for (const char* key : {"SMITH", "SMYTH"}) db.db_store(key, key);

    // Undone as the lock goes because of a failure.
    EXPECT_THROW(
        {
            const DbLock lock = db.db_begin();
            delete_smith();
            throw Failure("Stopped by", "the test");
        },
        Failure);
    EXPECT_THAT(all_keys(db), ElementsAre("SMITH", "SMYTH"));

    // Undone under the lock by a later write that fails, which the holder catches: a record's,
    // which leaves the index alone.
    std::vector<std::string> keys_under_the_lock;
    try {
        const DbLock lock = db.db_begin();
        delete_smith();
        {
            const platform::WriteFault full_disk("CLIENT");
            EXPECT_THROW(db.db_store("SMYTH", "longer"), Failure);
        }
        keys_under_the_lock = all_keys(db);
    } catch (const Failure&) {
        // The lock's end tells of the failure again.
    }
    EXPECT_THAT(keys_under_the_lock, ElementsAre("SMITH", "SMYTH"));
}

// A store that fails, at any write or as its change is made, leaves its key in neither the file nor
// the memory. SMITH goes in front of SMITHS, so that where a SMITH left in the memory would have
// its mark, the file holds the "I" of SMITHS: a look at the mark alone would take it as stored.
TEST_F(IndexMemoryTest, TheKeyOfAStoreThatFailedIsNotRemembered) {
    db.db_store("SMITHS", "Smiths's");
    std::optional<bool> found_under_the_lock;
    at_each_disk_fault(
        "CLIENT",
        [&] {
            found_under_the_lock.reset();
            if (db.db_find_exact("SMITH")) {
                ASSERT_TRUE(db.db_delete());
            }
        },
        [&] {
            const DbLock lock = db.db_begin();
            ASSERT_TRUE(db.db_find("SMITH"));
            try {
                db.db_store("SMITH", "Smith's");
            } catch (const Failure&) {
                found_under_the_lock = db.db_find_exact("SMITH");
                throw;
            }
        },
        [&](bool failed) {
            EXPECT_NE(found_under_the_lock, true);
            EXPECT_EQ(db.db_find_exact("SMITH"), !failed);
            EXPECT_EQ(all_keys(db).size(), failed ? 1 : 2);
        });
}

// Neither leaves a sign in the size of the index file: SMIRK's entry fits in the block that the
// chain has, and a deletion writes one byte over another.
TEST_F(IndexMemoryTest, AnotherStationsAdditionAndDeletionAreSeen) {
    for (const char* key : {"SMITH", "SMYTH"}) db.db_store(key, key);
    ASSERT_THAT(all_keys(db), ElementsAre("SMITH", "SMYTH"));

    in_another_station([](Database& own) { own.db_store("SMIRK", "SMIRK"); });
    EXPECT_TRUE(db.db_find("SMI"));
    EXPECT_EQ(db.db_key(), "SMIRK");

    deleted_in_another_station("SMITH");
    EXPECT_FALSE(db.db_find_exact("SMITH"));
    EXPECT_THAT(all_keys(db), ElementsAre("SMIRK", "SMYTH"));
}

// A key that sorts after every entry of its chain meets no entry on its way that the memory would
// check against the file: the chain that takes it in must still be the file's, or its blocks,
// written from before the deletion, would bring SMITH back.
TEST_F(IndexMemoryTest, AStoreAfterAnotherStationsDeletionKeepsItDeleted) {
    for (const char* key : {"SMITH", "SMYTH"}) db.db_store(key, key);
    ASSERT_THAT(all_keys(db), ElementsAre("SMITH", "SMYTH"));

    deleted_in_another_station("SMITH");
    db.db_store("SMZ", "SMZ");
    EXPECT_THAT(all_keys(db), ElementsAre("SMYTH", "SMZ"));
}

}  // namespace
