// Keys written as text: "SMITH{Enter}{Down*3}{F2}". The names are Enter, Esc, Tab, Backspace, Up,
// Down, Left, Right, Home, End, PgUp, PgDn, Insert, Del, F1 to F10, Shift-F10, Ctrl-F1, Ctrl-Left,
// Ctrl-Right, Ctrl-Home and Ctrl-End.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key.hpp"

struct ScriptedKey {
    KeyEvent key;
    std::string bytes;  // as an xterm sends it
};

std::vector<ScriptedKey> parse_key_script(std::string_view script);
