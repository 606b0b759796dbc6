/*
 * Merges a letter file with the client's saved quote and the selected quotation, asks the operator
 * whether to edit the result, and prints it. Editing goes through a temporary file in the letters
 * directory, which is written, edited, read back and removed. Printing comes last, so leaving the
 * choice with Esc starts no job.
 */
#include "results/letters/merged_letter.hpp"

#include <cstdlib>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/menus.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "results/letters/letter_files.hpp"
#include "results/letters/merge_fields.hpp"

namespace {

// Reserved in the letters directory: each edit overwrites this file and then removes it.
constexpr char EDITED_COPY[] = "EDIT.LET";
constexpr Attribute WHITE_ON_GREEN = 0x2F;

// In the order of the popup's lines, because ask_print_choice casts the menu index to it.
enum PrintChoice { PRINT_LETTER, EDIT_PRINT_FILE };

// std::exit does not destroy the callers' local objects, so their destructors put nothing back on
// the screen.
[[noreturn]] void stop_for_lack_of_print_file() {
    const std::string telephone(suite_config().settings.value("support_telephone"));
    con_put_cells({1, SCREEN_ROWS},
                  "CANNOT CREATE TEMPORARY PRINT FILE, RING " + telephone + " FOR ASSISTANCE",
                  suite_config().colours.bright);
    con_wait_key();
    std::exit(EXIT_FAILURE);
}

std::optional<PrintChoice> ask_print_choice() {
    constexpr Area BOX{31, 9, 50, 12};
    const SavedArea saved(with_shadow(BOX));
    const MenuColours colours(WHITE_ON_GREEN);
    sys_shadow(with_shadow(BOX));
    const MenuChoice choice =
        sys_menu_popup({BOX.left, BOX.top, {"  Print Letter    ", "  Edit Print File "}});
    if (choice.key == KEY_ESC) return std::nullopt;
    return static_cast<PrintChoice>(choice.index);
}

// The editor works on a file, which is gone again by the time the text is printed.
std::string edited_text(const std::string& text, int line_width) {
    const std::string path = letter_path(EDITED_COPY);
    try {
        // merge_letter cut the text at its form feed, so one is put back at the end of the file.
        platform::replace_text_file(path, text + '\f');
    } catch (const Failure&) {
        stop_for_lack_of_print_file();
    }
    try {
        edit_letter_file(EDITED_COPY, line_width);
    } catch (const Failure&) {
        // The copy goes before the failure travels on to the caller.
        platform::remove_file(path);
        throw;
    }
    const std::optional<std::string> edited = platform::read_text_file(path);
    if (!edited) throw Failure("Cannot read", EDITED_COPY);
    platform::remove_file(path);
    return *edited;
}

// Line for line, without a page header or a footer.
void print_text(PrintJob& job, std::string_view text) {
    const ScopedValue no_clock(key_reader().idle_clock, NOWHERE);
    // Scoped because the menu's job outlives this letter. The pitch and page numbers below stay
    // changed on the job.
    const ScopedValue letter_quality(job.letter_quality, true);
    job.pitch = Pitch::TWELVE;
    job.page_numbers = false;
    if (!prn_start(job)) return;

    // The final line end closes the last line; left in, it would make split give an extra empty
    // one.
    if (text.ends_with('\n')) text.remove_suffix(1);
    for (const std::string& line : split(text, '\n')) {
        // A laser printer ejects the page at the end of the job.
        if (line == "\f" && suite_config().printer_kind == PRINTER_LASER) continue;
        prn_emit(job, std::string(job.left_margin, ' ') + line);
        prn_emit(job, PRINT_LINE_END);
    }
    prn_end(job);
}

}  // namespace

void print_merged_letter(PrintJob& job, const ResultsState& state, const std::string& name) {
    // Gathered before the letter is read, so a client without a saved quote fails even when the
    // file is missing.
    const MergeSource source{state.client.key, read_saved_quote(state.client),
                             state.selected.value().row, current_date()};
    const std::optional<std::string> letter = platform::read_text_file(letter_path(name));
    if (!letter) return;
    const std::string merged = merge_letter(*letter, source);

    const std::optional<PrintChoice> choice = ask_print_choice();
    if (!choice) return;
    print_text(job, choice == EDIT_PRINT_FILE ? edited_text(merged, job.line_width) : merged);
}
