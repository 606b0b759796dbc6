// What a scheme attaches to its quotation: terms, notes on excesses, and warnings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/scheme_results.hpp"
#include "results/proposal_summary.hpp"

// The permitted use, then endorsements and restrictions: at most five lines, ready to show or
// print ("Social domestic & pleasure - Excluding commuting").
std::vector<std::string> build_terms_lines(const ResultsRow& row, const ProposalSummary& proposal);

// The scheme's own fire and theft excess, or nothing.
std::string_view excess_note(int scheme_no, char cover_letter);

struct TermsMessage {
    int column;
    int row;
    std::string text;

    bool operator==(const TermsMessage&) const = default;
};

// The terms lines and the scheme's notes at their places on the selected-quote screen.
std::vector<TermsMessage> terms_messages(const ResultsRow& row, const ProposalSummary& proposal);

// For a scheme that quotes with a note; otherwise nothing.
std::string_view referral_warning(const ResultsRow& row);
