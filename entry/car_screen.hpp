// The third screen, "Details of car & cover".
#pragma once

#include "entry/entry_state.hpp"

// A proposal that has its car already opens at the menu bar.
ScreenResult run_car_screen(EntryState& state);
