// The files and arguments that the engine hands to the results program, with figures of the
// test's own choosing.
#pragma once

#include <vector>

#include "records/program_args.hpp"
#include "records/proposal_file.hpp"
#include "records/scheme_results.hpp"

// Mr J SMITH of Guildford, aged 45, with his wife and a Ford Escort of 2019.
ProposalFile smiths_proposal();

struct EngineOutput {
    std::vector<ResultsRow> rows;  // every other scheme is switched off
    ProposalFile proposal = smiths_proposal();
    BreakdownTable breakdowns = {};
    RunMode mode = {};
    float legal_expenses_charge = 0;

    ResultsTable table() const;

    // Into the current directory.
    ResultsProgramArgs write() const;
};
