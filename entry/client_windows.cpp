/*
 * Shows the windows that settle a client's address, quote slot and operator, and writes the typed
 * answers back into the caller's data. The address form is built from the client, edited, and
 * copied back after every pass, whatever the answer was, so a repeated pass starts from the latest
 * text. The three steps open their windows over the same area, one after another.
 */
#include "entry/client_windows.hpp"

#include "entry/boxes.hpp"
#include "entry/form.hpp"
#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"

namespace {

constexpr Area NAME_WINDOW{13, 7, 68, 9};
constexpr Position NAME_FIELD{2, 1};

// The address, the quotation to go on from and the operator are asked in turn in one window.
constexpr Area CLIENT_WINDOW{18, 10, 63, 20};

constexpr Position ADDRESS_HEADING{2, 1};
const FormItemList ADDRESS_LABELS{{25, 7, "Tel: "}, {4, 9, "Address correct (Y or N)"}};
constexpr Position FIRST_ADDRESS_LINE_FIELD{3, 2};
constexpr Position POSTCODE_FIELD{3, 7};
constexpr Position TELEPHONE_FIELD{30, 7};
constexpr Position ADDRESS_CORRECT_FIELD{29, 9};
const FormItem TOO_LONG_MESSAGE{17, 1, "Invalid Address - Too Long"};

const FormItemList OPERATOR_LABELS{{2, 2, "Operator's details:-"},
                                   {3, 4, "Date            Time of quotation"},
                                   {14, 6, "[             ]"}};
constexpr Position QUOTE_DATE_FIELD{9, 4};
constexpr Position QUOTE_TIME_FIELD{37, 4};
constexpr Position OPERATOR_FIELD{16, 6};

const FormItem QUOTES_HEADING{1, 1, "Select vehicle:-"};
constexpr int QUOTES_OFFERED = 4;

// These are indexes into the list that address_fields builds, so its order of fields must match.
// The address lines take 0 up to ADDRESS_LINE_COUNT - 1, and the postcode follows directly.
enum AddressFormField { FIRST_LINE, POSTCODE = ADDRESS_LINE_COUNT, TELEPHONE, ANSWER };

FormItemList address_fields(const CurrentClient& client) {
    FormItemList fields;
    for (int line = 0; line < ADDRESS_LINE_COUNT; ++line) {
        fields.push_back({FIRST_ADDRESS_LINE_FIELD.column, FIRST_ADDRESS_LINE_FIELD.row + line,
                          sys_pad(client.address[line], 36)});
    }
    fields.push_back(text_at(POSTCODE_FIELD, sys_pad(client.postcode, 10)));
    fields.push_back(text_at(TELEPHONE_FIELD, sys_pad(client.telephone, ADDRESS_TELEPHONE.width)));
    fields.push_back(blank_field(ADDRESS_CORRECT_FIELD, 1));
    return fields;
}

// Gives the answer to "Address correct", whatever it is.
char edit_address(CurrentClient& client, AddressFormField first_field) {
    con_clear_window(suite_config().colours.popup_fill);
    sys_show_text(text_at(ADDRESS_HEADING, client.is_new() ? "NEW Address:-" : "Address:-"));
    sys_show_texts(ADDRESS_LABELS);

    FormItemList fields = address_fields(client);
    sys_show_texts(fields);

    // The address is kept as typed; the answer comes in capitals, as every answer does.
    bool& as_typed = key_reader().no_caps;
    // The setting belongs to the shared key reader, so it is changed for the length of this edit
    // only. It starts out right for the first field, and case_of_next_field then sets it for the
    // field that the key leads to, before anything is typed there.
    const ScopedValue lower_case(as_typed, first_field != ANSWER);
    const auto case_of_next_field = [&](int field_index, KeyEvent key) {
        as_typed = sys_form_step(field_index, key) != ANSWER;
        return true;
    };
    sys_form_edit(fields, {.first_field = first_field, .accept = case_of_next_field});

    for (FormItem& field : fields) replace_double_quotes(field.text);
    for (int line = 0; line < ADDRESS_LINE_COUNT; ++line) {
        // Only the address lines lose their trailing blanks; the postcode and telephone are stored
        // as the form leaves them.
        client.address[line] = sys_rtrim(fields[FIRST_LINE + line].text);
    }
    client.postcode = fields[POSTCODE].text;
    client.telephone = fields[TELEPHONE].text;
    return fields[ANSWER].text.front();
}

// Empties every address line, so the address is typed afresh on the next pass. The postcode and
// telephone are kept.
void refuse_long_address(CurrentClient& client) {
    sys_buzz();
    sys_show_text(TOO_LONG_MESSAGE, suite_config().colours.alert);
    sys_get_key();
    client.address = {};
}

// Slots count from 0 but are shown from 1. With two quotes, slots 2 and 3 appear as a bare "3."
// and "4.", which can still be chosen.
std::string quote_list_item(int slot, std::span<const QuoteEntry> quotes) {
    std::string item = format_text("%d.", slot + 1);
    if (slot < std::ssize(quotes)) {
        item +=
            ' ' + quotes[slot].get(QUOTE_REGISTRATION) + ' ' + quotes[slot].get(QUOTE_LAST_QUOTED);
    }
    return sys_pad(item, 22);
}

}  // namespace

bool confirm_address(CurrentClient& client) {
    const PopupWindow name_window(NAME_WINDOW);
    sys_show_text(text_at(NAME_FIELD, "Mr/Ms " + client.key.initials + ' ' + client.key.surname));

    const PopupWindow window(CLIENT_WINDOW);
    // A client on file starts at the answer, since the address is usually just confirmed; a new
    // one starts at the first line.
    AddressFormField first_field = client.is_new() ? FIRST_LINE : ANSWER;
    while (true) {
        const char answer = edit_address(client, first_field);
        // "N" leaves without the test of length, and changes already typed stay in client.
        // Anything but "Y" or "N", a blank included, brings the form back.
        if (answer == 'N') return false;
        if (answer != 'Y') continue;
        if (address_lines_fit(client.address)) return true;
        refuse_long_address(client);
        first_field = FIRST_LINE;
    }
}

// Always offers QUOTES_OFFERED lines, however many quotes there are, so the caller must compare
// the result with the number of quotes before using it as an index.
int choose_quote(std::span<const QuoteEntry> quotes) {
    PopupMenu menu{10, 3, {}};
    for (int slot = 0; slot < QUOTES_OFFERED; ++slot) {
        menu.items.push_back(quote_list_item(slot, quotes));
    }
    const PopupWindow window(CLIENT_WINDOW);
    sys_show_text(QUOTES_HEADING);
    return choose_from_popup(menu);
}

void ask_operator_name(std::string& name, const std::string& date, const std::string& time) {
    const PopupWindow window(CLIENT_WINDOW);
    sys_show_texts(OPERATOR_LABELS);
    sys_show_texts({text_at(QUOTE_DATE_FIELD, date), text_at(QUOTE_TIME_FIELD, time)});

    FormItemList fields{text_at(OPERATOR_FIELD, sys_pad(name, QUOTE_OPERATOR.width))};
    sys_show_texts(fields);
    sys_form_edit(fields);
    // The name was padded to the width of its field for editing, and it is not trimmed again here.
    name = fields.front().text;
    replace_double_quotes(name);
}
