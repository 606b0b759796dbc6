/*
 * Runs the editor as a loop: draw everything, wait for a key, and let obey turn it into a call on
 * LetterEditing, which holds the text and the cursor. The caller's letter is replaced only when
 * Esc ends the loop. The insert mode lives in the shared key reader, so the editor, its status
 * line and the merge box's input field all follow the same switch.
 */
#include "lib/editor/letter_editor.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/editor/editor_help.hpp"
#include "lib/editor/letter_editing.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace {

constexpr std::string_view MARGIN_MARK = "\x19";  // an arrow down
constexpr int MARGIN_MARK_ROW = 2;
constexpr Position ROW_STATUS_AT{2, 1};
constexpr Position COLUMN_STATUS_AT{10, 1};
constexpr Position INSERT_STATUS_AT{69, 1};

constexpr Area MERGE_BOX{22, 10, 59, 15};
constexpr Area MERGE_FRAME{22, 11, 59, 15};  // under the title
constexpr Attribute BLACK_ON_CYAN = 0x30;

std::string ask_merge_name() {
    const SavedArea under(with_shadow(MERGE_BOX));
    const TextColour colour(suite_config().is_colour() ? BLACK_ON_CYAN
                                                       : suite_config().colours.normal);
    con_fill(MERGE_BOX, con_get_attr());
    sys_draw_lines(box_lines(MERGE_FRAME));
    sys_show_texts({{23, 10, "       Merge Text From File         "},
                    {23, 13, " Enter Filename                     "}});
    sys_shadow(with_shadow(MERGE_BOX));

    FormItem field = blank_field(40, 13, 8);
    // Esc and a blank field both come back as an empty name, which the caller takes as a wish to
    // merge nothing.
    if (sys_field_edit(field) == KEY_ESC) return "";
    return upper_case(sys_rtrim(field.text));
}

void edit_merge_file(LetterEditing& editing) {
    const std::string name = ask_merge_name();
    // The name is checked before it is joined to the directory and the extension: MEMO becomes
    // MEMO.LET in letters_dir.
    if (name.empty() || !platform::is_bare_name(name)) return;
    const std::optional<std::string> text =
        platform::read_text_file(suite_config().letters_dir + name + ".LET");
    // The lines go in as they stand in the file, without the wrapping that edit_load does. If
    // there is no text to read, the letter stays as it was.
    if (text) editing.merge(letter_file_lines(*text));
}

// False where the key meets the start or the end of the letter.
bool obey(LetterEditing& editing, KeyEvent key, const EditorSettings& settings) {
    // A reference, so that F8 changes the reader's own flag and the next redraw shows it.
    bool& insert_mode = key_reader().insert_mode;
    switch (key) {
        case KEY_LEFT: return editing.left();
        case KEY_RIGHT: return editing.right();
        case KEY_UP: return editing.up();
        case KEY_DOWN: return editing.down();
        case KEY_ENTER: return editing.enter();
        case KEY_TAB: return editing.tab();
        case KEY_BACKSPACE: return editing.backspace();
        // The commands that break instead of returning cannot fail, so they never cause a beep.
        case KEY_PAGE_UP: editing.page_up(); break;
        case KEY_PAGE_DOWN: editing.page_down(); break;
        case KEY_HOME: editing.home(); break;
        case KEY_END: editing.end(); break;
        case KEY_DELETE: editing.delete_character(); break;
        case KEY_F2: editing.delete_word(); break;
        case KEY_F5: editing.insert_line(); break;
        case KEY_F6: editing.delete_line(); break;
        case KEY_F8: insert_mode = !insert_mode; break;
        case KEY_F9: edit_merge_file(editing); break;
        case KEY_F10:
            if (settings.with_status) edit_help();
            break;
        default:
            // Other control and extended keys are ignored silently: they put nothing in the text
            // and count as obeyed.
            if (key < ' ' || is_extended(key)) break;
            return insert_mode ? editing.insert(character_of(key))
                               : editing.type_over(character_of(key));
    }
    return true;
}

void show_status(const LetterEditing& editing, Attribute colour) {
    // Lines and columns are shown as counted in the code, from 0. Two digits are enough for every
    // line, 00 to 99, so a shorter number leaves no old digit behind.
    con_put_cells(con_absolute(ROW_STATUS_AT), format_text("Row %02zu", editing.line()), colour);
    con_put_cells(con_absolute(COLUMN_STATUS_AT), format_text("Col %02zu", editing.column()),
                  colour);
    // Both texts are ten characters long, so that each covers the other.
    con_put_cells(con_absolute(INSERT_STATUS_AT),
                  key_reader().insert_mode ? "Insert On " : "Insert Off", colour);
}

void show(const LetterEditing& editing, const EditorSettings& settings, Attribute colour) {
    // All rows are drawn anew for each key. Each text is padded to the letter's width and blank
    // below its last line, so it covers what stood there before.
    for (int row = settings.top_row; row <= settings.bottom_row; ++row) {
        con_put_cells(con_absolute({settings.left_col, row}),
                      editing.text_in_view(row - settings.top_row), colour);
    }
    sys_show_insert_state();
    if (settings.with_status) show_status(editing, colour);
    // Placed after all the drawing, so that the cursor waits at the letter's position and not at
    // the status line.
    sys_goto(settings.left_col + static_cast<int>(editing.column()),
             settings.top_row + static_cast<int>(editing.row()));
    key_reader().insert_mode ? con_cursor_block() : con_cursor_line();
}

}  // namespace

void edit_letter(Letter& letter, const EditorSettings& settings) {
    KeyReader& reader = key_reader();
    const ScopedValue home_and_end_are_ours(reader.current_program, NO_ABORT);
    const ScopedValue lower_case(reader.no_caps, true);
    const ScopedValue inserting(reader.insert_mode, true);
    // Without a status line the indicator stays where the caller had it.
    const ScopedValue indicator(reader.insert_indicator, settings.with_status
                                                             ? con_absolute(INSERT_STATUS_AT)
                                                             : reader.insert_indicator);
    const SavedCursor cursor;
    const Attribute colour = settings.text_attr.value_or(suite_config().colours.bright);
    // The first column to the right of the text: with the left column at 4 and a width of 73, the
    // text ends in column 76 and the mark stands in 77. It is drawn once, as the loop redraws only
    // the rows from top_row down and the status line.
    const int right_col = settings.left_col + static_cast<int>(letter.width);
    con_put_cells(con_absolute({right_col, MARGIN_MARK_ROW}), MARGIN_MARK, colour);

    // Both rows belong to the view, so the default 3 to 23 gives 21 rows.
    LetterEditing editing(letter, settings.bottom_row - settings.top_row + 1);
    while (true) {
        show(editing, settings, colour);
        const KeyEvent key = sys_get_key();
        if (key == KEY_ESC) break;
        try {
            // The beep tells the user that the key met the start or the end of the letter.
            if (!obey(editing, key, settings)) sys_beep();
        } catch (const Failure& failure) {
            // A file that cannot be read for the help or a merge must not cost the letter.
            show_error_and_wait(failure.what());
        }
    }
    letter = editing.letter();
}
