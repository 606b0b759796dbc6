// The index of a database: which keys it holds, in what order, and where their records begin.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/database/locked_pair.hpp"

struct DbIndexEntry {
    std::string key;
    std::size_t data_block;
    std::size_t position;  // among the bytes of its chain
};

// One bucket's entries as they were when it was read.
class Chain {
public:
    Chain(LockedPair& pair, std::size_t bucket);

    enum class From { KEY, AFTER_KEY };
    std::optional<DbIndexEntry> first_entry(From from, std::string_view key) const;

    // Whether the file still holds the entry, undeleted.
    bool still_holds(LockedPair& pair, const DbIndexEntry& entry) const;

    void insert(PairChange& change, std::string_view key, std::size_t data_block) const;
    void mark_deleted(PairChange& change, const DbIndexEntry& entry) const;

private:
    void read_blocks(LockedPair& pair);
    void find_entries(LockedPair& pair);
    std::string_view key_at(std::size_t position) const;

    std::size_t bucket_;
    std::vector<std::size_t> blocks_;
    std::string bytes_;
    std::vector<std::size_t> live_positions_;
};

// Remembers the chains that it has read, so that a search or a step costs the same in a database of
// any size. Whoever adds a key takes a data block, which shows in the header and ends the memory;
// a deletion does not show there, so an entry is checked against the file before it is given out.
class DbIndex {
public:
    // Of the key's own bucket only.
    std::optional<DbIndexEntry> first_from(LockedPair& pair, std::string_view key);

    // Of any bucket. An empty key comes before them all.
    std::optional<DbIndexEntry> first_after(LockedPair& pair, std::string_view key);

private:
    std::optional<DbIndexEntry> search(LockedPair& pair, std::size_t bucket, Chain::From from,
                                       std::string_view key);

    FreeBlocks free_when_read_{};
    std::map<std::size_t, Chain> chains_;
};
