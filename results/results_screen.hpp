// The results screen: the proposal in its top boxes, and the quotations in a list below them.
#pragma once

#include <optional>
#include <string_view>

#include "lib/forms/pick_list.hpp"
#include "results/results_state.hpp"

// All but the list.
void show_results_screen(const ResultsState& state);

// The two values of the top boxes that a re-rating changes.
void show_cover_and_excess(std::string_view cover, int voluntary_excess);

// Sorts the quotations and shows the first page of them.
void list_quotations(ResultsState& state);
void show_quote_list(const ResultsState& state);

// Nothing when no scheme quotes.
std::optional<Pick> pick_quotation(const ResultsState& state);

// In a window, until Enter or Esc.
void show_refer_decline_list(const ResultsState& state);
