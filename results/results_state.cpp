/*
 * Gathers what the engine left into one state, and rebuilds the sorted lists on demand.
 * load_results leaves quote_list empty, so build_quote_lists must run before anything reads it.
 */
#include "results/results_state.hpp"

#include "platform/files.hpp"
#include "records/quotes_file.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_switches.hpp"
#include "records/work_files.hpp"

ResultsState load_results(const ResultsProgramArgs& args) {
    ResultsState state;
    state.mode = args.mode;
    state.client = args.client;
    state.proposal_file_name = proposal_file_named(args.proposal_file);
    state.breakdown_file_name = args.breakdown_file;
    state.legal_expenses_charge = read_scheme_switches().legal_expenses_charge;
    state.rate_version = read_rate_version();

    const ResultsTable results = load_quotes_file(args.quotes_file);
    // Only after the load has succeeded; from here on the results exist in memory alone.
    platform::remove_file(args.quotes_file);

    state.proposal = read_proposal_summary(state.proposal_file_name);
    // Must follow the reading of the proposal, which sets both fields from the file.
    state.proposal.cover_letter = args.rated_with.cover;
    state.proposal.voluntary_excess = args.rated_with.voluntary_excess;

    state.results_table = load_scheme_names(results, args.mode.rate_set, args.rated_with.cover);
    return state;
}

void build_quote_lists(ResultsState& state) {
    // Sorts in place from the order that the last sort left, so equal premiums may change places
    // between calls.
    sort_results(state.results_table, state.bonus_sort);
    state.quote_list = quoted_schemes(state.results_table);
}
