// Paying a premium by instalments, under the plan of the scheme that quotes it.
//
// The figures are in whole pence, and leave out the legal expenses charge.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "records/scheme_results.hpp"
#include "results/proposal_summary.hpp"

struct InstalmentFigures {
    double deposit = 0;
    int payments = 0;
    double instalment = 0;
    double total = 0;
    std::string_view apr;
};

struct InstalmentOffer {
    InstalmentFigures standard;
    std::optional<InstalmentFigures> protected_bonus;
};

struct InstalmentRefusal {
    enum Kind { BELOW_MINIMUM, NOT_ELIGIBLE, NO_PLAN } kind;
    std::string_view message;
};

using Instalments = std::variant<InstalmentOffer, InstalmentRefusal>;

Instalments work_out_instalments(const ResultsRow& row, const ProposalSummary& proposal,
                                 double legal_expenses_charge);
