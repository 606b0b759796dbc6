/*
 * Gives the local date and time from the C library, and measures running time on the steady clock.
 */
#include "platform/clock.hpp"

#include <ctime>
#include <thread>

namespace platform {
namespace {

// Taken while the program's static objects are set up.
const std::chrono::steady_clock::time_point program_start = std::chrono::steady_clock::now();

}  // namespace

LocalTime local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // The C library counts years from 1900 and months from 0, so 126 and 0 become 2026 and 1.
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec};
}

std::chrono::milliseconds running_time() {
    const auto elapsed = std::chrono::steady_clock::now() - program_start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
}

void sleep_for(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace platform
