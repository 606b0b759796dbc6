// A disk that fails at each moment of a change, for tests that the change is then made exactly
// when no failure is reported.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/files.hpp"

// A full disk at each write, then a failing sync at each sync, of the files whose names hold
// `name_part`, each on a fresh start, until the fault strikes no more. The change is made under
// the fault; a Failure from it must come exactly when the fault struck. `check` is told whether
// it failed.
void at_each_disk_fault(const std::string& name_part, const std::function<void()>& start_again,
                        const std::function<void()>& make_change,
                        const std::function<void(bool failed)>& check);

// While it lives, the disk fails as a change is made and again as it is undone, so that whether the
// change is made is in doubt: the sync of the mark that makes it fails, the `mark_sync`th of the
// files whose names hold `name_part`, and so does the opening written back over the mark, by the
// sync after that or else, given `opening_write`, by that write.
class FailingMark {
public:
    FailingMark(const std::string& name_part, int mark_sync,
                std::optional<int> opening_write = std::nullopt);

    bool opening_struck() const { return opening_.has_struck(); }

private:
    platform::WriteFault mark_;
    platform::WriteFault opening_;
};
