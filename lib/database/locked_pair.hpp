// A database's two files while they are open and locked: blocks that are checked as they are read,
// and changes that are made whole or not at all, even by a station that dies while making one.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/database/journal.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "platform/signal_hold.hpp"

class JointChange;

struct PairPaths {
    std::string index;
    std::string data;
    std::string journal;  // where a change's journal goes, beside the index file
};

// The two files, opened but not yet locked.
struct OpenedPair {
    platform::File index;
    platform::File data;
};

struct FreeBlocks {
    std::size_t index;
    std::size_t data;

    bool operator==(const FreeBlocks&) const = default;
};

// What one operation wants to write. Nothing reaches the files before LockedPair::write.
struct PairChange {
    struct Write {
        std::size_t offset;
        std::string bytes;
    };

    FreeBlocks free;  // once the change is made
    std::vector<Write> index_writes;
    std::vector<Write> data_writes;
};

Failure damaged_database(const std::string& file);

class BlockFile {
public:
    explicit BlockFile(platform::File file) : file_(std::move(file)) {}

    platform::File& file() { return file_; }
    const platform::File& file() const { return file_; }
    Failure damaged() const { return damaged_database(file_.name()); }

    // Valid until the next read.
    std::string_view read_block(std::size_t block);
    void forget_what_was_read() { read_ahead_.clear(); }

    // How often it has gone to the file for blocks, which a measure may count.
    std::size_t reads() const { return reads_; }

private:
    platform::File file_;
    std::size_t reads_ = 0;
    std::size_t read_ahead_offset_ = 0;
    std::string read_ahead_;
};

class LockedPair {
public:
    // Waits for the other stations. Within this program all holders of a pair share one lock.
    // The files come from `opened` when there are any there and the pair is not held already.
    static std::shared_ptr<LockedPair> hold(const PairPaths& paths,
                                            std::optional<OpenedPair>& opened);

    // Puts back a change that another holder left unfinished.
    LockedPair(OpenedPair files, std::string journal);
    // Undoes what was written and never made the pair's.
    ~LockedPair();
    LockedPair(const LockedPair&) = delete;
    LockedPair& operator=(const LockedPair&) = delete;

    // Different for every hold, and once what the hold wrote is put back: what was read under one
    // serial is still so, but for what the hold has written since, which its writer knows.
    std::size_t serial() const { return serial_; }

    // The index file as it stood when the header was last read.
    const platform::FileIdentity& index_identity() const { return index_identity_; }

    BlockFile& index() { return index_; }
    BlockFile& data() { return data_; }
    bool may_write() const;

    FreeBlocks free_blocks() const;
    std::size_t first_chain_block(std::size_t bucket) const;

    // One operation's writes, which later reads under this hold find. A failure puts back every
    // write of the hold and throws, and so does every later write under the hold: a change is all
    // of them or none.
    PairChange new_change() const { return {.free = free_blocks()}; }
    void write(const PairChange& change);

    // What the last holder does as it lets go. Either makes all that the hold wrote the pair's,
    // on the disk, or, when it cannot, puts all of it back and throws; or throws a ChangeInDoubt,
    // when it can do neither. A hold whose write failed throws here too, having made nothing.
    void make_change();
    // Or puts all of it back, when the holder leaves because of a failure.
    void undo_change() noexcept;

    // Makes the pair's change a part of a joint one, before anything is written.
    void join(JointChange& joint);
    // What the hold wrote, on the disk, while the journal is kept: the first step of making the
    // change, of this pair alone or a joint one.
    void sync_change();
    // Once the change is made, of this pair alone or a joint one: the journal goes.
    void forget_made_change() noexcept;
    // Once a joint change has failed, or a change, of this pair alone or a joint one, can neither
    // be made nor undone here: what is left of it stays for the next holder to judge, and nothing
    // more is written under this hold.
    void abandon_change() noexcept;

private:
    // The writes of the hold so far, and how to undo them.
    struct UnmadeChange {
        JournalFile journal;
        PairWrites writes;
    };

    void put_back_unfinished_change();
    void read_front();

    std::vector<PairChange::Write> counters_of(const PairChange& change) const;
    void journal_writes(PairLengths now, const std::vector<PairChange::Write>& counters,
                        const PairChange& change);
    void write_to_pair(PairLengths now, const std::vector<PairChange::Write>& counters,
                       const PairChange& change);
    void fail_change() noexcept;

    // From the first write on, so that all the writes of one hold are made together.
    std::optional<platform::SignalHold> signal_hold_;
    BlockFile index_;
    BlockFile data_;
    std::string journal_;
    std::optional<UnmadeChange> unmade_;
    JointChange* joint_ = nullptr;
    bool change_failed_ = false;
    std::string front_;
    std::size_t serial_ = 0;
    platform::FileIdentity index_identity_;
};

// Opens both files, or neither when either is missing.
std::optional<OpenedPair> open_pair(const PairPaths& paths);
