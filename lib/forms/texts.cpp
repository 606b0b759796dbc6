/*
 * Writes texts at window positions and prepares a fresh screen. The overloads that take an
 * attribute set it for the length of the call and then use the plain ones.
 */
#include "lib/forms/texts.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/text/dates.hpp"

void sys_new_screen() {
    forget_error();
    con_clear_window(suite_config().colours.normal);
    sys_goto(1, 1);
    // Insert mode must be off before its state is shown, or the old state would appear on the new
    // screen.
    key_reader().insert_mode = false;
    sys_show_insert_state();
}

void sys_show_title() {
    const ColourScheme& colours = suite_config().colours;
    sys_show_text({35, 1, "Drovantine"}, colours.normal);
    sys_show_text(text_at(DATE_POSITION, today()), colours.bright);
}

void sys_goto(int column, int row) {
    con_goto(column, row);
}

void sys_show_text(const FormItem& item) {
    sys_goto(item.column, item.row);
    con_puts(item.text);
}

void sys_show_text(const FormItem& item, Attribute attribute) {
    const TextColour colour(attribute);
    sys_show_text(item);
}

void sys_show_texts(const FormItemList& items) {
    for (const FormItem& item : items) sys_show_text(item);
}

void sys_show_texts(const FormItemList& items, Attribute attribute) {
    const TextColour colour(attribute);
    sys_show_texts(items);
}

void sys_erase_texts(const FormItemList& items) {
    for (const FormItem& item : items) {
        // Writes as many blanks as the text has characters, in the current attribute, so that
        // attribute's background is what remains.
        sys_show_text({item.column, item.row, std::string(item.text.size(), ' ')});
    }
}
