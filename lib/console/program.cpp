#include "lib/console/program.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/error_box.hpp"
#include "platform/failure.hpp"
#include "platform/programs.hpp"
#include "platform/terminal.hpp"

namespace {

int give_up(const std::exception& failure) {
    platform::release_terminal();
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}

}  // namespace

int run_program(int argc, char** argv, const std::string& current_program,
                const std::function<void(const Arguments&)>& body) {
    try {
        cfg_load();
    } catch (const std::exception& failure) {
        return give_up(failure);
    }

    platform::take_terminal();
    con_init();
    con_window_open(full_screen(suite_config().colours.normal));
    con_set_attr(suite_config().colours.normal);
    key_reader().current_program = current_program;

    try {
        body(Arguments(argv + std::min(argc, 1), argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        if (platform::has_terminal()) {
            show_error_and_wait(failure.what());
            sys_start_program(MENU_PROGRAM);
        }
        return give_up(failure);
    }
}

void sys_start_program(const std::string& name, const Arguments& arguments) {
    platform::replace_program(name, arguments);
}

void sys_hand_over(const std::string& name, const Arguments& arguments) {
    sys_start_program(name, arguments);
    throw Failure("Cannot start", name);
}
