#include "tests/support/disk_faults.hpp"

#include <gtest/gtest.h>

#include "platform/failure.hpp"
#include "platform/files.hpp"

void at_each_disk_fault(const std::string& name_part, const std::function<void()>& start_again,
                        const std::function<void()>& make_change,
                        const std::function<void(bool failed)>& check) {
    for (const auto fault : {platform::WriteFault::FULL_DISK, platform::WriteFault::FAILED_SYNC}) {
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE("with a fault of kind " + std::to_string(fault) + " at write or sync " +
                         std::to_string(writes));
            start_again();
            bool failed = false;
            bool struck = false;
            {
                const platform::WriteFault failing(name_part, writes, fault);
                try {
                    make_change();
                } catch (const Failure&) {
                    failed = true;
                }
                struck = failing.has_struck();
            }
            EXPECT_EQ(failed, struck);
            check(failed);
            if (!struck || testing::Test::HasFailure()) break;
        }
    }
}

std::string WriteDeath::name() const {
    if (kind == platform::WriteFault::DEATH_AFTER) return "dying after a write";
    const auto bytes = [](std::ptrdiff_t count) {
        return std::to_string(count) + (count == 1 ? " byte" : " bytes");
    };
    if (tear.share == 0) return "torn after " + bytes(tear.bytes);
    if (tear.share == 1) return "torn " + bytes(-tear.bytes) + " short";
    return "torn at " + std::to_string(static_cast<int>(tear.share * 100)) + " %" +
           (tear.bytes == 0 ? "" : " and " + bytes(tear.bytes));
}

const std::vector<WriteDeath>& write_tears() {
    using platform::WriteFault;
    static const std::vector<WriteDeath> tears = {
        {WriteFault::DEATH_TORN, {.bytes = 1}},
        {WriteFault::DEATH_TORN, {.bytes = 7}},
        {WriteFault::DEATH_TORN, {.bytes = 63}},
        {WriteFault::DEATH_TORN, {.bytes = 65}},
        {WriteFault::DEATH_TORN, {.share = 0.5}},
        {WriteFault::DEATH_TORN, {.share = 1, .bytes = -1}},
    };
    return tears;
}

const std::vector<WriteDeath>& write_deaths() {
    static const std::vector<WriteDeath> deaths = [] {
        std::vector<WriteDeath> all = write_tears();
        all.push_back({platform::WriteFault::DEATH_AFTER, {}});
        return all;
    }();
    return deaths;
}

// Patterns that matter: the second and every other write kept leaves a hole where a write beyond
// the end is kept and one before it lost; the second and every other unit kept leaves, where a
// file grew, a unit beyond its old end lost and a later one kept, with zeros there; the last
// sector lost leaves zeros at a grown file's end; and at random, any subset, and units and lengths
// as at moments between the sync and the last write.
const std::vector<platform::PowerCut::Survivor>& power_cut_survivors() {
    using platform::PowerCut;
    using enum PowerCut::Bytes;
    using enum PowerCut::Pattern;
    constexpr bool AS_MADE = true;
    constexpr bool AS_SYNCED = false;
    static const std::vector<PowerCut::Survivor> survivors = {
        PowerCut::NOTHING_UNSYNCED,
        PowerCut::NAMES_NOT_BYTES,
        PowerCut::BYTES_NOT_NAMES,
        {WHOLE_WRITES, AS_MADE, SECOND_AND_EVERY_OTHER},
        {WHOLE_WRITES, AS_SYNCED, RANDOM, 1},
        {PAGES, AS_SYNCED, SECOND_AND_EVERY_OTHER},
        {SECTORS, AS_MADE, ALL_BUT_LAST},
        {SECTORS, AS_SYNCED, SECOND_AND_EVERY_OTHER},
        {SECTORS, AS_MADE, RANDOM, 2},
    };
    return survivors;
}

FailingMark::FailingMark(const std::string& name_part, int mark_sync,
                         std::optional<int> opening_write)
    : mark_(name_part, mark_sync, platform::WriteFault::FAILED_SYNC),
      opening_(opening_write ? platform::WriteFault(name_part, *opening_write)
                             : platform::WriteFault(name_part, mark_sync + 1,
                                                    platform::WriteFault::FAILED_SYNC)) {}
