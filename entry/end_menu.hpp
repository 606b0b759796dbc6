// The last question, over the car screen: whose month's rates, and whether to save the quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/run_mode.hpp"

struct QuoteChoice {
    RateSet rate_set;
    bool saves_client;
};

std::vector<std::string> end_menu_items(std::string_view rate_version);

QuoteChoice run_end_menu(std::string_view rate_version);

// Stays on the screen while the engine starts.
void show_working();

// Under the error box that says that the client may be saved: how to make sure that it is.
void show_how_to_save_again();
