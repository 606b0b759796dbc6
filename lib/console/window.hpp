// Nested windows. Closing one puts back the screen under it, and the write position, attribute
// and cursor of the window before. A shadow lies outside the window: keep it in a SavedArea.
//
//     const Window help({7, 4, 67, 20, colours.popup_fill}, double_frame(colours.popup_frame));
#pragma once

#include <optional>

#include "lib/config/frames.hpp"
#include "lib/console/console.hpp"

// The outer rectangle. Text goes inside the frame, or everywhere if there is none.
struct WindowGeometry {
    int column = 1;
    int row = 1;
    int width = SCREEN_COLUMNS;
    int height = SCREEN_ROWS;
    Attribute fill = ATTRIBUTE_PLAIN;
    CursorKind cursor = CursorKind::Line;
};

struct FrameChars {
    Attribute attribute;
    char vertical, horizontal, top_left, top_right, bottom_left, bottom_right;
};

constexpr FrameChars window_frame(FrameStyle style, Attribute attribute) {
    const auto chars = frame_chars_of(style);
    return {attribute,       chars.vertical,    chars.horizontal,  chars.top_left,
            chars.top_right, chars.bottom_left, chars.bottom_right};
}

constexpr FrameChars single_frame(Attribute attribute) {
    return window_frame(FrameStyle::SINGLE, attribute);
}

constexpr FrameChars double_frame(Attribute attribute) {
    return window_frame(FrameStyle::DOUBLE, attribute);
}

constexpr WindowGeometry full_screen(Attribute fill) {
    return {.fill = fill};
}

constexpr WindowGeometry window_over(Area area, Attribute fill) {
    return {area.left, area.top, area.width(), area.height(), fill};
}

void con_window_open(const WindowGeometry& geometry, std::optional<FrameChars> frame = {});
void con_window_close();

// A window that is open until the end of the scope.
class [[nodiscard]] Window {
public:
    explicit Window(const WindowGeometry& geometry, std::optional<FrameChars> frame = {}) {
        con_window_open(geometry, frame);
    }
    ~Window() { con_window_close(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
};

// Makes the whole screen the current window, unframed, as if no window were open, and leaves every
// cell as it is: for a box that has its own place on the screen whichever window is open. Closing
// it gives back the window before, but none of the cells: keep those in a SavedArea.
void con_window_open_screen();

class [[nodiscard]] ScreenWindow {
public:
    ScreenWindow() { con_window_open_screen(); }
    ~ScreenWindow() { con_window_close(); }
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;
};

// By one cell, within columns 1 to 79 and rows 1 to 24. A window that changes size is cleared.
void con_window_move(Direction direction);
void con_window_grow(Direction direction);
void con_window_shrink(Direction direction);
// Lets the operator move the window about until Esc.
void con_window_move_keys();
