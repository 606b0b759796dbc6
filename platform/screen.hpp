// The 80 by 25 grid that the programs draw into. It is only memory: the terminal shows it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int SCREEN_ROWS = 25;

// A PC text attribute: foreground in the low four bits, background in the next three, then blink.
using Attribute = int;
inline constexpr Attribute ATTRIBUTE_PLAIN = 0x07;
inline constexpr Attribute ATTRIBUTE_INTENSE = 0x08;
inline constexpr Attribute ATTRIBUTE_BLINK = 0x80;

enum class CursorKind { Hidden, Line, Block };

// Column 1, row 1 is the top-left corner.
struct Position {
    int column = 0;
    int row = 0;

    bool operator==(const Position&) const = default;
};

namespace platform {

struct Cell {
    char character = ' ';  // code page 437
    std::uint8_t attribute = ATTRIBUTE_PLAIN;

    bool operator==(const Cell&) const = default;
};

class Screen {
public:
    static constexpr bool holds(Position at) {
        return at.column >= 1 && at.column <= SCREEN_COLUMNS && at.row >= 1 &&
               at.row <= SCREEN_ROWS;
    }

    // Beyond the edges cells read as blank and cannot be written.
    Cell cell(Position at) const { return holds(at) ? cells_[at.row - 1][at.column - 1] : Cell{}; }
    void put(Position at, Cell cell) {
        if (holds(at)) cells_[at.row - 1][at.column - 1] = cell;
    }

    Position cursor{1, 1};
    CursorKind cursor_kind = CursorKind::Line;

private:
    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells_{};
};

inline Screen& screen() {
    static Screen the_screen;
    return the_screen;
}

}  // namespace platform
