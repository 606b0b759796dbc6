/*
 * Runs the output menu in a loop that draws the screen, takes one choice and carries it out. The
 * print job and the current letter's name belong to output_utilities and are passed by reference,
 * so a change made by one item holds for the next. The letter's name decides which of two ways it
 * is printed.
 */
#include "results/letters/output_utilities.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/menus.hpp"
#include "results/acceptance/acceptance.hpp"
#include "results/letters/company_quotations.hpp"
#include "results/letters/confirmation_letter.hpp"
#include "results/letters/letter_files.hpp"
#include "results/letters/merged_letter.hpp"
#include "results/screen_parts.hpp"

namespace {

// Both the letter the menu starts with and the beginning of each name that prints as a
// confirmation.
constexpr char CONFIRMATION_LETTER[] = "QLETTER";
constexpr Attribute BLACK_ON_CYAN = 0x30;
constexpr Position CLOCK{55, 25};
constexpr Position CURRENT_LETTER{2, 25};

// In the order of the popup's lines, since the menu index is cast to it.
enum MenuItem { EDIT_LETTER, SELECT_LETTER, PRINT_LETTER, PRINT_QUOTATIONS, QUIT };

MenuItem choose_item(const ResultsState& state, const std::string& current_letter) {
    // The whole screen is drawn again on each round, because the items draw over it.
    sys_new_screen();
    show_results_header(state);
    sys_draw_lines(screen_frame({2, 24}));
    sys_show_text({29, 4, "MOTOR OUTPUT UTILITIES"}, suite_config().colours.bright);
    sys_show_text(text_at(CURRENT_LETTER, "Quotation Letter : " + current_letter),
                  suite_config().colours.normal);

    const MenuColours colours(BLACK_ON_CYAN);
    sys_shadow({21, 10, 60, 16});
    const MenuChoice choice = sys_menu_popup(
        {21,
         9,
         {" 1. Edit current quotation letter   ", " 2. Select current quotation letter ",
          " 3. Print selected quotation letter ", " 4. Print all company quotations    ",
          " Q. Quit                            "}});
    // Esc counts as Quit, whatever line the bar stood on.
    return choice.key == KEY_ESC ? QUIT : static_cast<MenuItem>(choice.index);
}

void run_item(MenuItem item, const ResultsState& state, PrintJob& job,
              std::string& current_letter) {
    switch (item) {
        case EDIT_LETTER: edit_letter_file(current_letter, job.line_width); break;
        case SELECT_LETTER:
            // Leaving the list without a choice keeps the current letter. Where
            // is_ledger_installation() is false, the item does nothing.
            if (is_ledger_installation()) current_letter = select_letter().value_or(current_letter);
            break;
        case PRINT_LETTER:
            // Compared by its beginning because the name carries its extension: "QLETTER.LET" is a
            // confirmation, and so is "QLETTER2.LET". Other names go through the merge.
            if (current_letter.starts_with(CONFIRMATION_LETTER)) {
                print_confirmation_letter(job, state, current_letter);
            } else {
                print_merged_letter(job, state, current_letter);
            }
            break;
        case PRINT_QUOTATIONS: print_company_quotations(job, state); break;
        case QUIT: break;
    }
}

}  // namespace

void output_utilities(const ResultsState& state) {
    const Window window(full_screen(suite_config().colours.normal));
    // In force while the menu is open; the editor and the merged letter's printing switch the
    // clock off for their own time.
    const ScopedValue clock(key_reader().idle_clock, CLOCK);
    std::string current_letter = letter_file_name(CONFIRMATION_LETTER);

    // Loaded once, so that a printer chosen with F4 lasts for as long as the menu is open.
    PrintJob job;
    prn_load_printer_def(job, QUOTES_PRINTER);

    MenuItem item = QUIT;
    do {
        item = choose_item(state, current_letter);
        // item is set before the action runs, so the loop's condition still has the choice when
        // the action fails.
        run_menu_action([&] { run_item(item, state, job, current_letter); });
    } while (item != PRINT_QUOTATIONS && item != QUIT);
}
