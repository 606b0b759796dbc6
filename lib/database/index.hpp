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

// Remembers the chains of one index file that this program has read, so that a search or a step
// costs the same in a database of any size. The memory is forgotten when the file is written or
// replaced, and when another station adds a key, which takes a data block and shows in the header.
// The file stays open meanwhile, so that no other file can be given its identity. As a file's times
// may be too coarse to show a deletion, an entry is checked against the file before it is given
// out, unless its chain was read under the same hold with no change since.
class DbIndex {
public:
    static DbIndex& of(const std::string& index_path);

    // Of the key's own bucket only.
    std::optional<DbIndexEntry> first_from(LockedPair& pair, std::string_view key);

    // Of any bucket. An empty key comes before them all.
    std::optional<DbIndexEntry> first_after(LockedPair& pair, std::string_view key);

    void forget();

private:
    std::optional<DbIndexEntry> search(LockedPair& pair, std::size_t bucket, Chain::From from,
                                       std::string_view key);
    bool remembers_file_of(LockedPair& pair);

    struct KnownChain {
        Chain chain;
        std::size_t serial;  // of the pair when it was read
    };

    struct FileState {
        platform::FileIdentity identity;
        FreeBlocks free;

        bool operator==(const FileState&) const = default;
    };

    FileState read_from_{};
    std::optional<platform::File> kept_open_;
    std::map<std::size_t, KnownChain> chains_;
};
