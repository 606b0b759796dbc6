// Frame lines in the configured style and the current attribute, and drop shadows.
#pragma once

#include <vector>

#include "lib/console/console.hpp"

struct FrameLine {
    enum class Kind { Horizontal, LeftSide, RightSide, Divider, Vertical };
    Kind kind;
    Area span;
};

using FrameLines = std::vector<FrameLine>;

// Both ends are drawn. Lines are drawn in order, so list the sides after what they cross.
constexpr FrameLine horizontal_line(int row, int first_column, int last_column) {
    return {FrameLine::Kind::Horizontal, {first_column, row, last_column, row}};
}

// With corners at the ends.
constexpr FrameLine left_side(int column, int top, int bottom) {
    return {FrameLine::Kind::LeftSide, {column, top, column, bottom}};
}

constexpr FrameLine right_side(int column, int top, int bottom) {
    return {FrameLine::Kind::RightSide, {column, top, column, bottom}};
}

// With tees at the ends.
constexpr FrameLine divider(int column, int top, int bottom) {
    return {FrameLine::Kind::Divider, {column, top, column, bottom}};
}

// Only between the two rows.
constexpr FrameLine vertical_line(int column, int top, int bottom) {
    return {FrameLine::Kind::Vertical, {column, top, column, bottom}};
}

FrameLines box_lines(Area box);

// Across the screen at each of the rows, and down both sides from the first to the last.
FrameLines screen_frame(const std::vector<int>& rows);

void sys_draw_lines(const FrameLines& lines);
void sys_draw_lines_abs(const FrameLines& lines);

// Takes the box widened by its shadow, in absolute positions.
void sys_shadow(Area shadowed);

constexpr Area with_shadow(Area box) {
    return {box.left, box.top, box.right + 2, box.bottom + 1};
}
