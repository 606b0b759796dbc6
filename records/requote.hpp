// Quoting again from a saved quote, perhaps years after it was given.
//
// An entry holds the years of NCD, licence, residency and disability as they were on its quote
// date. Restoring moves them on by the whole years since; packing takes those years off again.
#pragma once

#include "lib/text/dates.hpp"
#include "records/proposal_file.hpp"
#include "records/quote_entry.hpp"

// For the operator to change: the drivers' ages are today's, by their dates of birth.
ProposalFile restore_saved_quote(const QuoteEntry& entry, Date now = current_date());

// For a renewal: the ages move on by the whole years since the entry was last quoted.
ProposalFile unpack_policy_quote(const QuoteEntry& entry, Date now = current_date());

// Stores the answers so that restoring them today gives the same figures, and notes the day. An
// entry without a quote date gets today's. The policy's fields are kept.
void pack_quote(QuoteEntry& entry, const ProposalFile& answers, Date now = current_date());

// Whether any driver has answered Y.
bool has_claims(const ProposalFile& proposal);
bool has_convictions(const ProposalFile& proposal);

// Blanks the claims unless a driver declares some, and the convictions likewise.
void drop_undeclared_incidents(ProposalFile& proposal);
