// The characters of code page 437 that frames are drawn with, in four styles.
#pragma once

// The last two styles mix the strokes: double in the direction that they name, single in the
// other.
enum class FrameStyle {
    SINGLE = 1,
    DOUBLE = 2,
    DOUBLE_HORIZONTAL = 3,
    DOUBLE_VERTICAL = 4,
};

struct FrameSet {
    char horizontal;
    char vertical;
    char top_left;
    char top_right;
    char top_tee;
    char bottom_left;
    char bottom_right;
    char bottom_tee;
};

// The characters are given by position, so they must keep the order of FrameSet's members.
constexpr FrameSet frame_chars_of(FrameStyle style) {
    switch (style) {
        case FrameStyle::SINGLE:  // ─ │ ┌ ┐ ┬ └ ┘ ┴
            return {'\xc4', '\xb3', '\xda', '\xbf', '\xc2', '\xc0', '\xd9', '\xc1'};
        case FrameStyle::DOUBLE:  // ═ ║ ╔ ╗ ╦ ╚ ╝ ╩
            return {'\xcd', '\xba', '\xc9', '\xbb', '\xcb', '\xc8', '\xbc', '\xca'};
        case FrameStyle::DOUBLE_HORIZONTAL:  // ═ │ ╒ ╕ ╤ ╘ ╛ ╧
            return {'\xcd', '\xb3', '\xd5', '\xb8', '\xd1', '\xd4', '\xbe', '\xcf'};
        case FrameStyle::DOUBLE_VERTICAL:  // ─ ║ ╓ ╖ ╥ ╙ ╜ ╨
            return {'\xc4', '\xba', '\xd6', '\xb7', '\xd2', '\xd3', '\xbd', '\xd0'};
    }
    // Reached only by a number cast to the enumeration that is none of its values, and gives eight
    // NULs.
    return {};
}
