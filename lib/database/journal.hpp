// A change's journal, which lets a change that was cut short be undone.
//
// Before a change writes over any byte of a pair, the bytes it will write over and the lengths of
// both files go into a journal file beside the pair, whole and on the disk. Only then is the pair
// written, and once the pair is on the disk the journal goes. A station that dies in between leaves
// the journal behind, and whoever next holds the pair puts the old bytes back before anything
// else, so that the change is undone rather than half made. A journal that is not whole was cut
// short before the pair was touched, and is thrown away.
//
// The journal is the index file's name with a J for the last letter of its extension. Numbers are
// 64 bits, low byte first: "DBJOURNL", the index file's length, the data file's length, the number
// of pieces; each piece 'I' or 'D' for its file, its offset, its length and its bytes; a checksum
// of all of that (FNV-1a), and "DBJWHOLE".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"

struct JournalPiece {
    std::size_t offset;
    std::string bytes;
};

// One file as a change found it: its length, and the old bytes wherever the change writes over it.
struct FileBefore {
    std::size_t size = 0;
    std::vector<JournalPiece> overwritten;
};

struct PairBefore {
    FileBefore index;
    FileBefore data;
};

std::string db_journal_name(std::string_view index_file);

std::string db_journal_bytes(const PairBefore& before);

// Nothing when the bytes are not a whole journal.
std::optional<PairBefore> db_parse_journal(std::string_view bytes);

// Whole and on the disk when it returns. A failure leaves no journal.
void db_write_journal(const std::string& journal, const PairBefore& before);

// The files as they were, on the disk.
void db_put_back(platform::File& index, platform::File& data, const PairBefore& before);

// Ends the journal of a change that is on the disk, or undone.
void db_remove_journal(const std::string& journal);
