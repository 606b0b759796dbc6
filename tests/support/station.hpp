// Another station, in a process of its own, for tests of stations at work at once and of what a
// station that dies leaves behind.
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <functional>

// Runs the work in another process, at once. Its status is 0 when the work ends with no failure
// and no failed expectation.
pid_t start_station(const std::function<void()>& work);

// Waits for the station to end: its status, as waitpid gives it.
int status_of(pid_t station);

// Runs the work in another station, which a fault in it may kill as if it were switched off. True
// when it was; otherwise the station must have ended with no failure and no failed expectation.
bool killed_in_another_station(const std::function<void()>& work);

// A word that one station gives another, through a pipe that both have from before the fork.
class Word {
public:
    Word();
    ~Word();
    Word(const Word&) = delete;
    Word& operator=(const Word&) = delete;

    void give() const;

    // False when it has not come within the wait.
    bool comes_within(std::chrono::milliseconds wait) const;

private:
    std::array<int, 2> ends_{};
};
