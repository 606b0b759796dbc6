/*
 * Holds small pieces of screen work shared by the results screens: the header, centred text, a
 * single edited field, the prompt line, warning boxes and the guard around menu actions. Both
 * warnings go through show_warning_box, which draws, beeps and waits for a key.
 */
#include "results/screen_parts.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/forms/texts.hpp"
#include "platform/failure.hpp"

namespace {

constexpr Attribute WHITE_ON_CYAN = 0x3f;

void show_warning_box(const std::string& first_line, const std::string& second_line) {
    constexpr Area BOX{19, 11, 61, 16};
    constexpr Position FIRST_LINE{20, 13};
    constexpr int BEEPS = 10;
    const SuiteConfig& config = suite_config();
    const Attribute attribute = config.is_colour() ? WHITE_ON_CYAN : config.colours.bar;

    // Saved with its shadow before anything is drawn, so that leaving the function can bring back
    // all that the box covered.
    const SavedArea under(with_shadow(BOX));
    const TextColour colour(attribute);
    con_cursor_hide();
    con_fill(BOX, attribute);
    sys_draw_lines(box_lines(BOX));
    sys_show_texts(
        {text_at(FIRST_LINE, first_line), {FIRST_LINE.column, FIRST_LINE.row + 1, second_line}});
    sys_shadow(with_shadow(BOX));
    // All the beeps sound before the key is awaited.
    for (int beep = 0; beep < BEEPS; ++beep) sys_beep();
    sys_get_key();
}

}  // namespace

void show_results_header(const ResultsState& state) {
    const TextColour colour(suite_config().colours.normal);
    show_title_line(state.rate_version);
}

void show_centred(int row, const std::string& text) {
    sys_show_text(centred(row, text));
}

void edit_lone_field(FormItem& field) {
    sys_show_text(field);
    // Matches none of the ending keys, so the field is edited at least once. Other keys return to
    // the same field.
    KeyEvent key = KEY_NONE;
    while (key != KEY_ENTER && key != KEY_DOWN && key != KEY_ESC) key = sys_field_edit(field);
}

void clear_prompt_line() {
    // Columns 2 to 78 only, which leaves the frame at either side standing.
    con_fill({2, PROMPT_ROW, 78, PROMPT_ROW}, suite_config().colours.normal);
}

void show_refer_car_group_box() {
    // The leading blanks centre the text in the box, which puts both lines at the same column.
    show_warning_box("   REFER CAR GROUP TO COMPANY BEFORE", "       ACCEPTANCE OF THIS QUOTE");
}

void show_not_in_renewal_box() {
    show_warning_box("   THIS OPTION IS NOT AVAILABLE DURING", "         THE RENEWAL SEQUENCE");
}

void run_menu_action(const std::function<void()>& action) {
    try {
        // Only a Failure is caught; any other exception passes on to the caller.
        action();
    } catch (const Failure& failure) {
        show_error_and_wait(failure.what());
    }
}
