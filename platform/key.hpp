// A key as the programs see it. A character is its code in code page 437, so `key == 'Y'` works;
// an extended key is its PC scan code above the characters.
#pragma once

enum KeyEvent : int {
    KEY_NONE = 0,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_ESC = 27,

    KEY_EXTENDED = 256,
    KEY_SHIFT_TAB = KEY_EXTENDED + 15,
    KEY_F1 = KEY_EXTENDED + 59,
    KEY_F2,
    KEY_F3,
    KEY_F4,
    KEY_F5,
    KEY_F6,
    KEY_F7,
    KEY_F8,
    KEY_F9,
    KEY_F10,
    KEY_HOME = KEY_EXTENDED + 71,
    KEY_UP,
    KEY_PAGE_UP,
    KEY_LEFT = KEY_EXTENDED + 75,
    KEY_RIGHT = KEY_EXTENDED + 77,
    KEY_END = KEY_EXTENDED + 79,
    KEY_DOWN,
    KEY_PAGE_DOWN,
    KEY_INSERT,
    KEY_DELETE,
    KEY_SHIFT_F1,
    KEY_SHIFT_F10 = KEY_SHIFT_F1 + 9,
    KEY_CTRL_F1,
    KEY_CTRL_LEFT = KEY_EXTENDED + 115,
    KEY_CTRL_RIGHT,
    KEY_CTRL_END,
    KEY_CTRL_PAGE_DOWN,
    KEY_CTRL_HOME,
    KEY_CTRL_PAGE_UP = KEY_EXTENDED + 132,
    KEY_CTRL_UP = KEY_EXTENDED + 141,
    KEY_CTRL_DOWN = KEY_EXTENDED + 145,
};

constexpr bool is_extended(KeyEvent key) {
    return key >= KEY_EXTENDED;
}

// What a field takes as text.
constexpr bool is_printable(KeyEvent key) {
    return key >= ' ' && key <= '\x7f';
}

constexpr KeyEvent key_of(char character) {
    return static_cast<KeyEvent>(static_cast<unsigned char>(character));
}

// NUL for an extended key.
constexpr char character_of(KeyEvent key) {
    return is_extended(key) ? '\0' : static_cast<char>(key);
}
