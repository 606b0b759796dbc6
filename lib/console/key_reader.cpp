/*
 * Hands programs their keys one at a time and does the suite's idle work while it waits for them.
 * sys_get_key gives out a pushed key at once; otherwise it takes a key from wait_for_key, which
 * redraws the clock and indicators before each poll, and passes it through apply_hot_key. That may
 * replace the program, run a printer action or let the key through. The functions share one
 * KeyReader, whose members decide what a wait shows and which keys act.
 */
#include "lib/console/key_reader.hpp"

#include <utility>

#include "lib/config/config.hpp"
#include "lib/console/console.hpp"
#include "lib/console/program.hpp"
#include "lib/printing/printer_services.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"
#include "platform/clock.hpp"
#include "platform/programs.hpp"

namespace {

constexpr std::chrono::milliseconds IDLE_INTERVAL{200};
constexpr std::chrono::seconds TIMED_LAUNCH_DELAY{300};

constexpr int FREE_MEMORY_WIDTH = 14;

bool is_shown(Position position) {
    return position.column != 0;
}

void make_timed_launch() {
    const SuiteConfig& config = suite_config();
    // No flag marks the launch as made, since a start that works replaces this program. After one
    // that fails, the next idle round tries again.
    if (config.is_colour() && platform::running_time() >= TIMED_LAUNCH_DELAY &&
        config.settings.matches_prefix("broker_group_prefix", config.install_code)) {
        sys_start_program("QORVA.EXE");
    }
}

void do_idle_actions() {
    const SavedCursor cursor;
    if (key_reader().current_program == MAIN_MENU) {
        sys_show_free_memory();
        make_timed_launch();
    }
    sys_show_clock();
    sys_show_printer_kind();
}

KeyEvent wait_for_key() {
    KeyEvent key = KEY_NONE;
    while (key == KEY_NONE) {
        // The idle work comes before the first poll, so the display is fresh even if a key is
        // already waiting.
        do_idle_actions();
        key = con_poll_key(IDLE_INTERVAL);
    }
    return key;
}

void leave_for(const std::string& program, const Arguments& arguments) {
    const std::string& current = key_reader().current_program;
    // Under these two names Home and End reach the caller as ordinary keys. They also do so when
    // the start fails, but by then sys_before_leave has run.
    if (current == "OBU" || current == NO_ABORT) return;
    sys_before_leave();
    sys_start_program(program, arguments);
}

// Gives the key that is left to deal with.
KeyEvent apply_hot_key(KeyEvent key) {
    if (key == KEY_HOME) leave_for(key_reader().current_program, {"Y"});
    if (key == KEY_END) leave_for(MENU_PROGRAM, {""});

    const bool is_printer_key = key == KEY_F4 || key == KEY_SHIFT_F10;
    if (!is_printer_key || !suite_config().has_printer_hot_keys()) return key;

    const SavedCursor cursor;
    // Sets the attribute already in force, for the sake of the destructor, which puts it back
    // whatever the printer functions leave set.
    const TextColour colour(con_get_attr());
    if (key == KEY_F4) {
        sys_choose_printer();
    } else {
        sys_print_screen(false);
    }
    // A printer key that was dealt with turns into Insert, so sys_get_key toggles insert mode and
    // reads on instead of giving the key out.
    return KEY_INSERT;
}

}  // namespace

KeyReader& key_reader() {
    static KeyReader reader;
    return reader;
}

KeyEvent sys_get_key() {
    KeyReader& reader = key_reader();
    if (reader.pushed_key != KEY_NONE) return std::exchange(reader.pushed_key, KEY_NONE);

    KeyEvent key = apply_hot_key(wait_for_key());
    while (key == KEY_INSERT) {
        sys_toggle_insert();
        key = apply_hot_key(wait_for_key());
    }
    return reader.no_caps || is_extended(key) ? key : key_of(upper_case(character_of(key)));
}

void sys_before_leave() {
    const KeyReader& reader = key_reader();
    const bool applies = reader.current_program == "ABUREX" || reader.current_program == "KEDRIX";
    // Calling an empty std::function throws, so a program that has set no hook needs this test.
    if (applies && reader.sys_client_return_hook) reader.sys_client_return_hook();
}

void sys_show_free_memory() {
    if (!is_shown(key_reader().free_memory)) return;
    con_put_cells(key_reader().free_memory,
                  sys_pad(std::to_string(platform::free_memory()), FREE_MEMORY_WIDTH),
                  suite_config().colours.bright);
}

void sys_show_clock() {
    if (!is_shown(key_reader().idle_clock)) return;

    const Attribute bright = suite_config().colours.bright;
    const platform::LocalTime now = platform::local_time();
    con_put_cells(key_reader().idle_clock,
                  format_text("%02d:%02d:%02d", now.hour, now.minute, now.second), bright);

    // A program that is busy or asleep may miss the second of midnight itself.
    static int day_shown = now.day;
    // The first call only notes the day. If that was the 14th and a later call finds the 15th, the
    // exchange yields 14, the date is redrawn and 15 is kept, so one change of day draws it once.
    if (std::exchange(day_shown, now.day) != now.day) con_put_cells(DATE_POSITION, today(), bright);
}

void sys_toggle_insert() {
    KeyReader& reader = key_reader();
    if (is_shown(reader.insert_indicator)) reader.insert_mode = !reader.insert_mode;
    sys_show_insert_state();
}

void sys_show_insert_state() {
    const KeyReader& reader = key_reader();
    if (!is_shown(reader.insert_indicator)) return;

    const ColourScheme& colours = suite_config().colours;
    // Both texts are ten characters long, so either covers the other completely.
    if (reader.insert_mode) {
        con_cursor_block();
        con_put_cells(reader.insert_indicator, "Insert on ", colours.bar);
    } else {
        con_cursor_line();
        con_put_cells(reader.insert_indicator, "Insert off", colours.menu);
    }
}
