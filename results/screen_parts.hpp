// What several of the results program's screens show alike.
#pragma once

#include <functional>
#include <string>

#include "lib/forms/texts.hpp"
#include "results/results_state.hpp"
#include "summary/summary_screen.hpp"

// Row 1: the date, the office's name and the rate version.
void show_results_header(const ResultsState& state);

void show_centred(int row, const std::string& text);

// Shows the field and edits it until Enter, Down or Esc.
void edit_lone_field(FormItem& field);

// Inside the frame.
void clear_prompt_line();

// Each box waits for a key and then goes.
void show_refer_car_group_box();
void show_not_in_renewal_box();

// Runs what the operator chose from a menu. Should it fail, the error box says why and the
// quotations, which are nowhere but in memory, stay on hand.
void run_menu_action(const std::function<void()>& action);
