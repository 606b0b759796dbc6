#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "bench/bench.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/work_files.hpp"

namespace {

constexpr char RATE_SET_A[] = PROGRAM_DIRECTORY "/RATEA";
constexpr char RATE_SET_B[] = PROGRAM_DIRECTORY "/RATEB";
// How a child that the system does not let be traced ends, before it would start the program.
constexpr int CANNOT_BE_TRACED = 125;

// Starts it without a terminal. It fails to hand over, which is no failure here.
pid_t start(const char* program, const char* mode, bool traced) {
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
        if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(CANNOT_BE_TRACED);
        execl(program, program, mode, "QDETS.DDD", "_", "_", nullptr);
        _exit(EXIT_FAILURE);
    }
    if (child < 0) throw Failure("Cannot run", program);
    return child;
}

int wait_for(pid_t child, const char* program) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw Failure("Cannot run", program);
    return status;
}

void run(const char* program, const char* mode = "qent-QA") {
    if (!WIFEXITED(wait_for(start(program, mode, false), program))) {
        throw Failure("Cannot run", program);
    }
}

// Its peak memory, read as it ends, while it still holds it. The peak that wait4 tells is no use:
// a forked child starts out with its parent's memory, and the peak counts it even once the child
// has replaced itself by the program, so that it grows with whatever the bench did before.
double peak_megabytes_of_run(const char* program, const char* mode = "qent-QA") {
    const pid_t child = start(program, mode, true);
    // Traced, it stops as soon as it has replaced itself by the program.
    int status = wait_for(child, program);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_BE_TRACED) {
        throw Failure("The system does not let the bench trace", program);
    }
    if (!WIFSTOPPED(status)) throw Failure("Cannot run", program);
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) != 0) {
        kill(child, SIGKILL);
        wait_for(child, program);
        throw Failure("The system does not let the bench trace", program);
    }

    std::optional<double> peak;
    int delivered = 0;
    for (;;) {
        ptrace(PTRACE_CONT, child, nullptr, delivered);
        status = wait_for(child, program);
        if (!WIFSTOPPED(status)) break;
        const bool ends = status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8));
        if (ends) peak = peak_megabytes(child);
        // Any other stop is for a signal of its own, which it is given.
        delivered = ends ? 0 : WSTOPSIG(status);
    }
    if (!WIFEXITED(status) || !peak) throw Failure("Cannot measure the peak memory of", program);
    return *peak;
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

// The empty program shows what the C++ library alone takes.
std::vector<ProgramUse> engine_use() {
    const double empty = peak_megabytes_of_run(EMPTY_PROGRAM);
    const double a = peak_megabytes_of_run(RATE_SET_A);
    delete_work_files();
    const double b = peak_megabytes_of_run(RATE_SET_B, "qent-QB");
    delete_work_files();
    std::fprintf(stderr, "Peak memory of a run to the end (an empty C++ program: %.1f MB)\n",
                 empty);
    return {{"RATEA", a}, {"RATEB", b}};
}
