// Writing on the screen, inside the current window or at absolute positions, and the bare keyboard.
//
// Positions count from 1. What is drawn reaches the terminal when the program next looks for a key,
// pauses or calls con_refresh.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.hpp"
#include "platform/screen.hpp"

// A rectangle of the screen, its edges included.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
};

inline constexpr Area WHOLE_SCREEN{1, 1, SCREEN_COLUMNS, SCREEN_ROWS};

// A blank screen with no window open: text wraps and scrolls on rows 1 to 24.
void con_init();

Attribute con_get_attr();
void con_set_attr(Attribute attribute);

void con_goto(int column, int row);
// Until the next con_goto, text neither wraps at the window's edge nor scrolls.
void con_goto_abs(int column, int row);
// Where a position in the current window lies on the screen.
Position con_absolute(Position in_window);

// Obeys CR and LF, and brightens what stands between parentheses.
void con_puts(std::string_view text);

// Every byte as its glyph, at an absolute position. The cursor and the text attribute stay.
void con_put_cells(Position at, std::string_view text, Attribute attribute);
// The 80 characters of a row of the screen.
std::string con_row_text(int row);

void con_clear_window(Attribute attribute);
void con_clear_eol();
void con_fill(Area area, Attribute attribute);

enum class Direction { Up, Down, Left, Right };
// By one line, up or down.
void con_scroll(Area area, Direction direction);

void con_cursor_block();
void con_cursor_line();
void con_cursor_hide();

void con_refresh();
void con_pause(std::chrono::milliseconds time);

// The keyboard without hot keys, capitals or idle actions. Polling gives KEY_NONE if no key comes.
KeyEvent con_poll_key(std::chrono::milliseconds patience = {});
KeyEvent con_wait_key();

// Text is written in this attribute until the end of the scope.
class [[nodiscard]] TextColour {
public:
    explicit TextColour(Attribute attribute) { con_set_attr(attribute); }
    ~TextColour() { con_set_attr(previous_); }
    TextColour(const TextColour&) = delete;
    TextColour& operator=(const TextColour&) = delete;

private:
    Attribute previous_ = con_get_attr();
};

// The cursor gets its place and shape back at the end of the scope.
class [[nodiscard]] SavedCursor {
public:
    SavedCursor();
    ~SavedCursor();
    SavedCursor(const SavedCursor&) = delete;
    SavedCursor& operator=(const SavedCursor&) = delete;

private:
    Position position_;
    bool absolute_;
    CursorKind kind_;
};

// The cells of a rectangle as they were when it was made.
class AreaCopy {
public:
    explicit AreaCopy(Area area);
    void put_at(Position corner) const;
    void put_back() const { put_at({area_.left, area_.top}); }

private:
    Area area_;
    std::vector<platform::Cell> cells_;
};

// The rectangle gets its cells back at the end of the scope.
class [[nodiscard]] SavedArea {
public:
    explicit SavedArea(Area area = WHOLE_SCREEN) : copy_(area) {}
    ~SavedArea() { copy_.put_back(); }
    SavedArea(const SavedArea&) = delete;
    SavedArea& operator=(const SavedArea&) = delete;

private:
    AreaCopy copy_;
};
