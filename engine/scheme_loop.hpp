// Rates one proposal against the schemes, filling the context's results and breakdowns.
#pragma once

#include "rating/rating_context.hpp"
#include "records/run_mode.hpp"

// In order of scheme number: some schemes read the premium or the codes that an earlier one left.
// When the main driver has no age, every scheme that would be rated refers the proposal instead.
void rate_all_schemes(RatingContext& rating, RatingScope scope);

bool has_rater(int scheme_no);

// Runs one scheme's rater and gives the status that it ends with.
SchemeStatus dispatch_scheme(RatingContext& rating, int scheme_no);

// Puts the scheme's number, its status and the legal expenses charge in its row. A row that claims
// a quotation without a premium above 0 is referred instead.
void complete_scheme_row(RatingContext& rating, int scheme_no, SchemeStatus status);
