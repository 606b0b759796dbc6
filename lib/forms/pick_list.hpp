// The scrolling list from which the operator picks one item. It reads the bare keyboard, so Home
// and End move within the list. A ">", a "~" or byte 170 in an item gives it a colour of its own.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "lib/console/console.hpp"

struct PickList {
    int left = 1;  // of the first row, in the current window
    int top = 1;
    int width = 0;
    int height = 0;
    int skip = 0;     // characters at the start of each item that are not shown
    int indent = 0;   // blanks shown before each item
    Position more{};  // the "More" indicator's absolute position, if it has one
};

// The item under the bar when Enter or Esc was pressed, and which of the two it was.
struct Pick {
    int index = 0;
    KeyEvent key = KEY_NONE;
};

// An empty list draws nothing and gives nothing.
std::optional<Pick> pick_list(const PickList& list, std::span<const std::string> items);

// Only shows the first page.
void pick_display_only(const PickList& list, std::span<const std::string> items);
