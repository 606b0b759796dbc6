// The three windows that follow the client's name: the address, the saved quotes and the operator.
#pragma once

#include <span>
#include <string>

#include "entry/entry_state.hpp"

// Lets the operator change address, postcode and telephone. True if they say that all is correct.
bool confirm_address(CurrentClient& client);

// A quote slot, which may be beyond those that hold a quote.
int choose_quote(std::span<const QuoteEntry> quotes);

void ask_operator_name(std::string& name, const std::string& date, const std::string& time);
