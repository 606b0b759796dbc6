/*
 * Deletes work files that are finished with and hands over to the engine, the renewals program,
 * the proposal entry or the menu. Each way out builds its arguments from the results state, which
 * it leaves unchanged. sys_hand_over does not come back, so files must be deleted and messages
 * shown before it is called. The proposal file is kept whenever its name is passed on to the next
 * program.
 */
#include "results/leaving.hpp"

#include "lib/config/config.hpp"
#include "lib/console/program.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/masks.hpp"
#include "lib/text/numbers.hpp"
#include "platform/files.hpp"
#include "records/client_database.hpp"
#include "records/insurer_codes.hpp"
#include "results/results_screen.hpp"
#include "results/screen_parts.hpp"

namespace {

const FormItem EXCESS_PROMPT{23, PROMPT_ROW, "Enter maximum excess required"};
constexpr Position EXCESS_FIELD{53, PROMPT_ROW};

// Asks again until the text passes as digits. The same form is used each time, so the wrong entry
// is still there to be corrected.
int ask_maximum_excess() {
    clear_prompt_line();
    con_cursor_line();
    sys_show_text(EXCESS_PROMPT);
    FormItemList form{blank_field(EXCESS_FIELD, 3)};
    while (true) {
        sys_form_edit(form);
        sys_clear_error();
        if (sys_check_digits(form.front().text)) return to_int(form.front().text);
        sys_show_error("Error - Enter numeric value for excess");
    }
}

// The rate set in the arguments decides which engine is started. Only the breakdown file goes, as
// the arguments name the proposal file.
[[noreturn]] void start_engine(const ResultsState& state, const EngineArgs& args) {
    platform::remove_file(state.breakdown_file_name);
    sys_hand_over(engine_program(args.mode.rate_set), arguments_of(args));
}

void remove_work_files(const ResultsState& state) {
    platform::remove_file(state.proposal_file_name);
    platform::remove_file(state.breakdown_file_name);
}

// On one machine the next policy's files take the place of these; on a network they would pile up.
[[noreturn]] void start_renewals(const ResultsState& state, const RenewalsArgs& args) {
    if (suite_config().is_network_mode()) remove_work_files(state);
    sys_hand_over(RENEWALS_PROGRAM, arguments_of(args));
}

// The index is lost on the way through the proposal entry, but the policy still names its insurer.
int present_insurer(const ResultsState& state) {
    // Tests whether an index is there, not its value, so an index of 0 counts.
    if (state.mode.insurer_index) return *state.mode.insurer_index;
    return insurer_index(read_saved_quote(state.client).entry.get(QUOTE_INSURER_CODE));
}

RenewalQuote premiums_of(const Quotation& quotation) {
    return {quotation.row.premium, quotation.row.protected_premium};
}

}  // namespace

void rerate_every_scheme(const ResultsState& state) {
    clear_prompt_line();
    show_busy_message(29, "Calculating Full List");
    // A renewal comes back as one, so that its answer can still be sent.
    const RunMode mode{.kind = state.mode.kind,
                       .rate_set = state.mode.rate_set,
                       .insurer_index = state.mode.insurer_index};
    start_engine(state,
                 {mode, state.proposal_file_name, state.rated_with(), RatingScope::ALL_SCHEMES});
}

void rerate_with_cover(const ResultsState& state, char cover_letter) {
    const int excess = cover_letter == 'P' ? 0 : ask_maximum_excess();

    // Should the engine not start, the boxes go back to the cover that the list is for.
    const SavedArea screen;
    show_cover_and_excess(cover_letter == 'C'   ? "Comp"
                          : cover_letter == 'T' ? "Tpft"
                                                : "Tpo ",
                          excess);
    clear_prompt_line();
    show_busy_message(33, "Re-Calculating");
    // Only the rate set is carried over from the present mode; the kind and the insurer index take
    // their defaults, unlike in rerate_every_scheme.
    start_engine(state, {{.rate_set = state.mode.rate_set, .vary_run = true},
                         state.proposal_file_name,
                         CoverAndExcess{cover_letter, excess}});
}

void start_new_proposal(const ResultsState& state) {
    remove_work_files(state);
    sys_hand_over(ENTRY_PROGRAM, arguments_of(EntryArgs{EntryStart::NEW_PROPOSAL}));
}

void vary_proposal(const ResultsState& state) {
    // Leaves before anything is deleted, so the results screen can go on using its work files.
    if (is_anonymous(state.client.key.surname)) return;

    const EntryStart start = state.is_renewal() ? EntryStart::VARY_RENEWAL : EntryStart::VARY;
    platform::remove_file(state.breakdown_file_name);
    sys_hand_over(ENTRY_PROGRAM,
                  arguments_of(EntryArgs{start, state.proposal_file_name, state.client}));
}

void quit_to_menu(const ResultsState& state) {
    remove_work_files(state);
    sys_hand_over(MENU_PROGRAM);
}

// The current premiums stay at their defaults when no row has the insurer's scheme number, and the
// last such row counts if there are several. The whole results table is searched, so the present
// insurer need not be the selected one.
RenewalAnswer renewal_answer(const ResultsState& state) {
    RenewalAnswer answer;
    const int insurer = present_insurer(state);
    for (const Quotation& quotation : state.results_table) {
        if (quotation.row.scheme_no == insurer) answer.current = premiums_of(quotation);
    }
    if (state.selected) {
        answer.selected_scheme = state.selected->row.scheme_no;
        answer.selected = premiums_of(*state.selected);
    }
    return answer;
}

void return_to_renewals(const ResultsState& state) {
    // Worked out before the file is deleted, so that a failure while reading the saved quote
    // leaves the file in place.
    const RenewalsArgs args{RenewalsStart::RENEWAL_ANSWERED, renewal_answer(state)};
    platform::remove_file(state.proposal_file_name);
    start_renewals(state, args);
}

void return_to_listing_run(const ResultsState& state) {
    start_renewals(state, {RenewalsStart::RENEWAL_LIST_DONE});
}
