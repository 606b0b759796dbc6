/*
 * Keeps nested windows as a stack. Opening one puts the current window, the cursor shape and the
 * cells about to be covered on console_state().covered; closing takes the latest entry off, so
 * windows must close in the reverse order of opening. Moving and resizing go through relocate,
 * which keeps that entry's cells in step with the window's place. The window at the bottom has no
 * entry, so it can be neither moved, resized nor closed.
 */
#include "lib/console/window.hpp"

#include <algorithm>
#include <string>

#include "lib/console/console_state.hpp"

namespace {

constexpr Area MOVING_LIMITS{1, 1, SCREEN_COLUMNS - 1, SCREEN_ROWS - 1};
// Measured from edge to edge, so shrinking stops at five cells, the frame included.
constexpr int LEAST_EDGE_DISTANCE = 4;

void draw_frame(Area outer, const FrameChars& frame) {
    // A negative count would turn into a huge length, so a width below 2 gives an empty string. A
    // width of 6 gives four characters between the corners.
    const std::string across(std::max(outer.width() - 2, 0), frame.horizontal);
    const auto put = [&](int column, int row, const std::string& text) {
        con_put_cells({column, row}, text, frame.attribute);
    };
    put(outer.left, outer.top, frame.top_left + across + frame.top_right);
    for (int row = outer.top + 1; row < outer.bottom; ++row) {
        put(outer.left, row, {frame.vertical});
        put(outer.right, row, {frame.vertical});
    }
    put(outer.left, outer.bottom, frame.bottom_left + across + frame.bottom_right);
}

void draw_empty(const WindowState& window) {
    // The fill covers the frame's cells too, so the frame has to be drawn after it. con_goto
    // counts within the current window, so the window given here must already be the current one.
    con_fill(window.outer, window.fill);
    if (window.frame) draw_frame(window.outer, *window.frame);
    con_goto(1, 1);
}

// The area with its edge on that side moved outwards, or inwards for a negative step.
Area with_edge_moved(Area area, Direction side, int step) {
    switch (side) {
        case Direction::Up: area.top -= step; break;
        case Direction::Down: area.bottom += step; break;
        case Direction::Left: area.left -= step; break;
        case Direction::Right: area.right += step; break;
    }
    return area;
}

Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Left: return Direction::Right;
        default: return Direction::Left;
    }
}

bool has_room(Direction side) {
    if (console_state().covered.empty()) return false;
    const Area outer = console_state().window.outer;
    switch (side) {
        case Direction::Up: return outer.top > MOVING_LIMITS.top;
        case Direction::Down: return outer.bottom < MOVING_LIMITS.bottom;
        case Direction::Left: return outer.left > MOVING_LIMITS.left;
        default: return outer.right < MOVING_LIMITS.right;
    }
}

// Uncovers the window's old place and notes what lies in the new one.
void relocate(Area outer) {
    // The old place is restored before the new one is copied. The two overlap, and the other order
    // would keep the window's own cells as background. There must be an entry in covered.
    AreaCopy& under = console_state().covered.back().cells;
    under.put_back();
    under = AreaCopy(outer);
    console_state().window.outer = outer;
}

void resize(Area outer) {
    relocate(outer);
    draw_empty(console_state().window);
}

struct MoveKey {
    KeyEvent key;
    Direction direction;
    int cells;
};

constexpr MoveKey MOVE_KEYS[] = {{KEY_UP, Direction::Up, 1},
                                 {KEY_DOWN, Direction::Down, 1},
                                 {KEY_LEFT, Direction::Left, 1},
                                 {KEY_RIGHT, Direction::Right, 1},
                                 {KEY_CTRL_LEFT, Direction::Left, 8},
                                 {KEY_CTRL_RIGHT, Direction::Right, 8},
                                 {KEY_HOME, Direction::Left, SCREEN_COLUMNS},
                                 {KEY_END, Direction::Right, SCREEN_COLUMNS},
                                 {KEY_CTRL_HOME, Direction::Up, SCREEN_ROWS},
                                 {KEY_CTRL_END, Direction::Down, SCREEN_ROWS}};

}  // namespace

void con_window_open(const WindowGeometry& geometry, std::optional<FrameChars> frame) {
    ConsoleState& state = console_state();
    // Both edges belong to the window: column 7 and width 67 give a right edge of 7 + 67 - 1 = 73.
    const Area outer{geometry.column, geometry.row, geometry.column + geometry.width - 1,
                     geometry.row + geometry.height - 1};
    // The cells have to be copied before draw_empty writes over them.
    state.covered.push_back({state.window, platform::screen().cursor_kind, AreaCopy(outer)});
    state.window = {outer, frame, geometry.fill, con_get_attr()};
    draw_empty(state.window);
    platform::screen().cursor_kind = geometry.cursor;
}

void con_window_open_screen() {
    ConsoleState& state = console_state();
    // Its width and height come to 0, so closing finds no cells to put back.
    constexpr Area NO_CELLS{1, 1, 0, 0};
    state.covered.push_back({state.window, platform::screen().cursor_kind, AreaCopy(NO_CELLS)});
    state.window = WindowState{.text_attribute = con_get_attr(),
                               .write_position = state.window.write_position};
}

void con_window_close() {
    ConsoleState& state = console_state();
    if (state.covered.empty()) return;

    // This refers into the vector, so pop_back has to wait until after the last use.
    const Covered& covered = state.covered.back();
    covered.cells.put_back();
    state.window = covered.window;
    platform::screen().cursor = state.window.write_position;
    platform::screen().cursor_kind = covered.cursor_kind;
    state.covered.pop_back();
}

void con_window_move(Direction direction) {
    if (!has_room(direction)) return;

    // Both copies are taken before relocate, which paints the old background over the window and
    // changes its outer area.
    const WindowState before = console_state().window;
    const AreaCopy contents(before.outer);
    // Going right, columns 10 to 20 become 10 to 21 and then 11 to 21, so the width stays 11. A
    // write position in column 12 moves to 12 + 11 - 10 = 13.
    const Area stretched = with_edge_moved(before.outer, direction, 1);
    const Area moved = with_edge_moved(stretched, opposite(direction), -1);
    relocate(moved);
    contents.put_at({moved.left, moved.top});
    set_write_position({before.write_position.column + moved.left - before.outer.left,
                        before.write_position.row + moved.top - before.outer.top},
                       before.absolute);
}

void con_window_grow(Direction direction) {
    if (has_room(direction)) resize(with_edge_moved(console_state().window.outer, direction, 1));
}

void con_window_shrink(Direction direction) {
    if (console_state().covered.empty()) return;

    // The edge opposite the given side comes in: shrinking Up lifts the bottom. Rows 5 to 10
    // become 5 to 9, a distance of 4, which is allowed; the next step would leave 3 and is
    // refused.
    const Area shrunk = with_edge_moved(console_state().window.outer, opposite(direction), -1);
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const int edge_distance = vertical ? shrunk.bottom - shrunk.top : shrunk.right - shrunk.left;
    if (edge_distance >= LEAST_EDGE_DISTANCE) resize(shrunk);
}

void con_window_move_keys() {
    for (KeyEvent key = con_wait_key(); key != KEY_ESC; key = con_wait_key()) {
        const auto move = std::ranges::find(MOVE_KEYS, key, &MoveKey::key);
        if (move == std::end(MOVE_KEYS)) continue;
        // Each step checks for room itself, so a long move stops at the limit. With the right edge
        // at 75, Ctrl-Right moves the window 4 cells to 79 and its other 4 steps do nothing.
        for (int step = 0; step < move->cells; ++step) con_window_move(move->direction);
    }
}
