// Another station, in a process of its own, for tests of what a station that dies leaves behind.
#pragma once

#include <functional>

// Runs the work in another process, which a fault in it may kill as if it were switched off. True
// when it was; otherwise the station must have ended with no failure and no failed expectation.
bool killed_in_another_station(const std::function<void()>& work);
