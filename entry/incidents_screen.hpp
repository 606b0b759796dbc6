// The second screen, "Claims & Convictions", for a proposal whose drivers have declared some.
#pragma once

#include "entry/entry_state.hpp"

ScreenResult run_incidents_screen(EntryState& state);
