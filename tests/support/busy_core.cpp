#include "tests/support/busy_core.hpp"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Should the test itself be killed before it ends them.
constexpr unsigned LONGEST_SECONDS = 600;

[[noreturn]] void keep_busy() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(LONGEST_SECONDS);
    volatile unsigned count = 0;
    while (true) count = count + 1;
}

}  // namespace

// The core that this process is on now, rather than a fixed one, so that tests run at once crowd
// different ones.
BusyCore::BusyCore(int busy_processes) {
    sched_getaffinity(0, sizeof previous_cores_, &previous_cores_);
    cpu_set_t one{};
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);

    for (int process = 0; process < busy_processes; ++process) {
        const pid_t child = fork();
        if (child == 0) keep_busy();
        if (child > 0) busy_.push_back(child);
    }
}

BusyCore::~BusyCore() {
    for (const pid_t child : busy_) kill(child, SIGKILL);
    for (const pid_t child : busy_) waitpid(child, nullptr, 0);
    sched_setaffinity(0, sizeof previous_cores_, &previous_cores_);
}
