// A disk that fails at each moment of a change, a station that dies in any of its writes, and a
// power cut at any of its events: what the sweeps of a change meet, listed here once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.hpp"

// A full disk at each write, then a failing sync at each sync, of the files whose names hold
// `name_part`, each on a fresh start, until the fault strikes no more. The change is made under
// the fault; a Failure from it must come exactly when the fault struck. `check` is told whether
// it failed.
void at_each_disk_fault(const std::string& name_part, const std::function<void()>& start_again,
                        const std::function<void()>& make_change,
                        const std::function<void(bool failed)>& check);

// How a station dies in a write: torn, with some of its bytes made, or just after it.
struct WriteDeath {
    platform::WriteFault::Kind kind;  // DEATH_TORN or DEATH_AFTER
    platform::WriteFault::Tear tear;

    // For a test's trace: "torn after 7 bytes".
    std::string name() const;
};

// Torn after 1, 7, 63 and 65 bytes, half way and one byte short: near either end of a write and
// on either side of 64 bytes, so that every write of two bytes or more is torn inside.
const std::vector<WriteDeath>& write_tears();

// The tears, then a death just after the write.
const std::vector<WriteDeath>& write_deaths();

// What a power cut leaves of a change: nothing unsynced, the names alone or the bytes alone, and
// then a few patterns of the unsynced writes whole, of pages and of sectors, some with the names
// as made and some with the names as synced.
const std::vector<platform::PowerCut::Survivor>& power_cut_survivors();

// While it lives, the disk fails as a change is made and again as it is undone, so that whether the
// change is made is in doubt: the sync of the mark that makes it fails, the one after `mark_sync`
// syncs of the files whose names hold `name_part`, and so does the opening written back over the
// mark, by the sync after that or else, given `opening_write`, by the write after that many
// writes.
class FailingMark {
public:
    FailingMark(const std::string& name_part, int mark_sync,
                std::optional<int> opening_write = std::nullopt);

    bool opening_struck() const { return opening_.has_struck(); }

private:
    platform::WriteFault mark_;
    platform::WriteFault opening_;
};
