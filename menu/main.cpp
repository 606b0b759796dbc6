/*
 * Passes run_menu to run_program as the body to run under the name MAIN_MENU.
 */
#include "lib/console/key_reader.hpp"
#include "lib/console/program.hpp"
#include "menu/main_menu.hpp"

int main(int argc, char** argv) {
    return run_program(argc, argv, MAIN_MENU, [](const Arguments&) { run_menu(); });
}
