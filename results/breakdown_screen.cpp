/*
 * Shows the steps behind the selected scheme's premium in a window, waits for one key, and prints
 * on F10. The steps come from the breakdown file by scheme number and are worded by
 * breakdown_rows; the proposal's sentences and tables come from the shared description functions.
 * The print begins with a copy of the screen, so it has to run while the window is still open.
 */
#include "results/breakdown_screen.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/texts.hpp"
#include "lib/printing/print_job.hpp"
#include "lib/printing/printer_services.hpp"
#include "records/breakdown_file.hpp"
#include "records/schemes.hpp"
#include "results/breakdown_rows.hpp"
#include "results/descriptions.hpp"
#include "results/screen_parts.hpp"

namespace {

constexpr Attribute YELLOW = 0x0e;
constexpr int FIRST_STEP_ROW = 3;
constexpr int STEP_LABEL_COLUMN = 7;
constexpr int STEP_VALUE_COLUMN = 31;
constexpr int RUNNING_PREMIUM_COLUMN = 44;
constexpr int ITT_VIGILANT = 126;

// The mark at the end of the scheme's name chooses the title; the key that prints is F10 under
// each of them.
void show_title(const std::string& scheme_name) {
    if (scheme_name.ends_with(GUARANTEED_QUOTE_MARK)) {
        sys_show_text({10, 1, "Guaranteed Quote - Press F10 key NOW!"}, YELLOW);
    } else if (scheme_name.ends_with(GUARANTEED_ACCEPTANCE_MARK)) {
        sys_show_text({7, 1, "Guaranteed Acceptance - Press F10 key NOW!"}, YELLOW);
    } else {
        sys_show_text({11, 1, "Premium breakdown - F10 to Print"});
    }
    sys_draw_lines({horizontal_line(2, 1, 55)});
}

// Under the steps, as far as there is room.
void show_alarm_note(int first_free_row) {
    // Five rows of steps end at row 7, so the first free row, 8, is raised to 9. The upper limit
    // of 13 puts the second line of the note on row 14 at the lowest.
    const int row = std::clamp(first_free_row, 9, 13);
    sys_show_texts(
        {{8, row, "ALARM FITTED?.."}, {8, row + 1, "10% discount may apply - refer to card"}});
}

void show_steps(int scheme_no, const Breakdown& breakdown) {
    int row = FIRST_STEP_ROW;
    for (const BreakdownRow& step : breakdown_rows(breakdown)) {
        sys_show_texts({{STEP_LABEL_COLUMN, row, step.label},
                        {STEP_VALUE_COLUMN, row, step.value},
                        {RUNNING_PREMIUM_COLUMN, row, step.running}});
        ++row;
    }
    if (scheme_no == ITT_VIGILANT) show_alarm_note(row);
}

// The screen as it stands, and then the proposal in words.
void print_breakdown(const ProposalSummary& proposal) {
    PrintJob job;
    prn_load_printer_def(job, QUOTES_PRINTER);
    // Set after the printer definition is loaded, so that loading cannot replace these choices,
    // and before the job starts.
    job.page_numbers = false;
    job.pitch = Pitch::TWELVE;
    // When the job does not start nothing is printed, and show_breakdown still returns true, since
    // the window was shown.
    if (!prn_start(job)) return;

    sys_print_screen(true);
    // The screen copy is not made through the job, so its rows are added to the job's line count
    // by hand.
    job.line += SCREEN_ROWS;
    prn_new_line(job);

    // The sentence is put together from fragments that bring their own trailing spaces, so nothing
    // is added between them here.
    prn_text(job, proposer_words(proposal) + "ABI REF: " + proposal.car_ref + " with");
    prn_new_line(job);
    prn_text(job, household_sentence(proposal));
    prn_new_line(job);
    prn_text(job,
             "The car is " + garaging_words(proposal) + std::string(use_words(proposal)) + "use.");
    prn_new_line(job, 2);
    print_driver_tables(job, proposal, 0);

    prn_new_line(job, 2);
    prn_text(job, is_makers_installation(suite_config().install_code)
                      ? "An Vellacort Kinetic Data Quotation"
                      : "A Quillmoor quotation from the authors of Drovantine");
    prn_new_line(job, 2);
    prn_form_feed(job);
    prn_end(job);
}

}  // namespace

bool show_breakdown(const ResultsState& state) {
    const Attribute normal = suite_config().colours.normal;
    clear_prompt_line();
    sys_show_text({33, PROMPT_ROW, "Working"});
    sys_show_text({40, PROMPT_ROW, "....."}, normal | ATTRIBUTE_BLINK);

    // A scheme must be selected before this is called: the selection is used without a test.
    const int scheme_no = state.selected->row.scheme_no;
    const Breakdown breakdown = load_breakdown_file(state.breakdown_file_name).at(scheme_no);
    // Tested before the window is made, so that a scheme without steps opens none.
    if (breakdown.empty()) return false;

    // Keeps the insert indicator off the screen, and so off the printed copy, until this function
    // returns.
    const ScopedValue no_indicator(key_reader().insert_indicator, NOWHERE);
    const Window window({13, 10, 57, 16, normal, CursorKind::Hidden}, double_frame(normal));
    show_title(state.selected->name);
    show_steps(scheme_no, breakdown);
    // Any other key just closes the window, which goes as the function returns.
    if (sys_get_key() == KEY_F10) print_breakdown(state.proposal);
    return true;
}
