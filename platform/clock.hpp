// The office's date and time, as the C library tells them, and the passing of time.
#pragma once

#include <chrono>

namespace platform {

struct LocalTime {
    int year;   // 2026
    int month;  // 1 to 12
    int day;    // 1 to 31
    int hour;
    int minute;
    int second;
};

LocalTime local_time();

// Counted from the start of this program, whatever is done to the time of day meanwhile.
std::chrono::milliseconds running_time();

void sleep_for(std::chrono::milliseconds duration);

}  // namespace platform
