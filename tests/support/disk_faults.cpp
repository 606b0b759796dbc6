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

FailingMark::FailingMark(const std::string& name_part, int mark_sync,
                         std::optional<int> opening_write)
    : mark_(name_part, mark_sync, platform::WriteFault::FAILED_SYNC),
      opening_(opening_write ? platform::WriteFault(name_part, *opening_write)
                             : platform::WriteFault(name_part, mark_sync + 1,
                                                    platform::WriteFault::FAILED_SYNC)) {}
