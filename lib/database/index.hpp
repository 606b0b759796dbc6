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

// One bucket's entries as they were read, with the writes that it has given since.
class Chain {
public:
    Chain(LockedPair& pair, std::size_t bucket);

    enum class From { KEY, AFTER_KEY };
    std::optional<DbIndexEntry> first_entry(From from, std::string_view key) const;

    // Whether the file still holds the entry, undeleted.
    bool still_holds(LockedPair& pair, const DbIndexEntry& entry) const;

    // Each gives the change its writes, and becomes the chain as they leave it in the file.
    void insert(PairChange& change, std::string_view key, std::size_t data_block);
    void mark_deleted(PairChange& change, const DbIndexEntry& entry);

private:
    void read_blocks(LockedPair& pair);
    void find_entries(LockedPair& pair);
    std::string_view key_at(std::size_t position) const;
    // Where among the live entries the first from `key`, or after it, is: their count when none is.
    std::size_t first_live(From from, std::string_view key) const;

    std::size_t bucket_;
    std::vector<std::size_t> blocks_;
    std::string bytes_;
    std::vector<std::size_t> live_positions_;
};

// Remembers the chains of one index file that this program has read, so that a search or a step
// costs the same in a database of any size, and so does a change under one lock after any number of
// others.
//
// While a hold lasts nobody else writes the pair: what it read is so still, and so is what it
// wrote, which the chains that it wrote take in. Its serial changes if its writes are put back, and
// once another hold begins after one that wrote chains, all is forgotten, since that change may
// have been undone without the file's times showing it. Otherwise the memory is forgotten when the
// file is written or replaced, and when another station adds a key, which takes a data block and
// shows in the header. The file stays open meanwhile, so that no other file can be given its
// identity. As a file's times may be too coarse to show a deletion, an entry is checked against the
// file before it is given out, unless its chain was read or written under the same hold.
class DbIndex {
public:
    static DbIndex& of(const std::string& index_path);

    // Of the key's own bucket only.
    std::optional<DbIndexEntry> first_from(LockedPair& pair, std::string_view key);

    // Of any bucket. An empty key comes before them all.
    std::optional<DbIndexEntry> first_after(LockedPair& pair, std::string_view key);

    // For a key just looked for in vain: adds it with a new record of the text. False, with nothing
    // written, when the chain holds the key after all: read afresh, unless this hold has read or
    // written it, since a chain remembered from before should never hide a key.
    bool add(LockedPair& pair, std::string_view key, std::string_view text);

    // Marks deleted the entry of just this key. False, with nothing written, when there is none.
    bool remove(LockedPair& pair, std::string_view key);

private:
    void forget();
    std::optional<DbIndexEntry> search(LockedPair& pair, std::size_t bucket, Chain::From from,
                                       std::string_view key);
    Chain& chain_as_it_stands(LockedPair& pair, std::size_t bucket);
    void write(LockedPair& pair, PairChange& change);
    void catch_up_with(LockedPair& pair);

    struct KnownChain {
        Chain chain;
        std::size_t serial;  // of the pair when it was last read or written
    };

    struct FileState {
        platform::FileIdentity identity;
        FreeBlocks free;

        bool operator==(const FileState&) const = default;
    };

    FileState read_from_{};
    std::optional<platform::File> kept_open_;
    std::map<std::size_t, KnownChain> chains_;
    std::optional<std::size_t> checked_under_;  // the serial under which the file was last checked
    std::optional<std::size_t> wrote_under_;    // the serial of the last hold that wrote chains
};
