// A busy machine in miniature, for what timing must not change: while it lives, this process and
// each process that it starts share one core with a few processes that never rest, so that every
// program of the suite waits its turn at each step.
#pragma once

#include <sched.h>
#include <sys/types.h>

#include <vector>

class BusyCore {
public:
    explicit BusyCore(int busy_processes = 3);
    ~BusyCore();
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;

private:
    cpu_set_t previous_cores_;
    std::vector<pid_t> busy_;
};
