// All that the results program holds, from its start until it starts another program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/program_args.hpp"
#include "results/proposal_summary.hpp"
#include "results/quote_lists.hpp"

struct ResultsState {
    RunMode mode;
    ClientKeyArg client;
    std::string proposal_file_name;
    std::string breakdown_file_name;

    float legal_expenses_charge = 0;  // included in every premium
    std::string rate_version;
    ProposalSummary proposal;  // with the cover and excess of this rating

    std::vector<Quotation> results_table;  // every scheme, as the last sort left them
    std::vector<Quotation> quote_list;     // those that quote, as listed
    bool bonus_sort = false;

    // The operator's latest choice. The selected-quote screen and all that it opens rely on it.
    std::optional<Quotation> selected;

    CoverAndExcess rated_with() const { return {proposal.cover_letter, proposal.voluntary_excess}; }
    bool is_renewal() const { return mode.kind == RunKind::RENEWAL; }
};

// Reads what the engine left, and deletes the quotes file. Throws Failure.
ResultsState load_results(const ResultsProgramArgs& args);

// Sorts the table as `bonus_sort` says and lists it anew.
void build_quote_lists(ResultsState& state);
