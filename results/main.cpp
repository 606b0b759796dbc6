#include "records/program_args.hpp"
#include "results/results_program.hpp"

int main(int argc, char** argv) {
    // The Home key starts a fresh proposal.
    return run_program(argc, argv, ENTRY_PROGRAM, results_main);
}
