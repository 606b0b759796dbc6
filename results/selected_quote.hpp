// The screen of one quotation, with the menu of all that can be done with it.
#pragma once

#include "results/results_state.hpp"

// The rows of the premium and of the protected premium, beside which stand their instalments.
inline constexpr int SELECTED_PREMIUM_ROW = 12;
inline constexpr int SELECTED_PROTECTED_PREMIUM_ROW = 13;

// The "Messages:-" label, after which the scheme's terms and notes stand, down to the frame line.
inline constexpr int SELECTED_MESSAGES_ROW = 16;
inline constexpr int SELECTED_AFTER_MESSAGES_LABEL = 14;
inline constexpr int SELECTED_MESSAGES_FRAME_ROW = 22;

// Shows `state.selected`, and puts the list back when the operator has done.
void show_selected_quote(ResultsState& state);
