/*
 * Carries a proposal from the program's arguments to the start of the rating engine. One
 * EntryState goes by reference through the screens, so answers survive moving back and forth, and
 * screen_after decides which screen follows. If saving or writing fails after the end menu,
 * control goes back to the car screen with the answers kept.
 */
#include "entry/entry_program.hpp"

#include "entry/car_screen.hpp"
#include "entry/end_menu.hpp"
#include "entry/form.hpp"
#include "entry/incidents_screen.hpp"
#include "entry/proposer_screen.hpp"
#include "entry/saving.hpp"
#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/client_database.hpp"
#include "records/program_args.hpp"
#include "records/rate_version.hpp"
#include "records/requote.hpp"
#include "records/scheme_switches.hpp"
#include "records/work_files.hpp"

namespace {

enum class Screen { PROPOSER, INCIDENTS, CAR, END_MENU };

void offer_to_create_database() {
    sys_show_text({1, 24, "Create new database Y/N "}, suite_config().colours.bright);
    // Any key but Y starts the menu instead, so the database is created only on a clear yes.
    if (sys_get_key() != 'Y') sys_hand_over(MENU_PROGRAM);
    create_client_database();
}

// A quote that was never saved cannot be varied; the operator is left with a new proposal.
void reload_quote(EntryState& state, const EntryArgs& args) {
    draw_proposer_screen(state);
    try {
        // Inside the try, so that a Failure in removing the old proposal file is reported like one
        // in reading the quote.
        platform::remove_file(proposal_file_named(args.proposal_file));
        const SavedQuote saved = read_saved_quote(args.client);
        take_client(state, client_on_file(args.client.key, saved.address));
        take_saved_quote(state, args.client.quote_slot, saved.entry);
    } catch (const Failure& failure) {
        show_error_and_wait(failure.what());
    }
}

// The incidents screen lies between the other two and is passed over in both directions when there
// is nothing to enter. BACK from the car screen leads to INCIDENTS if the proposal has a claim,
// and to PROPOSER if it has neither claims nor convictions.
Screen screen_after(Screen screen, ScreenResult result, const ProposalFile& answers) {
    if (result == ScreenResult::QUIT) sys_hand_over(MENU_PROGRAM);

    const bool next = result == ScreenResult::NEXT;
    if (screen == Screen::CAR && next) return Screen::END_MENU;
    const bool has_incidents = has_claims(answers) || has_convictions(answers);
    if (screen != Screen::INCIDENTS && has_incidents) return Screen::INCIDENTS;
    return next ? Screen::CAR : Screen::PROPOSER;
}

void run_screens(EntryState& state, Screen screen) {
    while (screen != Screen::END_MENU) {
        const ScreenResult result = screen == Screen::PROPOSER    ? run_proposer_screen(state)
                                    : screen == Screen::INCIDENTS ? run_incidents_screen(state)
                                                                  : run_car_screen(state);
        screen = screen_after(screen, result, state.answers);
    }
}

// Nothing if the quote could not be saved or the proposal written, and the operator has been told.
std::optional<EngineArgs> finish_proposal(EntryState& state, RunKind kind) {
    const QuoteChoice choice = run_end_menu(state.rate_version);
    try {
        // Saving comes first: if it throws, no proposal file is written and the engine does not
        // start.
        if (choice.saves_client && !is_anonymous(state.surname)) save_client(state);
        return EngineArgs{{kind, choice.rate_set}, write_proposal_file(state, choice.rate_set)};
    } catch (const Failure& failure) {
        // Drawn before the error box, because the box waits for the operator, who needs the hint
        // meanwhile.
        if (state.save_in_doubt) show_how_to_save_again();
        show_error_and_wait(failure.what());
        return std::nullopt;
    }
}

}  // namespace

void run_entry(const Arguments& arguments) {
    const EntryArgs args = parse_entry_args(arguments);
    EntryState state;
    state.rate_version = read_rate_version();
    state.default_postcode = read_scheme_switches().default_postcode;

    show_header(state.rate_version);
    if (!client_database_exists()) offer_to_create_database();
    // Needed even when a quote is to be reloaded: if it cannot be read, these defaults are what
    // the screens show.
    reset_proposal(state);
    if (args.start != EntryStart::NEW_PROPOSAL) reload_quote(state, args);

    const RunKind kind =
        args.start == EntryStart::VARY_RENEWAL ? RunKind::RENEWAL : RunKind::QUOTATION;
    run_screens(state, Screen::PROPOSER);
    // Only a hand-over leaves this loop. After a failure the operator passes the car screen again
    // and gets a new end menu, so the choice of rates and saving can be changed.
    while (true) {
        if (const std::optional<EngineArgs> engine = finish_proposal(state, kind)) {
            show_working();
            sys_hand_over(engine_program(engine->mode.rate_set), arguments_of(*engine));
        }
        run_screens(state, Screen::CAR);
    }
}
