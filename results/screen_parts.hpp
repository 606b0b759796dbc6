// What several of the results program's screens show alike.
#pragma once

#include <string_view>

#include "results/results_state.hpp"

// Row 1: the date, the office's name and the rate version.
void show_results_header(const ResultsState& state);

// Row 23, inside the frame.
void clear_prompt_line();

// Each box waits for a key and then goes.
void show_refer_car_group_box();
void show_not_in_renewal_box();
