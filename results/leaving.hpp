// The ways out of the results program. Each deletes the work files that the next program has no
// use for and starts that program in this one's place, or throws Failure.
#pragma once

#include "results/results_state.hpp"

// Even the schemes that are switched off.
[[noreturn]] void rerate_every_scheme(const ResultsState& state);

// Asks for the maximum excess first, unless the cover is third party only.
[[noreturn]] void rerate_with_cover(const ResultsState& state, char cover_letter);

[[noreturn]] void start_new_proposal(const ResultsState& state);

// Does nothing for an anonymous quotation, which has no saved answers to vary.
void vary_proposal(const ResultsState& state);

[[noreturn]] void quit_to_menu(const ResultsState& state);

// What the policy's present insurer asks, and the scheme that the operator chose, if any.
RenewalAnswer renewal_answer(const ResultsState& state);
[[noreturn]] void return_to_renewals(const ResultsState& state);

[[noreturn]] void return_to_listing_run(const ResultsState& state);
