// One run of the rating engine: from a proposal file to the quotes file and the breakdown file,
// and on to the results program. It asks the operator nothing.
#pragma once

#include "lib/console/program.hpp"
#include "rating/rating_context.hpp"
#include "records/proposal_file.hpp"

// Returns only when the results program cannot be started, with both files left for it. Throws
// Failure, before it writes either, when the proposal is missing or damaged.
void run_engine(const Arguments& words);

// The proposal and all that the office's own files add to it, ready for rate_all_schemes.
void load_rating_context(RatingContext& rating, const ProposalFile& proposal);
