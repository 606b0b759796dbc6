// What the menu's screens share: the office's header and frame, and pop-up menus with a shadow.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "lib/forms/menus.hpp"

// A new screen, without clock or indicators, under the date and the office's name. The frame has
// a line across each of the rows and runs from the first of them to the last.
void show_office_screen(std::initializer_list<int> line_rows);

// Used on a colour display only.
struct MenuStyle {
    Attribute items;
    Attribute bar;
};

// The utility menu's bar is cyan: the usual bar's black moved to the background is black on black.
inline constexpr MenuStyle MAIN_MENU_STYLE{.items = 0x2F, .bar = 0x70};     // on green
inline constexpr MenuStyle UTILITY_MENU_STYLE{.items = 0x70, .bar = 0x30};  // on white
inline constexpr MenuStyle SUB_MENU_STYLE{.items = 0x30, .bar = 0x70};      // on cyan

// Every item is padded to the width.
PopupMenu padded_menu(Position corner, std::size_t width,
                      std::initializer_list<std::string_view> items);

MenuChoice choose_from(const PopupMenu& menu, int first_index, MenuStyle style, Area shadow);
