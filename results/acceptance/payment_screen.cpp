/*
 * Takes the operator through three charge lines, field by field, in a pop-up window and returns
 * the lines as edited. confirm_payments works on a copy of the proposal. For each field,
 * edit_field turns the line into texts, has one of them edited and reads the whole line back.
 * Leaving an amount forwards can draw a debit note number from the counter that all stations
 * share. The ITEMS table and the Column order steer drawing, help and editing alike.
 */
#include "results/acceptance/payment_screen.hpp"

#include <array>

#include "lib/config/config.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/text/numbers.hpp"
#include "results/acceptance/acceptance_form.hpp"
#include "results/screen_parts.hpp"

namespace {

constexpr Area WINDOW{13, 8, 67, 17};

struct Item {
    PaymentLine PaymentLines::*line;
    int row;
    std::string_view label;
    std::string_view amount_help;
};

constexpr std::array<Item, 3> ITEMS{{
    {&PaymentLines::premium, 5, "Premium:", "Enter selected Gross Premium"},
    {&PaymentLines::legal_expenses, 6, "Legal Exp:", "Enter amount of Legal Expenses"},
    {&PaymentLines::broker_fee, 7, "Broker Fee:", "Enter amount of Broker Fee"},
}};

// This is the order of editing, and also that of FIELD_COLUMNS and of the texts in fields_of, so
// all three must change together.
enum Column { AMOUNT, NOTE_NUMBER, COLLECTED, CODE, COLUMN_COUNT };

constexpr std::array<int, COLUMN_COUNT> FIELD_COLUMNS{14, 25, 37, 48};

using ItemFields = std::array<FormItem, COLUMN_COUNT>;

ItemFields fields_of(const PaymentLine& line, int row) {
    return {{{FIELD_COLUMNS[AMOUNT], row, format_amount(line.amount)},
             {FIELD_COLUMNS[NOTE_NUMBER], row, sys_pad(line.note_number, 8)},
             {FIELD_COLUMNS[COLLECTED], row, format_amount(line.collected)},
             {FIELD_COLUMNS[CODE], row, sys_pad(line.code, 2)}}};
}

// All four texts are read back, though only one was edited. The note number and the code come back
// padded, a code of C as "C ", which is why a missing number is tested with is_blank.
PaymentLine line_of(const ItemFields& fields) {
    return {.amount = sys_round(to_real(fields[AMOUNT].text), 2),
            .note_number = fields[NOTE_NUMBER].text,
            .collected = sys_round(to_real(fields[COLLECTED].text), 2),
            .code = fields[CODE].text};
}

void show_line(const PaymentLine& line, int row) {
    for (const FormItem& field : fields_of(line, row)) sys_show_text(field);
}

std::string_view help_for(const Item& item, Column column) {
    switch (column) {
        case AMOUNT: return item.amount_help;
        case NOTE_NUMBER: return "Enter Debit Note number";
        case COLLECTED: return "Enter amount collected in respect of this item";
        default: return "Enter C=Cash, CK=Cheque, CC=Credit Card or DD=Direct Payment";
    }
}

// The policy is stored by now and must still be posted, so the operator can type a number instead.
void issue_note_number(PaymentLine& line) {
    if (line.amount == 0 || !is_blank(line.note_number)) return;
    // A number is spent once issued: setting the amount back to zero later does not return it to
    // the counter.
    run_menu_action([&] { line.note_number = next_note_number(); });
}

// Only warns: the code stays in the line as typed. With nothing collected, no code is asked for.
void check_code(const PaymentLine& line) {
    if (line.collected == 0 || line.code.starts_with('C') || line.code == "DD") return;
    sys_show_error("C=Cash, CK=Cheque, CC=Credit Card or DD=Direct Payment");
}

// No ledger has a place for less than nothing.
bool is_negative(const PaymentLine& line, Column column) {
    return (column == AMOUNT && line.amount < 0) || (column == COLLECTED && line.collected < 0);
}

// An amount that is refused, or that Esc leaves refused, is not taken: the line keeps what it held.
KeyEvent edit_field(PaymentLine& line, const Item& item, Column column) {
    show_field_help(help_for(item, column));
    ItemFields fields = fields_of(line, item.row);
    const KeyEvent key = sys_field_edit(fields[column]);
    // Takes away a message left by the field before. One shown further down therefore stays up
    // while the next field is edited.
    sys_clear_error();
    const PaymentLine typed = line_of(fields);
    if (is_negative(typed, column)) {
        if (key != KEY_ESC) sys_show_error("Enter numeric no. - NN.NN");
    } else {
        line = typed;
        // Up and Esc keep what was typed but do not count as passing the field, so no number is
        // issued and no code checked.
        if (key != KEY_UP && key != KEY_ESC) {
            if (column == AMOUNT) issue_note_number(line);
            if (column == CODE) check_code(line);
        }
    }
    // The whole line is redrawn, as a note number may have been filled in beside the amount, or a
    // refused amount must give way to the old one.
    show_line(line, item.row);
    return key;
}

void draw_payments(const PaymentLines& lines) {
    sys_shadow(with_shadow(WINDOW));
    sys_draw_lines({horizontal_line(2, 1, 53)});
    sys_show_texts({{17, 1, "Confirmation  Screen"},
                    {4, 3, "Item"},
                    {16, 3, "Amount"},
                    {26, 3, "Dr.Note"},
                    {36, 3, "Collected"},
                    {48, 3, "Code"}});
    for (const Item& item : ITEMS) {
        sys_show_text({2, item.row, std::string(item.label)});
        show_line(lines.*item.line, item.row);
    }
}

}  // namespace

PaymentLines confirm_payments(const PaymentLines& proposed) {
    const ColourScheme& colours = suite_config().colours;
    // Declared before the window, so that it is destroyed after it, and taken with the shadow,
    // which lies outside the window itself.
    const SavedArea saved(with_shadow(WINDOW));
    const Window window(window_over(WINDOW, colours.popup_fill), double_frame(colours.popup_frame));
    const TextColour colour(colours.popup_text);

    PaymentLines lines = proposed;
    draw_payments(lines);
    for (int field_index = 0; field_index < std::ssize(ITEMS) * COLUMN_COUNT;) {
        // Fields are numbered through all the lines: field 6 is item 6 / 4 = 1, legal expenses,
        // and column 6 % 4 = 2, the money collected.
        const Item& item = ITEMS[field_index / COLUMN_COUNT];
        const auto column = static_cast<Column>(field_index % COLUMN_COUNT);
        const KeyEvent key = edit_field(lines.*item.line, item, column);
        // Esc ends the editing but cancels nothing: earlier entries and issued numbers are
        // returned too.
        if (key == KEY_ESC) break;
        field_index = sys_form_step(field_index, key);
    }
    return lines;
}
