/*
 * Lets the operator edit the printer definitions as a table, with a row for each question and a
 * column for each use. The QUESTIONS table drives the screen: an entry holds the label, the row,
 * the member of PrinterDef and the functions that check and show the answer. fields_of joins
 * questions and definitions into one list, which edit_printer_config walks with edit_field. The
 * fields refer straight into the definitions, so each answer is already in place when they are
 * written at the end.
 */
#include "menu/printer_config.hpp"

#include <array>
#include <string_view>

#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/masks.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/printing/printer_def.hpp"
#include "lib/text/numbers.hpp"
#include "menu/office_screen.hpp"

namespace {

constexpr int NARROWEST_LETTER = 65;
constexpr int WIDEST_LETTER = 73;

// ---- What is wrong with a field, if anything

std::string_view device_error(std::string_view text) {
    // A blank is accepted beside the four letters, and device_name shows it as spaces.
    return is_one_of(char_at(text, 0), " MLFS") ? ""
                                                : "Enter M=Matrix, L=Laser, F=File or S=Monitor";
}

std::string_view yes_no_error(std::string_view text) {
    return sys_check_yn(text) ? "" : "Enter Y=Yes or N=No";
}

std::string_view number_error(std::string_view text) {
    return to_int(text) > 0 ? "" : "Enter a numeric response";
}

std::string_view width_error(std::string_view text) {
    const int width = to_int(text);
    // Zero or less gets the message about numbers. Of the rest, 65 and 73 pass, while 64 and 74
    // get the message about the range.
    if (width <= 0) return number_error(text);
    return width >= NARROWEST_LETTER && width <= WIDEST_LETTER
               ? ""
               : "Valid response is between 65 and 73";
}

// ---- What is shown over a field

std::string_view device_name(std::string_view text) {
    // Every result is seven characters wide, so that a short name wipes out a longer one shown
    // before it.
    switch (char_at(text, 0)) {
        case PRINTER_MATRIX: return "Matrix ";
        case PRINTER_LASER: return "Laser  ";
        case PRINTER_FILE: return "File   ";
        case PRINTER_SCREEN: return "Monitor";
        default: return "       ";
    }
}

std::string_view yes_or_no(std::string_view text) {
    return text == "Y" ? "Yes" : "No ";
}

std::string_view as_typed(std::string_view text) {
    return text;
}

// ---- The screen

struct Question {
    const char* label;
    int row;
    // Names a member, not an object: fields_of applies it to each definition in turn, so that one
    // question serves every column.
    std::string PrinterDef::*answer;
    std::string_view (*meaning)(std::string_view);
    std::string_view (*error)(std::string_view);
    int prompt_column;
    const char* prompt;
};

constexpr std::array<Question, 6> QUESTIONS{{
    {"Device", 8, &PrinterDef::kind, device_name, device_error, 6,
     "Enter - M=Matrix Printer, L=Laser Printer, F=File Output or S=Monitor"},
    {"Page Length", 10, &PrinterDef::page_length, as_typed, number_error, 26,
     "Enter number of text lines"},
    {"Form Feeds?", 12, &PrinterDef::form_feed, yes_or_no, yes_no_error, 29,
     "Enter - Y=Yes or N=No"},
    {"Letter Quality?", 14, &PrinterDef::letter_quality, yes_or_no, yes_no_error, 29,
     "Enter - Y=Yes or N=No"},
    {"L/Hand Margin", 16, &PrinterDef::left_margin, as_typed, number_error, 17,
     "Enter - Number of left hand margin characters"},
    {"Letter Width", 18, &PrinterDef::line_width, as_typed, width_error, 17,
     "Enter - Number of right hand margin characters"},
}};

constexpr int LABEL_COLUMN = 3;
constexpr int PROMPT_ROW = 21;
// Indexed by use, like the definitions themselves.
constexpr std::array<int, PRINTER_USES> ANSWER_COLUMNS{27, 48, 67};
const FormItemList HEADINGS{{30, 3, "Printer Configuration"},
                            {27, 5, "Default"},
                            {48, 5, "Quotes"},
                            {65, 5, "Cr/Dr notes"}};

// Holds references, so the definitions given to fields_of must outlive the list.
struct Field {
    const Question& question;
    int column;
    std::string& text;
};

// Down each column in turn.
std::vector<Field> fields_of(PrinterDefs& definitions) {
    std::vector<Field> fields;
    // With six questions, indexes 0 to 5 are the first use and index 6 is the Device field of the
    // second.
    for (std::size_t use = 0; use < PRINTER_USES; ++use) {
        for (const Question& question : QUESTIONS) {
            fields.push_back({question, ANSWER_COLUMNS[use], definitions[use].*question.answer});
        }
    }
    return fields;
}

void show_meaning(const Field& field) {
    sys_show_text(
        {field.column, field.question.row, std::string(field.question.meaning(field.text))});
}

void show_labels() {
    show_office_screen({2, 4, 6, 20, 22});
    sys_draw_lines({divider(19, 6, 20), divider(40, 6, 20), divider(60, 6, 20)});
    sys_show_texts(HEADINGS);
    for (const Question& question : QUESTIONS) {
        sys_show_text({LABEL_COLUMN, question.row, question.label});
    }
}

// Returns the key that ended the edit, from which the caller works out the next field.
KeyEvent edit_field(const Field& field) {
    const Question& question = field.question;
    show_prompt({question.prompt_column, PROMPT_ROW, question.prompt}, suite_config().colours.bar);
    const KeyEvent key = sys_field_edit({field.column, question.row}, field.text);
    // A message about the previous field stays in view during this edit and goes only now.
    sys_clear_error();

    const std::string_view error = question.error(field.text);
    if (error.empty()) {
        show_meaning(field);
    } else if (key != KEY_UP && key != KEY_ESC) {
        sys_show_error(error);
    }
    return key;
}

}  // namespace

void edit_printer_config() {
    // With no saved definitions to read, the operator starts from the defaults.
    PrinterDefs definitions = read_printer_defs().value_or(default_printer_defs());
    const std::vector<Field> fields = fields_of(definitions);

    show_labels();
    const TextColour field_colour(suite_config().colours.bright);
    for (const Field& field : fields) show_meaning(field);

    con_cursor_line();
    for (int index = 0; index < std::ssize(fields);) {
        const KeyEvent key = edit_field(fields[index]);
        // Returning here skips the write below, so the edits made in memory are dropped.
        if (key == KEY_ESC) return;
        index = sys_form_step(index, key);
    }
    write_printer_defs(definitions);
}
