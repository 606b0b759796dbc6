// The first screen, "Details of proposer & drivers": the client, the rating area and the insurance
// history, with a summary of the drivers.
#pragma once

#include "entry/entry_state.hpp"

void draw_proposer_screen(EntryState& state);

// A proposal that has its rating area already opens at the menu bar.
ScreenResult run_proposer_screen(EntryState& state);
