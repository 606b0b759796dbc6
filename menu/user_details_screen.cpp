/*
 * Edits the user's name, address and telephone number on one screen and saves them. fields_of
 * lists references into a UserDetails, edit_fields changes the texts through them, and
 * edit_user_details then writes the whole.
 */
#include "menu/user_details_screen.hpp"

#include <vector>

#include "lib/config/config.hpp"
#include "lib/config/user_details.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/text/text.hpp"
#include "menu/office_screen.hpp"

namespace {

constexpr int FIELD_COLUMN = 14;
constexpr int NAME_ROW = 7;
constexpr int ADDRESS_ROW = 9;
constexpr int TELEPHONE_ROW = 15;

const FormItemList LABELS{
    {30, 3, "Details of User"},
    {3, NAME_ROW, "Name"},
    {3, ADDRESS_ROW, "Address"},
    {3, TELEPHONE_ROW, "Tel no."},
};
const FormItem PROMPT{17, 23, "Enter - Users Name, Address & Telephone number"};

struct Field {
    int row;
    std::size_t width;
    // Refers into the UserDetails, which must outlive the field.
    std::string& text;
};

std::vector<Field> fields_of(UserDetails& details) {
    std::vector<Field> fields{{NAME_ROW, UserDetails::NAME_WIDTH, details.name}};
    // The address lines take successive rows from 9, and with the telephone on row 15 there is
    // room for six.
    for (int row = ADDRESS_ROW; std::string & line : details.address) {
        fields.push_back({row++, UserDetails::ADDRESS_WIDTH, line});
    }
    fields.push_back({TELEPHONE_ROW, UserDetails::TELEPHONE_WIDTH, details.telephone});
    return fields;
}

void edit_fields(const std::vector<Field>& fields) {
    const TextColour field_colour(suite_config().colours.bright);
    const ScopedValue as_typed(key_reader().no_caps, true);
    for (const Field& field : fields) {
        // Padded in place, so the padded texts are what goes on to write_user_details.
        field.text = sys_pad(field.text, field.width);
        sys_show_text({FIELD_COLUMN, field.row, field.text});
    }

    con_cursor_line();
    for (int index = 0; index < std::ssize(fields);) {
        const KeyEvent key = sys_field_edit({FIELD_COLUMN, fields[index].row}, fields[index].text);
        // Ends the editing only: the caller still saves what has been typed so far.
        if (key == KEY_ESC) return;
        index = sys_form_step(index, key);
    }
}

}  // namespace

void edit_user_details() {
    UserDetails details = read_user_details().value_or(UserDetails{});

    show_office_screen({2, 4, 22, 24});
    sys_show_texts(LABELS);
    show_prompt(PROMPT, suite_config().colours.bar);
    edit_fields(fields_of(details));

    write_user_details(details);
    // Comes after the write, so that the name loaded is the one just saved.
    cfg_load_user_name();
}
