// The key reader of every program. While it waits it keeps the clock and the indicators alive, and
// it acts on the suite's hot keys: Home starts the current program afresh, End goes to the menu,
// F4 chooses a printer, Shift-F10 prints the screen and Insert toggles insert mode.
#pragma once

#include <functional>
#include <string>

#include "lib/console/scoped_value.hpp"
#include "platform/key.hpp"
#include "platform/screen.hpp"

// As `current_program`: the main menu, which shows the free memory and makes the timed launch.
inline constexpr char MAIN_MENU[] = "OBUREX";
// As `current_program`: Home and End are ordinary keys.
inline constexpr char NO_ABORT[] = "NOABORT";

// The position of something that is not shown.
inline constexpr Position NOWHERE{};
// Of the date on the top line, which the clock keeps true past midnight.
inline constexpr Position DATE_POSITION{2, 1};
// Of the main menu's free memory.
inline constexpr Position FREE_MEMORY_POSITION{65, 23};

// Set a member for good, or for a scope with ScopedValue.
struct KeyReader {
    std::string current_program;
    bool no_caps = false;            // letters come as typed, not as capitals
    KeyEvent pushed_key = KEY_NONE;  // comes before any real key, untouched
    Position idle_clock = NOWHERE;
    Position free_memory = FREE_MEMORY_POSITION;  // shown while the main menu waits
    Position insert_indicator = NOWHERE;
    bool insert_mode = false;
    std::function<void()> sys_client_return_hook;
};

KeyReader& key_reader();

KeyEvent sys_get_key();

// Calls the leave hook, if the current program is one of those that return to a client's record.
void sys_before_leave();

// What sys_get_key shows while it waits: the main menu's free memory and the clock. Neither is
// shown while its position is NOWHERE.
void sys_show_free_memory();
void sys_show_clock();

// Both do nothing while there is no insert indicator.
void sys_toggle_insert();
void sys_show_insert_state();
