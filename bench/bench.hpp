// The benchmarks. Each expects a scratch office as the current directory, tells how it measured on
// the error stream, and gives its figure for the table on the output.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/scratch_office.hpp"

// One row of the table of speed figures.
struct Figure {
    std::string measure;
    std::string measured;
    std::string aim;
    bool met;
};

Figure bench_rating();
Figure bench_engine_run();
Figure bench_client_search();
Figure bench_renewal_listing();
std::vector<Figure> bench_many_stores();
// The acceptance of a quotation in the real programs: a first one with the ledgers there, one that
// makes them, and one of a policy posted whole.
std::vector<Figure> bench_acceptance();

// What a program takes from the machine. One that waits for keys also gives its share of a core
// while it waits, in per cent; the engine, which never waits, gives a negative share.
struct ProgramUse {
    std::string program;
    double peak_megabytes;
    double waiting_core_percent = -1;
};

std::vector<ProgramUse> engine_use();
// The most memory that a running process has held since it began, or since it replaced the one
// before it.
double peak_megabytes(pid_t process);
std::vector<ProgramUse> waiting_program_use();

// Every scheme is switched on, and a proposal waits for the engine.
void furnish_for_engine(const ScratchOffice& office);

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
