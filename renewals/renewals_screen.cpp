/*
 * Draws the renewals screen, takes the selection from the operator and shows the running counts.
 * The table of fields gives each its place, its member of Selection, its check and its prompt, and
 * serves both ask_selection and show_selection. A new run fills the form in; a resumed one only
 * shows the saved selection and counts again. The screen must be drawn before either, as they
 * write onto it.
 */
#include "renewals/renewals_screen.hpp"

#include <array>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/masks.hpp"
#include "lib/forms/prompts.hpp"

namespace {

constexpr Position INSERT_INDICATOR{70, 1};
constexpr int COUNTER_COLUMN = 31;
constexpr int READ_ROW = 11;
constexpr int FOUND_ROW = 12;

const FrameLines FRAME{horizontal_line(2, 1, 79), horizontal_line(22, 1, 79),
                       horizontal_line(24, 1, 79), left_side(1, 2, 24), right_side(80, 2, 24)};

const FormItemList LABELS{
    {31, 7, "MOTOR RENEWALS DUE"}, {31, 9, "Records"},     {23, READ_ROW, "Input"},
    {23, FOUND_ROW, "Found"},      {19, 19, "Auto List?"}, {42, 19, "Search from"},
    {19, 20, "Start date"},        {42, 20, "End date"},
};

void check_auto_list(Selection& selection) {
    if (!sys_check_yn(selection.auto_list)) sys_show_error("Answer Y=Yes N=No");
}

void check_date(std::string& field) {
    // What is refused stays as it was typed, to be put right.
    const std::string date = with_slashes(field);
    // The slashed copy is what is tested: "011294" is tried, and then stored, as "01/12/94".
    if (!parse_range_date(date)) return sys_show_error("Error - Invalid date");
    field = date;
}

void check_start_date(Selection& selection) {
    check_date(selection.start_date);
}

void check_end_date(Selection& selection) {
    check_date(selection.end_date);
    const std::optional<RenewalRange> range = range_of(selection);
    // The order is compared only when both dates can be read, so that a refused date keeps its own
    // message. Equal dates pass and select a single day.
    if (error_shown() || !range) return;
    if (range->start > range->end) sys_show_error("Error - Start date > End date");
}

struct SelectionField {
    Position at;
    std::string Selection::*text;
    // Takes the whole selection rather than one text, because the end date is checked against the
    // start date.
    void (*check)(Selection&);
    std::string_view prompt;
};

constexpr std::array<SelectionField, 4> FIELDS{{
    {{32, 19},
     &Selection::auto_list,
     check_auto_list,
     "Enter a Y response for Automatic Advice Listing"},
    {{54, 19},
     &Selection::search_from,
     [](Selection&) {},
     "Enter name to search from or leave blank to search from start"},
    {{32, 20}, &Selection::start_date, check_start_date, "Enter date of first renewal due"},
    {{54, 20}, &Selection::end_date, check_end_date, "Enter date of last renewal due"},
}};

}  // namespace

void show_renewals_screen() {
    key_reader().insert_indicator = INSERT_INDICATOR;
    sys_new_screen();
    sys_show_title();
    con_set_attr(suite_config().colours.normal);
    sys_draw_lines(FRAME);
    sys_draw_lines(box_lines(RENEWALS_BOX));
    sys_show_texts(LABELS);
}

void show_selection(const Selection& selection) {
    for (const SelectionField& field : FIELDS) {
        sys_show_text({field.at.column, field.at.row, selection.*field.text},
                      suite_config().colours.bright);
    }
}

void show_counters(const RenewalState& state) {
    con_cursor_hide();
    sys_show_texts({{COUNTER_COLUMN, READ_ROW, std::to_string(state.policies_read)},
                    {COUNTER_COLUMN, FOUND_ROW, std::to_string(state.policies_found)}},
                   suite_config().colours.bright);
    // The scan calls this for each policy without waiting for a key, so the counts are refreshed
    // here to be seen as they grow.
    con_refresh();
}

std::optional<Selection> ask_selection() {
    const TextColour field_colour(suite_config().colours.bright);
    Selection selection;
    for (int index = 0; index < std::ssize(FIELDS);) {
        const SelectionField& field = FIELDS[index];
        show_prompt(centred(RENEWALS_PROMPT_ROW, field.prompt), suite_config().colours.bar);
        const KeyEvent key =
            sys_field_edit(field.at, selection.*field.text, RightLimit::LastCharacter);
        // Clears the last error before the checks, as check_end_date would take one still showing
        // for its own and skip the comparison.
        sys_clear_error();
        // Esc leaves before any check, and what was typed is lost with the local selection.
        if (key == KEY_ESC) return std::nullopt;

        // Going back leaves a field unchecked, but it cannot be passed again without the check.
        if (key != KEY_UP || index == 0) field.check(selection);
        // Shows the field as its check left it, with any slashes that were added.
        show_selection(selection);
        index = sys_form_step(index, key);
    }
    clear_prompt_row(RENEWALS_PROMPT_ROW);
    return selection;
}

// The member bottom_row_ is initialised before this body runs, so it saves the row as it was
// without the notice. Writing the text any earlier would make the notice itself come back at the
// end of the scope. The refresh shows it before the work begins.
BusyNotice::BusyNotice(int column, const std::string& text, Attribute attribute) {
    con_cursor_hide();
    con_put_cells({column, SCREEN_ROWS}, text, attribute);
    con_refresh();
}
