// The data file of a database: each record's text along its chain of blocks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lib/database/locked_pair.hpp"

std::string db_read_data(LockedPair& pair, std::size_t first_block);

// A longer text goes on at the end of the file; a shorter one leaves its spare blocks unused.
void db_write_data(LockedPair& pair, PairChange& change, std::size_t first_block,
                   std::string_view text);

// Gives the new record's first block.
std::size_t db_add_data(PairChange& change, std::string_view text);
