// Fixed-width fields edited in place, in the current attribute, and forms made of them.
//
// A screen whose fields have rules of their own walks them itself:
//
//     const KeyEvent key = sys_field_edit(fields[field_index]);
//     if (...) sys_show_error("..."); else sys_clear_error();
//     field_index = sys_form_step(field_index, key);
#pragma once

#include <functional>
#include <string>

#include "lib/forms/texts.hpp"

// How far the Right key takes the cursor. The renewals program keeps it on the last character.
enum class RightLimit { PastTheEnd, LastCharacter };

inline FormItem blank_field(int column, int row, int width) {
    return {column, row, std::string(width, ' ')};
}

inline FormItem blank_field(Position at, int width) {
    return blank_field(at.column, at.row, width);
}

// Gives the key that ended the editing. The text keeps its length; it is drawn as it changes.
KeyEvent sys_field_edit(FormItem& field, RightLimit limit = RightLimit::PastTheEnd);
KeyEvent sys_field_edit(Position at, std::string& text, RightLimit limit = RightLimit::PastTheEnd);

// The field that Enter, Down or Up leads to; the same one while the error box is shown.
int sys_form_step(int field_index, KeyEvent key);

// Where a form ended (one past the last field if it ran to its end), and with which key.
struct FormExit {
    int field_index = 0;
    KeyEvent key = KEY_NONE;
};

struct FormOptions {
    int first_field = 0;
    // Asked after each field; false has the field edited again, whatever the key.
    std::function<bool(int field_index, KeyEvent key)> accept;
    RightLimit right_limit = RightLimit::PastTheEnd;
};

// Edits field after field, until the last is passed or Esc, F1, Ctrl-F1 or Up on the first ends it.
FormExit sys_form_edit(FormItemList& fields, const FormOptions& options = {});

// Blanks the texts, in memory only.
void sys_form_clear(FormItemList& fields);
