// What the readers of the client, postcode and vehicle databases have in common.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lib/database/database.hpp"
#include "records/proposal_file.hpp"

// A missing database is a Failure.
Database open_existing(const DbFilePair& pair);

struct KeyedRecord {
    std::string key;
    std::string text;
};

// The records whose key begins so, in order, and no more than the limit.
std::vector<KeyedRecord> records_starting(const DbFilePair& pair, std::string_view key_start,
                                          std::size_t limit);

// A code for each set-up row but the last, with a "/" between them. `none` stands in the rows
// whose code the text leaves empty.
using RowCodes = std::array<std::string, SETUP_ROW_COUNT>;
std::string row_codes_text(const RowCodes& codes, std::string_view none);
RowCodes parse_row_codes(std::string_view text, std::string_view none);
