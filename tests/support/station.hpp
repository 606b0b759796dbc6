// Another station, in a process of its own, for tests of stations at work at once and of what a
// station that dies leaves behind.
#pragma once

#include <sys/types.h>

#include <functional>

// Runs the work in another process, at once. Its status is 0 when the work ends with no failure
// and no failed expectation.
pid_t start_station(const std::function<void()>& work);

// Waits for the station to end: its status, as waitpid gives it.
int status_of(pid_t station);

// Runs the work in another station, which a fault in it may kill as if it were switched off. True
// when it was; otherwise the station must have ended with no failure and no failed expectation.
bool killed_in_another_station(const std::function<void()>& work);
