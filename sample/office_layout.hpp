// Lays out a whole office from the sample sources, with the suite's own code for every file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/text/dates.hpp"
#include "records/insurer_codes.hpp"
#include "sample/sources.hpp"

// The files whose presence means that an office is laid out already: its data is never touched.
bool has_office();

// Into the current directory, which becomes the office's install directory and holds all of
// its data. Throws Failure, leaving what is written so far, when a source is missing or wrong.
void lay_out_office(const SampleSources& sources, Date today = current_date());

// "0 | M000 | 12.50 | ANSVAR | 1 Broad Walk | Wessendon | WS1 4AA | 01632 900000", by scheme.
std::vector<InsurerCodeRecord> parse_insurers(std::string_view text);

// The MISCDATA items of each scheme that has notes, from "scheme N" and a line an item.
struct SchemeNotes {
    int scheme_no;
    std::vector<std::string> items;
};
std::vector<SchemeNotes> parse_notes(std::string_view text);
