/*
 * Turns a wanted screen into terminal escape sequences, sending only what differs from the screen
 * last painted. paint compares the two grids through changed_cells, remembers the new one, and
 * wraps the changes in a frame that ends with the cursor in place. The painter remembers what it
 * returned, so the caller must send the bytes, in order, or later frames will not match the
 * terminal.
 */
#include "platform/screen_painter.hpp"

#include <algorithm>
#include <string_view>

#include "platform/code_page.hpp"

namespace platform {
namespace {

// Terminals that know these show a frame in one piece; the others pass over them.
constexpr char BEGIN_FRAME[] = "\x1b[?2026h";
constexpr char END_FRAME[] = "\x1b[?2026l";
constexpr char HIDE_CURSOR[] = "\x1b[?25l";
constexpr char SHOW_CURSOR[] = "\x1b[?25h";

// The PC counts blue, green, red; terminals count red, green, blue.
constexpr char TERMINAL_COLOURS[] = "04261537";

std::string move_to(Position at) {
    return "\x1b[" + std::to_string(at.row) + ";" + std::to_string(at.column) + "H";
}

// Covers the whole top row: 35 characters of notice, then blanks up to column 80. It writes into
// paint's own copy, so the program's screen keeps its first row.
void add_size_notice(Screen& screen) {
    constexpr std::string_view NOTICE = "Terminal too small: 80 by 25 needed";
    constexpr Attribute BLACK_ON_WHITE = 0x70;
    for (std::size_t i = 0; i < SCREEN_COLUMNS; ++i) {
        const char character = i < NOTICE.size() ? NOTICE[i] : ' ';
        screen.put({static_cast<int>(i) + 1, 1}, {character, BLACK_ON_WHITE});
    }
}

}  // namespace

std::string ScreenPainter::paint(Screen wanted) {
    if (traits_.columns < SCREEN_COLUMNS || traits_.rows < SCREEN_ROWS) add_size_notice(wanted);
    wanted.cursor = {std::clamp(wanted.cursor.column, 1, SCREEN_COLUMNS),
                     std::clamp(wanted.cursor.row, 1, SCREEN_ROWS)};

    // This must come before shown_ is replaced, since the comparison is against the old screen.
    const std::string cells = changed_cells(wanted);
    const bool same_shape = shown_ && shown_->cursor_kind == wanted.cursor_kind;
    // same_shape is true only when shown_ holds a screen, which makes reading its cursor valid
    // here.
    if (cells.empty() && same_shape && shown_->cursor == wanted.cursor) return {};
    shown_ = wanted;

    std::string frame = BEGIN_FRAME + (HIDE_CURSOR + cells) + move_to(wanted.cursor);
    if (wanted.cursor_kind != CursorKind::Hidden) {
        if (!same_shape) frame += cursor_shape(wanted.cursor_kind);
        frame += SHOW_CURSOR;
    }
    return frame + END_FRAME;
}

std::string ScreenPainter::changed_cells(const Screen& wanted) const {
    std::string bytes;
    // Neither the position 0, 0 nor the ink -1 matches a real cell, so the first changed cell gets
    // both a move and a rendition.
    Position pen;
    Attribute ink = -1;
    for (int row = 1; row <= std::min(SCREEN_ROWS, traits_.rows); ++row) {
        for (int column = 1; column <= std::min(SCREEN_COLUMNS, traits_.columns); ++column) {
            const Position at{column, row};
            const Cell cell = wanted.cell(at);
            if (shown_ && shown_->cell(at) == cell) continue;

            if (pen != at) bytes += move_to(at);
            if (ink != cell.attribute) bytes += rendition(cell.attribute);
            bytes += glyph_of(cell.character);
            // Changed neighbours need no move between them. After column 80 the pen stands at 81,
            // which equals no cell, so the next row begins with a move and does not rely on line
            // wrap.
            pen = {column + 1, row};
            ink = cell.attribute;
        }
    }
    return bytes;
}

// Each sequence starts with 0, which resets the previous one. In colour, 0x1E has foreground 6,
// background 1 and intensity, and gives 0;93;44. Without colour, 0x70 gives 0;7, reversed, because
// background 7 exceeds foreground 0.
std::string ScreenPainter::rendition(Attribute attribute) const {
    const int foreground = attribute & 7;
    const int background = attribute >> 4 & 7;
    const bool intense = attribute & ATTRIBUTE_INTENSE;

    std::string codes = "\x1b[0";
    if (attribute & ATTRIBUTE_BLINK) codes += ";5";
    if (traits_.colour) {
        codes += {';', intense ? '9' : '3', TERMINAL_COLOURS[foreground]};
        codes += {';', '4', TERMINAL_COLOURS[background]};
    } else {
        if (intense) codes += ";1";
        if (background > foreground) codes += ";7";
    }
    return codes + "m";
}

std::string ScreenPainter::cursor_shape(CursorKind kind) const {
    const bool block = kind == CursorKind::Block;
    if (traits_.linux_console) return block ? "\x1b[?6c" : "\x1b[?2c";
    return block ? "\x1b[1 q" : "\x1b[3 q";
}

}  // namespace platform
