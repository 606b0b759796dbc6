// Inside the console: the current window and where the next character goes.
#pragma once

#include <optional>
#include <vector>

#include "lib/console/console.hpp"
#include "lib/console/window.hpp"

struct WindowState {
    Area outer{1, 1, SCREEN_COLUMNS, SCREEN_ROWS - 1};
    std::optional<FrameChars> frame;
    Attribute fill = ATTRIBUTE_PLAIN;
    Attribute text_attribute = ATTRIBUTE_PLAIN;
    Position write_position{1, 1};  // on the screen
    bool absolute = false;

    Area inner() const {
        if (!frame) return outer;
        return {outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
    }
};

// What opening a window put aside.
struct Covered {
    WindowState window;
    CursorKind cursor_kind;
    AreaCopy cells;
};

struct ConsoleState {
    WindowState window;
    std::vector<Covered> covered;  // the latest last
};

ConsoleState& console_state();

// Takes the cursor along.
void set_write_position(Position on_screen, bool absolute);
