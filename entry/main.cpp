/*
 * Hands the command line and run_entry to run_program under ENTRY_PROGRAM.
 */
#include "entry/entry_program.hpp"
#include "records/program_args.hpp"

int main(int argc, char** argv) {
    return run_program(argc, argv, ENTRY_PROGRAM, run_entry);
}
