// The menu bar and the framed pop-up menu. Both stay on the screen when they return.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/config/colours.hpp"
#include "lib/console/scoped_value.hpp"
#include "lib/forms/texts.hpp"

// The item under the bar, counted from 0, and the key that ended the menu.
struct MenuChoice {
    int index = 0;
    KeyEvent key = KEY_NONE;
};

// Left and Right move the bar. Any other key ends the menu, a hot letter on its own item.
MenuChoice sys_menu_bar(const FormItemList& items, int menu_bar_index = 0);
// Moves the bar as the key asks, if it is Left or Right, and gives its new place.
int sys_menu_bar_step(const FormItemList& items, int menu_bar_index, KeyEvent key);
// The items with their hot letters marked, and no bar.
void sys_show_menu_items(const FormItemList& items);

struct PopupMenu {
    int column = 1;  // of the frame's top-left corner
    int row = 1;
    std::vector<std::string> items;
};

// Up and Down move the bar. Left, Right and any character end the menu, a hot letter on its item.
MenuChoice sys_menu_popup(const PopupMenu& menu, int popup_index = 0);
// At the write position, with its first character other than a blank marked.
void sys_show_hot_item(std::string_view text);
// Blanks the row under the menu's corner.
void sys_blank_popup_line(const PopupMenu& menu);

// On a colour display, menus have these colours until the end of the scope.
class [[nodiscard]] MenuColours {
public:
    explicit MenuColours(Attribute text, Attribute bar = COLOUR_SCHEME.bar);

private:
    ScopedValue<ColourScheme> scheme_;
};
