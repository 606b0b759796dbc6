// The letter merge: a code in square brackets, such as [surn], gives way to its value in words.
#pragma once

#include <string>
#include <string_view>

#include "lib/text/dates.hpp"
#include "records/client_database.hpp"
#include "records/scheme_results.hpp"

struct MergeSource {
    ClientKey client;
    SavedQuote saved;
    ResultsRow selected;  // the quotation on the screen
    Date date;
};

// An insurer's code is tried first, then a client's, then a quote's. An unknown one is empty.
std::string merge_field(std::string_view code, const MergeSource& source);

// The letter up to its form feed. A "[" that is not closed on its line stays as it is.
std::string merge_letter(std::string_view letter, const MergeSource& source);
