/*
 * Parses the arguments within run_program and passes them to run_renewals, which never returns
 * normally.
 */
#include "lib/console/program.hpp"
#include "records/program_args.hpp"
#include "renewals/renewals_run.hpp"

int main(int argc, char** argv) {
    return run_program(argc, argv, RENEWALS_PROGRAM, [](const Arguments& arguments) {
        run_renewals(parse_renewals_args(arguments));
    });
}
