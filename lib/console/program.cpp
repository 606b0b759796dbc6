/*
 * Wraps the body of a suite program in its start-up and failure handling, and starts the next
 * program. run_program first loads the configuration, which decides the kind of office lock to
 * take, and only then takes the terminal, opens the base window and runs the body. Failures that
 * leave no other program running end in give_up, which releases the terminal before it prints.
 */
#include "lib/console/program.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "lib/config/config.hpp"
#include "lib/console/console.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/error_box.hpp"
#include "platform/failure.hpp"
#include "platform/programs.hpp"
#include "platform/terminal.hpp"

namespace {

constexpr Position FATAL_MESSAGE_AT{11, 12};

// Outside network mode the work files have fixed names, and a second station would work over the
// first one's. An office that turns locking off keeps to one station of its own accord.
constexpr char STATION_LOCK_FILE[] = "STATION.LOK";
constexpr char IN_USE[] =
    "Another station is using this office: several need network mode (CCONF.DAT)";
constexpr char IN_USE_ALONE[] = "Another station is using this office in single-station mode";

void take_place_in_office() {
    using platform::StationLock;
    const SuiteConfig& config = suite_config();
    // An exclusive lock shuts out every other station, a shared one only an exclusive holder. A
    // refused shared lock thus points to a station in single-station mode, hence the two messages
    // below.
    const StationLock kind = !config.locks_databases()  ? StationLock::NONE
                             : config.is_network_mode() ? StationLock::SHARED
                                                        : StationLock::EXCLUSIVE;
    if (!platform::hold_station_lock(STATION_LOCK_FILE, kind)) {
        throw Failure(kind == StationLock::SHARED ? IN_USE_ALONE : IN_USE);
    }
}

int give_up(const std::exception& failure) {
    platform::release_terminal();
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}

void show_fatal_and_wait(std::string_view message) {
    con_fill(WHOLE_SCREEN, suite_config().colours.normal);
    con_cursor_hide();
    con_put_cells(FATAL_MESSAGE_AT, message, suite_config().colours.alert);
    // Otherwise a key struck before the message appeared would dismiss it unread.
    platform::discard_typed_ahead();
    con_wait_key();
}

}  // namespace

int run_program(int argc, char** argv, const std::string& current_program,
                const std::function<void(const Arguments&)>& body) {
    platform::begin_suite_program();
    try {
        cfg_load();
        take_place_in_office();
    } catch (const std::exception& failure) {
        return give_up(failure);
    }

    platform::take_terminal();
    con_init();
    con_window_open(full_screen(suite_config().colours.normal));
    con_set_attr(suite_config().colours.normal);
    key_reader().current_program = current_program;

    try {
        // Leaves out the program's name, and stays within argv even if argc is 0. With argc 3 the
        // body gets two arguments.
        body(Arguments(argv + std::min(argc, 1), argv + argc));
        return EXIT_SUCCESS;
    } catch (const FatalFailure& failure) {
        // This handler must stand before the one for std::exception, which would also catch a
        // FatalFailure and lead back to the menu.
        if (platform::has_terminal()) show_fatal_and_wait(failure.what());
        return give_up(failure);
    } catch (const std::exception& failure) {
        if (platform::has_terminal()) {
            show_error_and_wait(failure.what());
            // Comes back only if the menu cannot be started, and then the failure goes to the
            // standard error.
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
