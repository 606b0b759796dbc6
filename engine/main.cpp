#include <cstdio>
#include <cstdlib>

#include "engine/engine_run.hpp"
#include "platform/terminal.hpp"
#include "records/program_args.hpp"

int main(int argc, char** argv) {
    const int status = run_program(argc, argv, ENTRY_PROGRAM, run_engine);
    if (status != EXIT_SUCCESS) return status;

    // A run that goes well never comes back here.
    platform::release_terminal();
    std::fprintf(stderr, "Cannot start %s\n", RESULTS_PROGRAM);
    return EXIT_FAILURE;
}
