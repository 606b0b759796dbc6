#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "bench/bench.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/work_files.hpp"

namespace {

constexpr char RATE_SET_A[] = PROGRAM_DIRECTORY "/RATEA";
constexpr char RATE_SET_B[] = PROGRAM_DIRECTORY "/RATEB";

// Runs it to its end without a terminal, and gives its peak memory in kilobytes. It fails to hand
// over, which is no failure here. Not posix_spawn, whose child is charged with all of its parent's
// memory.
long run(const char* program, const char* mode = "qent-QA") {
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
        execl(program, program, mode, "QDETS.DDD", "_", "_", nullptr);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) {
        throw Failure("Cannot run", program);
    }
    return usage.ru_maxrss;
}

// As the results program does.
void delete_work_files() {
    for (const WorkFile& file : {QUOTES_WORK_FILE, BREAKDOWN_WORK_FILE}) {
        if (!std::filesystem::remove(file.fixed_name)) {
            throw Failure("The engine did not write", std::string(file.fixed_name));
        }
    }
}

double megabytes(long kilobytes) {
    return kilobytes / 1024.0;
}

}  // namespace

// The office has no results program, so the engine ends where it would hand over. The two take
// turns, so that both meet whatever else the machine is doing.
Figure bench_engine_run() {
    constexpr int RUNS = 500;
    Stopwatch engine;
    Stopwatch empty;
    for (int turn = 0; turn < RUNS; ++turn) {
        engine.time([] { run(RATE_SET_A); });
        delete_work_files();
        empty.time([] { run(EMPTY_PROGRAM); });
    }

    const double ratio = engine.median_microseconds() / empty.median_microseconds();
    std::fprintf(stderr, "A whole run of RATEA, median of %d\n", RUNS);
    std::fprintf(stderr, "  time               %8.1f us\n", engine.median_microseconds());
    std::fprintf(stderr, "  empty C++ program  %8.1f us\n", empty.median_microseconds());
    return {.measure = "A whole engine run, beside an empty C++ program",
            .measured = format_text("%.2f times", ratio),
            .aim = "at most 2 times",
            .met = ratio <= 2};
}

// A child begins with its parent's memory, so the empty program shows what the figures start from.
std::vector<ProgramUse> engine_use() {
    const long empty = run(EMPTY_PROGRAM);
    const long a = run(RATE_SET_A);
    delete_work_files();
    const long b = run(RATE_SET_B, "qent-QB");
    delete_work_files();
    std::fprintf(stderr, "Peak memory of a run to the end (an empty C++ program: %.1f MB)\n",
                 megabytes(empty));
    return {{"RATEA", megabytes(a)}, {"RATEB", megabytes(b)}};
}
