// "Underwriting" on the selected-quote screen: two pages of the office's notes on a scheme.
//
// "MISCDATA" in the data directory, which another program keeps, has a record for each scheme that
// has notes. Its key is "#036" for scheme 36, and its text is 32 items, each ended by a TAB.
#pragma once

#include <string>
#include <string_view>

#include "results/quote_lists.hpp"

// "Norwich Union Underwriting Notes"
std::string underwriting_title(std::string_view scheme_name);

// The items that a short record lacks are blank. Throws Failure when the database is damaged.
void show_underwriting_notes(const Quotation& quotation);
