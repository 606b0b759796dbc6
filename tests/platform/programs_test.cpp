#include "platform/programs.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "tests/support/scratch_office.hpp"

namespace {

namespace fs = std::filesystem;

// A program of the suite ignores the file-size limit; one that is not ours, started either way,
// is ended by it as it would be anywhere else.
TEST(Programs, AnotherProgramMeetsTheFileSizeLimitAsUsual) {
    const ScratchOffice office;
    office.write("FILLER", "#!/bin/sh\nulimit -f 1\nexec head -c 4096 /dev/zero >BIG\n");
    fs::permissions("FILLER", fs::perms::owner_all);
    platform::begin_suite_program();

    EXPECT_EQ(platform::run_and_wait("FILLER"), std::optional(128 + SIGXFSZ));

    const pid_t child = fork();
    if (child == 0) {
        platform::replace_program("FILLER", {});
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

}  // namespace
