// An office whose client pair has a chain of long keys over several blocks, the changes that the
// journal tests make to it, and a station that dies making one.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lib/database/database.hpp"
#include "platform/files.hpp"
#include "tests/support/scratch_office.hpp"

using Records = std::map<std::string, std::string>;

inline constexpr char INDEX[] = "CLIENT.DB1";
inline constexpr char DATA[] = "CLIENT.DB2";
inline constexpr char JOURNAL[] = "CLIENT.DBJ";

Database open_clients();
Records all_records();

// Long keys, so that the chain of SM keys spans several blocks and an insert shifts them all.
std::string smith(char letter);

struct Change {
    std::string name;
    std::function<void(Database&)> make;
    std::function<void(Records&)> expected;
};

// An insert that shifts a chain, an insert in a bucket of its own, a rewrite that grows, one that
// does not, a delete, three stores in three buckets under one lock, a delete and a store under
// one lock.
std::vector<Change> changes();

// Runs the change in another station that dies at the given write. True when it died.
bool dies_making(const Change& change, int writes_allowed, platform::WriteFault::Kind death,
                 platform::WriteFault::Tear tear = platform::WriteFault::HALF_WAY);

class JournalTest : public testing::Test {
protected:
    JournalTest();

    // The pair as the test began, with no journal beside it.
    void start_again() const;

    // The number of the change's last write, the one that marks it made, counted by stations that
    // die after each write in turn; the pair is then as the test began.
    int last_write_of(const Change& change) const;

    // A second station writes, and then finds every record whole: the dead station's change is
    // all there or not there at all.
    void expect_whole(const Change& change) const;

    ScratchOffice office;
    Records before;
    std::string index;
    std::string data;
};
