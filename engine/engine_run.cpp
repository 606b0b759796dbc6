/*
 * Rates one stored proposal and passes the outcome on through two work files. run_engine reads the
 * command line, loads the proposal and gathers all that the raters need in one RatingContext;
 * rate_all_schemes leaves its results and breakdowns in that same context. Both are written out
 * before the results program starts, because that program is told only the files' names. A failure
 * to save the quotes ends the run, while a failure to save the breakdowns does not.
 */
#include "engine/engine_run.hpp"

#include "engine/scheme_loop.hpp"
#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/texts.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "platform/terminal.hpp"
#include "records/breakdown_file.hpp"
#include "records/occupation_ratings.hpp"
#include "records/program_args.hpp"
#include "records/quotes_file.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_switches.hpp"
#include "records/work_files.hpp"
#include "summary/summary_screen.hpp"

namespace {

constexpr int CALCULATING_COLUMN = 35;

// A vary run's cover and excess hold for this run only: the file keeps the proposal's own.
ProposalFile proposal_to_rate(const std::string& file_name, const EngineArgs& args) {
    ProposalFile proposal = load_proposal_file(file_name);
    // The summary frame is drawn with this code, so a proposal without one takes the office's.
    if (proposal.install_code.empty()) proposal.install_code = suite_config().install_code;
    // vary_spec is optional and is read below, so it is tested as well as the mode.
    if (args.mode.vary_run && args.vary_spec) {
        proposal.cover = args.vary_spec->cover;
        proposal.max_voluntary_excess = std::to_string(args.vary_spec->voluntary_excess);
    }
    return proposal;
}

// The cover and excess come separately from the proposal, so that the screen shows the values held
// in the rating context.
void show_calculating_screen(const ProposalFile& proposal, const CoverAndExcess& rated_with) {
    const ColourScheme& colours = suite_config().colours;
    sys_new_screen();
    con_set_attr(colours.menu);
    show_summary_frame(proposal.install_code);
    con_set_attr(colours.normal);
    show_summary_labels();
    con_set_attr(colours.bright);
    show_title_line(read_rate_version());
    show_summary_values(proposal, rated_with);
    show_busy_message(CALCULATING_COLUMN, "Calculating");
}

// Quotations are worth having without their breakdowns, but never with an earlier proposal's.
void save_breakdowns_if_possible(const std::string& file_name, const BreakdownTable& breakdowns) {
    try {
        save_breakdown_file(file_name, breakdowns);
    } catch (const Failure& failure) {
        if (platform::file_exists(file_name)) platform::remove_file(file_name);
        // The error box waits for a key, so it is shown only where there is a terminal to press
        // one on.
        if (platform::has_terminal()) show_error_and_wait(failure.what());
    }
}

}  // namespace

void load_rating_context(RatingContext& rating, const ProposalFile& proposal) {
    SchemeSwitchFile switches = read_scheme_switches();
    rating.scheme_switches = std::move(switches.scheme_switches);
    rating.legal_expenses_charge = switches.legal_expenses_charge;
    rating.settings = suite_config().settings;

    read_proposal(rating, proposal, current_date());
    rating.occupation_ratings = load_occupation_ratings(proposal);
    // Comes last, once the switches, settings, proposal and occupation ratings are all in the
    // context.
    derive_rating_values(rating);
}

void run_engine(const Arguments& words) {
    const EngineArgs args = parse_engine_args(words);
    const std::string proposal_file = proposal_file_named(args.proposal_file);
    const ProposalFile proposal = proposal_to_rate(proposal_file, args);

    RatingContext rating;
    load_rating_context(rating, proposal);

    // Taken before the rating, since a rater may change the cover or the excess as it goes.
    ResultsProgramArgs results{.mode = args.mode,
                               .proposal_file = proposal_file,
                               .quotes_file = new_work_file_name(QUOTES_WORK_FILE),
                               .client = client_of(proposal),
                               .breakdown_file = new_work_file_name(BREAKDOWN_WORK_FILE),
                               .rated_with = {rating.cover, rating.voluntary_excess}};
    // Clears the flag only in the copy that is handed on. args.mode keeps it, but proposal_to_rate
    // has already put the varied cover and excess into the proposal.
    results.mode.vary_run = false;

    show_calculating_screen(proposal, results.rated_with);
    rate_all_schemes(rating, args.scope);

    save_quotes_file(results.quotes_file, rating.results);
    save_breakdowns_if_possible(results.breakdown_file, rating.breakdowns);
    sys_start_program(RESULTS_PROGRAM, arguments_of(results));
}
