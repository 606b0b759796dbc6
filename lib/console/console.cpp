/*
 * Draws into the screen held in memory on behalf of the current window, and hands keys, pauses and
 * display over to the platform. What is drawn shows once con_refresh is called. Window writing,
 * begun by con_goto, wraps and scrolls inside the window, while absolute writing, begun by
 * con_goto_abs, has the whole screen as its bounds and does not scroll. Both share one write
 * position, kept in screen coordinates.
 */
#include "lib/console/console.hpp"

#include "lib/console/console_state.hpp"
#include "platform/terminal.hpp"

using platform::Cell;
using platform::screen;

namespace {

WindowState& current_window() {
    return console_state().window;
}

Cell make_cell(char character, Attribute attribute) {
    return {character, static_cast<std::uint8_t>(attribute)};
}

// The column stays as it is, so text needs "\r" as well as "\n" to begin a new line at the left.
void line_feed(WindowState& window) {
    if (window.write_position.row == window.inner().bottom) {
        con_scroll(window.inner(), Direction::Up);
    } else {
        ++window.write_position.row;
    }
}

void put_character(WindowState& window, Cell cell) {
    const Area bounds = window.absolute ? WHOLE_SCREEN : window.inner();
    Position& at = window.write_position;
    // Filling the window's last cell scrolls only when another character follows.
    if (!window.absolute && at == Position{bounds.right + 1, bounds.bottom}) {
        at.column = bounds.left;
        line_feed(window);
    }
    screen().put(at, cell);
    ++at.column;
    // In a window with columns 10 to 20, a character in column 20 moves the position to column 10
    // of the next row. On the bottom row it waits in column 21 instead, until the test above finds
    // it there.
    if (at.column > bounds.right && (window.absolute || at.row != bounds.bottom)) {
        at = {bounds.left, at.row + 1};
    }
}

}  // namespace

ConsoleState& console_state() {
    static ConsoleState state;
    return state;
}

// Moves the visible cursor along with the write position, and sets the mode that later writing
// follows.
void set_write_position(Position on_screen, bool absolute) {
    current_window().write_position = screen().cursor = on_screen;
    current_window().absolute = absolute;
}

void con_init() {
    console_state() = {};
    screen() = {};
}

Attribute con_get_attr() {
    return current_window().text_attribute;
}

void con_set_attr(Attribute attribute) {
    // Attribute 0 has the same colour for text and background and would make the text invisible.
    current_window().text_attribute = attribute == 0 ? ATTRIBUTE_PLAIN : attribute;
}

void con_goto(int column, int row) {
    set_write_position(con_absolute({column, row}), false);
}

void con_goto_abs(int column, int row) {
    set_write_position({column, row}, true);
}

// Window positions count from 1: if the inner area begins at column 10, column 1 is screen column
// 10 and column 5 is 14.
Position con_absolute(Position in_window) {
    const Area inner = current_window().inner();
    return {inner.left + in_window.column - 1, inner.top + in_window.row - 1};
}

void con_puts(std::string_view text) {
    WindowState& window = current_window();
    // Text between parentheses is drawn intense, the parentheses themselves are not: in "(F4)
    // Printer" just "F4" stands out. An unclosed one has its effect until the end of this call.
    Attribute intensity = 0;
    for (const char character : text) {
        if (character == '\r') {
            window.write_position.column = window.absolute ? 1 : window.inner().left;
        } else if (character == '\n' && !window.absolute) {
            line_feed(window);
        } else {
            if (character == '(' || character == ')') intensity = 0;
            put_character(window, make_cell(character, window.text_attribute | intensity));
            if (character == '(') intensity = ATTRIBUTE_INTENSE;
        }
    }
    // After absolute writing the visible cursor stays where it was put, though the write position
    // has moved on.
    if (!window.absolute) screen().cursor = window.write_position;
}

// Leaves the write position and the cursor alone and does not wrap, so the caller must see that
// the text fits its row.
void con_put_cells(Position at, std::string_view text, Attribute attribute) {
    for (const char character : text) {
        screen().put(at, make_cell(character, attribute));
        ++at.column;
    }
}

std::string con_row_text(int row) {
    std::string text;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
        text += screen().cell({column, row}).character;
    }
    return text;
}

// Uses the attribute given, not the window's own fill, and does not move the write position.
void con_clear_window(Attribute attribute) {
    con_fill(current_window().inner(), attribute);
}

void con_clear_eol() {
    const WindowState& window = current_window();
    const auto [column, row] = window.write_position;
    const int last = window.absolute ? SCREEN_COLUMNS - 1 : window.inner().right;
    // When the position waits past the window's last cell, the area has no columns and nothing is
    // cleared.
    con_fill({column, row, last, row}, window.fill);
}

void con_fill(Area area, Attribute attribute) {
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            screen().put({column, row}, make_cell(' ', attribute));
        }
    }
}

void con_scroll(Area area, Direction direction) {
    const auto [left, top, right, bottom] = area;
    if (direction == Direction::Up) {
        // The cells are all copied before any is put back, so the overlap of the two places does
        // not matter.
        AreaCopy({left, top + 1, right, bottom}).put_at({left, top});
        con_fill({left, bottom, right, bottom}, current_window().fill);
    } else if (direction == Direction::Down) {
        AreaCopy({left, top, right, bottom - 1}).put_at({left, top + 1});
        con_fill({left, top, right, top}, current_window().fill);
    }
}

void con_cursor_block() {
    screen().cursor_kind = CursorKind::Block;
}

void con_cursor_line() {
    screen().cursor_kind = CursorKind::Line;
}

void con_cursor_hide() {
    screen().cursor_kind = CursorKind::Hidden;
}

void con_refresh() {
    platform::show_screen();
}

void con_pause(std::chrono::milliseconds time) {
    platform::pause(time);
}

KeyEvent con_poll_key(std::chrono::milliseconds patience) {
    return platform::read_key(patience);
}

KeyEvent con_wait_key() {
    // KEY_NONE means that a poll ran out without a key; the loop keeps it from the caller.
    KeyEvent key = KEY_NONE;
    while (key == KEY_NONE) key = con_poll_key(std::chrono::seconds(1));
    return key;
}

SavedCursor::SavedCursor()
    : position_(current_window().write_position),
      absolute_(current_window().absolute),
      kind_(screen().cursor_kind) {}

// The position goes to whichever window is current at this moment, so a window opened in between
// should be gone by then.
SavedCursor::~SavedCursor() {
    set_write_position(position_, absolute_);
    screen().cursor_kind = kind_;
}

AreaCopy::AreaCopy(Area area) : area_(area) {
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            cells_.push_back(screen().cell({column, row}));
        }
    }
}

// The loops must run row by row as in the constructor, since the cells are stored without their
// positions. The corner may differ from the original one, which is how con_scroll moves text.
void AreaCopy::put_at(Position corner) const {
    auto cell = cells_.begin();
    for (int down = 0; down < area_.height(); ++down) {
        for (int across = 0; across < area_.width(); ++across) {
            screen().put({corner.column + across, corner.row + down}, *cell++);
        }
    }
}
