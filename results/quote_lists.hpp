// The schemes that quote, in order of premium, and those that refer or decline, with their reasons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/run_mode.hpp"
#include "records/scheme_results.hpp"

// One scheme's result under the name that the operator knows it by.
struct Quotation {
    ResultsRow row;
    std::string name;  // may end in a colour mark; empty for an empty slot
    std::string_view rate_date;
};

// Every scheme, by number. An insurer that priced the risk on one of its special schemes appears
// under that scheme's name.
std::vector<Quotation> load_scheme_names(const ResultsTable& results, RateSet rate_set,
                                         char cover_letter);

// By premium, or by protected premium. A scheme without that figure keeps its place.
void sort_results(std::vector<Quotation>& results, bool bonus_sort);

// Those with a premium of either kind, in the order given.
std::vector<Quotation> quoted_schemes(const std::vector<Quotation>& results);

// Name, excess, premium, protected premium and protected excess, in the columns of the list.
std::string quote_list_line(const Quotation& quotation);

// Name and reason of each of the other schemes, in alphabetical order.
std::vector<std::string> refer_lines(const std::vector<Quotation>& results);

// "60%" or "62.50%", with the sign that the insurer gave it.
std::string ncd_text(const ResultsRow& row);

// Whole pounds, or "Nil".
std::string excess_text(double excess);
