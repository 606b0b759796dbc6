/*
 * Turns lists of FrameLine values into characters on the screen, and darkens strips of it for
 * shadows. box_lines and screen_frame only build lists; drawing starts in sys_draw_lines, which
 * counts from the current window, or sys_draw_lines_abs, which counts from the screen. Both hand
 * each line to draw_line in list order, so a later line overwrites the cells it shares with an
 * earlier one.
 */
#include "lib/forms/frames.hpp"

#include <algorithm>

#include "lib/config/config.hpp"

namespace {

// `origin` is where column 1, row 1 lies on the screen.
void draw_line(const FrameLine& line, Position origin) {
    const auto& chars = suite_config().frame_chars;
    const Area& span = line.span;
    // Positions count from 1, hence the two subtractions: with the origin at column 10, row 5,
    // position 1, 1 lands on 10, 5 itself.
    const auto put = [&](int column, int row, char character) {
        con_put_cells({origin.column + column - 1, origin.row + row - 1}, {&character, 1},
                      con_get_attr());
    };
    const auto put_ends = [&](char top, char bottom) {
        put(span.left, span.top, top);
        put(span.left, span.bottom, bottom);
    };

    // Stops short of both ends, which put_ends fills for sides and dividers. A horizontal line has
    // equal top and bottom, so nothing is drawn here for it.
    for (int row = span.top + 1; row < span.bottom; ++row) put(span.left, row, chars.vertical);
    switch (line.kind) {
        case FrameLine::Kind::Horizontal:
            for (int column = span.left; column <= span.right; ++column) {
                put(column, span.top, chars.horizontal);
            }
            break;
        case FrameLine::Kind::LeftSide: put_ends(chars.top_left, chars.bottom_left); break;
        case FrameLine::Kind::RightSide: put_ends(chars.top_right, chars.bottom_right); break;
        case FrameLine::Kind::Divider: put_ends(chars.top_tee, chars.bottom_tee); break;
        case FrameLine::Kind::Vertical: break;
    }
}

// Each character is read back and written again with a new attribute, so the text under a shadow
// stays readable. Multiplying by 16 moves the shadow colour into the background half of the
// attribute.
void shade(Area area) {
    const Attribute shadow = suite_config().colours.shadow * 16 + ATTRIBUTE_PLAIN;
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            const char character = platform::screen().cell({column, row}).character;
            con_put_cells({column, row}, {&character, 1}, shadow);
        }
    }
}

}  // namespace

FrameLines box_lines(Area box) {
    return {horizontal_line(box.top, box.left, box.right),
            horizontal_line(box.bottom, box.left, box.right),
            left_side(box.left, box.top, box.bottom), right_side(box.right, box.top, box.bottom)};
}

// The rows may come in any order, but there must be at least one, as minmax needs a value. The
// sides go last: with rows 1, 3 and 25 they put corners on rows 1 and 25 and a plain vertical over
// both ends of row 3.
FrameLines screen_frame(const std::vector<int>& rows) {
    FrameLines lines;
    for (const int row : rows) lines.push_back(horizontal_line(row, 1, SCREEN_COLUMNS));
    const auto [top, bottom] = std::ranges::minmax(rows);
    lines.push_back(left_side(1, top, bottom));
    lines.push_back(right_side(SCREEN_COLUMNS, top, bottom));
    return lines;
}

void sys_draw_lines(const FrameLines& lines) {
    for (const FrameLine& line : lines) draw_line(line, con_absolute({1, 1}));
}

void sys_draw_lines_abs(const FrameLines& lines) {
    for (const FrameLine& line : lines) draw_line(line, {1, 1});
}

// For a box from 10, 5 to 20, 8 the widened area ends at 22, 9. The strips are then columns 12 to
// 22 of row 9, and columns 21 and 22 of rows 6 to 9. Where they overlap, shading twice gives the
// same result.
void sys_shadow(Area shadowed) {
    const auto [left, top, right, bottom] = shadowed;
    shade({left + 2, bottom, right, bottom});
    shade({right - 1, top + 1, right, bottom});
}
