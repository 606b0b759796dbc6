// Texts at positions of the current window, and the top line that every screen starts with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/console/console.hpp"

// A label, an item of a menu bar, or a field, whose width is the length of its text.
struct FormItem {
    int column = 1;
    int row = 1;
    std::string text;
};

using FormItemList = std::vector<FormItem>;

// A value shown at its field's place in the screen's layout.
inline FormItem text_at(Position at, std::string text) {
    return {at.column, at.row, std::move(text)};
}

// Clears the window, drops the error box and turns insert mode off.
void sys_new_screen();
// The product's name and today's date.
void sys_show_title();

void sys_goto(int column, int row);

// In the current attribute, or in the one given (the current one then stays as it is).
void sys_show_text(const FormItem& item);
void sys_show_text(const FormItem& item, Attribute attribute);
void sys_show_texts(const FormItemList& items);
void sys_show_texts(const FormItemList& items, Attribute attribute);

void sys_erase_texts(const FormItemList& items);
