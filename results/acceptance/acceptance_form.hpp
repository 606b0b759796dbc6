// The "Acceptance details" form, and the boxes that it opens.
#pragma once

#include <string_view>

#include "results/acceptance/acceptance.hpp"
#include "results/results_state.hpp"

// Draws the form and edits it until its last field is passed or Esc is pressed.
void edit_acceptance(Acceptance& acceptance, const ResultsState& state);

// Centred on the form's help line, in place of what was there.
void show_field_help(std::string_view help);
