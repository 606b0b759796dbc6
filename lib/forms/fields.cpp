/*
 * Edits fields of fixed length in place and leads the user through a form made of them.
 * FieldEditor handles the keys that change a field; any key it refuses ends the field and is
 * returned, and sys_form_edit uses it to move on or leave. Changes go straight into the caller's
 * string, so Esc does not undo them.
 */
#include "lib/forms/fields.hpp"

#include <algorithm>

#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"

namespace {

// The text of a field, which keeps its length, and the cursor's place in it.
struct FieldEditor {
    std::string& text;
    RightLimit limit;
    std::size_t place = 0;

    void remove() {
        if (place < text.size()) text.erase(place, 1).push_back(' ');
    }

    void type(KeyEvent key) {
        // After the last character has been typed, place equals the length, even under
        // RightLimit::LastCharacter, and more typing only beeps.
        if (place >= text.size() || !is_printable(key)) return sys_beep();
        // Makes room by dropping the field's last character. Typing X at place 1 of "AB  " gives
        // "AXB " in insert mode and "AX  " otherwise.
        if (key_reader().insert_mode) text.insert(place, 1, ' ').pop_back();
        text[place++] = character_of(key);
    }

    void move_left() {
        if (place > 0) --place;
    }

    void move_right() {
        const std::size_t kept_ahead = limit == RightLimit::LastCharacter ? 1 : 0;
        if (place + kept_ahead < text.size()) ++place;
    }

    // False for a key that ends the editing.
    bool apply(KeyEvent key) {
        switch (key) {
            case KEY_LEFT: move_left(); return true;
            case KEY_RIGHT: move_right(); return true;
            case KEY_DELETE: remove(); return true;
            case KEY_BACKSPACE:
                move_left();
                remove();
                return true;
            case KEY_F2:
                std::ranges::fill(text, ' ');
                place = 0;
                return true;
            default:
                if (is_extended(key) || key < ' ') return false;
                type(key);
                return true;
        }
    }
};

int step_of(KeyEvent key) {
    return (key == KEY_ENTER || key == KEY_DOWN) - (key == KEY_UP);
}

}  // namespace

KeyEvent sys_field_edit(Position at, std::string& text, RightLimit limit) {
    con_cursor_line();
    sys_show_insert_state();

    FieldEditor editor{text, limit};
    while (true) {
        sys_goto(at.column + static_cast<int>(editor.place), at.row);
        const std::string before = text;
        const KeyEvent key = sys_get_key();
        if (!editor.apply(key)) return key;
        // Moving the cursor alone needs no redraw.
        if (text != before || is_printable(key)) {
            con_put_cells(con_absolute(at), text, con_get_attr());
        }
    }
}

KeyEvent sys_field_edit(FormItem& field, RightLimit limit) {
    return sys_field_edit({field.column, field.row}, field.text, limit);
}

int sys_form_step(int field_index, KeyEvent key) {
    // While an error box is up the user stays on the same field.
    return error_shown() ? field_index : std::max(field_index + step_of(key), 0);
}

FormExit sys_form_edit(FormItemList& fields, const FormOptions& options) {
    int field_index = options.first_field;
    KeyEvent key = KEY_NONE;
    while (field_index < std::ssize(fields)) {
        key = sys_field_edit(fields[field_index], options.right_limit);
        // A refused key, Esc included, leads back into the same field.
        if (options.accept && !options.accept(field_index, key)) continue;

        const bool above_the_first = key == KEY_UP && field_index == 0;
        if (above_the_first || key == KEY_ESC || key == KEY_F1 || key == KEY_CTRL_F1) break;
        // Enter on the last field makes the index equal to the number of fields, which ends the
        // loop and tells the caller that the form was completed. A key without a step edits the
        // same field again.
        field_index += step_of(key);
    }
    return {field_index, key};
}

void sys_form_clear(FormItemList& fields) {
    // Filled and not emptied, because a field's length is the room it has for typing.
    for (FormItem& field : fields) std::ranges::fill(field.text, ' ');
}
