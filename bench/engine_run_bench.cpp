#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "bench/bench.hpp"
#include "platform/failure.hpp"
#include "records/work_files.hpp"

namespace {

constexpr char ENGINE[] = PROGRAM_DIRECTORY "/RATEA";

// Runs it to its end without a terminal, and gives its peak memory in kilobytes. Not posix_spawn,
// whose child is charged with all of its parent's memory.
long run(const char* program) {
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
        execl(program, program, "qent-QA", "QDETS.DDD", "_", "_", nullptr);
        _exit(EXIT_FAILURE);
    }
    rusage usage{};
    if (child < 0 || wait4(child, nullptr, 0, &usage) != child)
        throw Failure("Cannot run", program);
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

}  // namespace

// The office has no results program, so the engine ends where it would hand over.
void bench_engine_run() {
    constexpr int RUNS = 500;
    Stopwatch engine;
    Stopwatch empty;
    long peak_kilobytes = 0;
    for (int turn = 0; turn < RUNS; ++turn) {
        engine.time([&] { peak_kilobytes = std::max(peak_kilobytes, run(ENGINE)); });
        delete_work_files();
        empty.time([] { run(EMPTY_PROGRAM); });
    }

    std::printf("A whole run of RATEA\n");
    std::printf("  time               %8.1f us\n", engine.median_microseconds());
    std::printf("  empty C++ program  %8.1f us\n", empty.median_microseconds());
    std::printf("  ratio              %8.2f      (aim: at most 2)\n",
                engine.median_microseconds() / empty.median_microseconds());
    std::printf("  peak memory        %8.1f MB   (aim: under 10)\n", peak_kilobytes / 1024.0);
}
