/*
 * Draws the entry screens' fields and has them edited. A Form holds pointers to the answers, so an
 * edit changes the proposal at once, before the rule has judged it. The help line gets its text
 * when a field is asked, and the caller clears it when the row is wanted for the menu bar.
 */
#include "entry/form.hpp"

#include <algorithm>

#include "entry/boxes.hpp"
#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"

namespace {

constexpr Position VERSION_FIELD{70, DATE_POSITION.row};

}  // namespace

HelpLine help_line_on(int row) {
    return {row, 2, SCREEN_COLUMNS - 1, suite_config().colours.normal};
}

void show_help_line(const HelpLine& line, std::string_view text) {
    // Without this, the ends of a longer earlier text would stay beside a shorter one.
    clear_help_line(line);
    con_put_cells({centred_column(text) + 1, line.row}, text,
                  on_colour(WHITE_ON_GREEN, suite_config().colours.menu));
}

void clear_help_line(const HelpLine& line) {
    con_fill({line.left, line.row, line.right, line.row}, line.background);
}

void Form::show() const {
    for (const Field& field : fields) {
        con_put_cells(con_absolute(field.at), *field.text, attribute);
    }
}

KeyEvent Form::ask(int field_index, const Rule& rule) const {
    const Field& field = fields[field_index];
    if (help_line) show_help_line(*help_line, field.help);

    while (true) {
        const TextColour colour(attribute);
        con_cursor_line();
        const KeyEvent key = sys_field_edit(field.at, *field.text);
        // Cleared only after the edit, so that the message stays in view while the operator
        // corrects the answer.
        sys_clear_error();
        // Done before the rule runs, so that the rule judges the text that will be kept.
        replace_double_quotes(*field.text);
        show();

        const Problem problem = problem_of([&] { return rule(key); });
        // The rule may have tidied the answer or filled in a default, so the form is drawn again
        // even when the answer is refused.
        show();
        if (!problem) return key;
        sys_show_error(*problem);
    }
}

int Form::filled_field_before(int field_index, int first) const {
    // From field 7 with 5 and 6 blank this gives 4. The first field is given even if it is blank,
    // so Up never leads above it.
    int index = std::max(field_index - 1, first);
    while (index > first && is_blank(*fields[index].text)) --index;
    return index;
}

Problem problem_of(const std::function<Problem()>& check) {
    try {
        // Only a Failure becomes a message; other exceptions pass through.
        return check();
    } catch (const Failure& failure) {
        return failure.what();
    }
}

void replace_double_quotes(std::string& text) {
    std::ranges::replace(text, '"', '\'');
}

void show_header(std::string_view rate_version) {
    const SuiteConfig& config = suite_config();
    sys_new_screen();
    sys_show_texts({text_at(DATE_POSITION, today()), centred(DATE_POSITION.row, config.broker_name),
                    text_at(VERSION_FIELD, "Ver: " + sys_pad(rate_version, 2) + ":94")},
                   config.colours.bright);
}

void show_frame_and_labels(const FrameLines& frame, const FormItemList& labels) {
    const TextColour colour(suite_config().colours.menu);
    sys_draw_lines(frame);
    sys_show_texts(labels, suite_config().colours.normal);
}
