/*
 * Forks a copy of the test process to do some work and reports the outcome through its exit
 * status, with a pipe for signals between the two.
 */
#include "tests/support/station.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

pid_t start_station(const std::function<void()>& work) {
    const pid_t station = fork();
    if (station != 0) return station;
    try {
        work();
    } catch (...) {
        _exit(1);
    }
    // Leaves by _exit, so that the copy does not go on to run the remaining tests or the exit
    // handlers it inherited.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

int status_of(pid_t station) {
    int status = -1;
    waitpid(station, &status, 0);
    return status;
}

bool killed_in_another_station(const std::function<void()>& work) {
    const int status = status_of(start_station(work));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the station failed";
    return false;
}

Word::Word() {
    EXPECT_EQ(pipe(ends_.data()), 0);
}

Word::~Word() {
    for (const int end : ends_) close(end);
}

void Word::give() const {
    EXPECT_EQ(write(ends_[1], "!", 1), 1);
}

bool Word::comes_within(std::chrono::milliseconds wait) const {
    pollfd end{.fd = ends_[0], .events = POLLIN, .revents = 0};
    // The byte is not read, so a word once given also satisfies later calls.
    return poll(&end, 1, static_cast<int>(wait.count())) == 1;
}
