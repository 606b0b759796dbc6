// The benchmarks. Each prints its own lines, and expects a scratch office as the current directory.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

void bench_rating();
void bench_engine_run();
void bench_client_search();
void bench_renewal_listing();

// How often this program has asked for heap memory so far.
std::size_t heap_allocations();

// Times a piece of work over and over. The median ignores what else the machine was doing.
class Stopwatch {
public:
    void time(auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps_.emplace_back(std::chrono::steady_clock::now() - start);
    }

    double median_microseconds() {
        std::ranges::sort(laps_);
        return laps_[laps_.size() / 2].count();
    }

private:
    std::vector<std::chrono::duration<double, std::micro>> laps_;
};
