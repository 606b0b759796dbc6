#include "lib/database/locked_pair.hpp"

#include <map>
#include <ranges>

#include "lib/config/config.hpp"
#include "lib/database/format.hpp"

namespace {

// Most records come in one read.
constexpr std::size_t READ_AHEAD = 8 * DB_BLOCK_SIZE;

std::size_t next_serial() {
    static std::size_t serials = 0;
    return ++serials;
}

// Writes to one file that can be taken back.
class UndoableWrites {
public:
    explicit UndoableWrites(platform::File& file) : file_(file), old_size_(file.size()) {}

    std::size_t old_size() const { return old_size_; }

    void write_beyond_end(const std::vector<PairChange::Write>& writes) {
        for (const PairChange::Write& write : writes) {
            if (write.offset >= old_size_) file_.write(write.offset, write.bytes);
        }
        file_.flush();
    }

    void write_in_place(const std::vector<PairChange::Write>& writes) {
        for (const PairChange::Write& write : writes) {
            if (write.offset >= old_size_) continue;
            overwritten_.push_back({write.offset, file_.read(write.offset, write.bytes.size())});
            file_.write(write.offset, write.bytes);
        }
        file_.flush();
    }

    void undo() {
        for (const PairChange::Write& old : std::views::reverse(overwritten_)) {
            file_.write(old.offset, old.bytes);
        }
        file_.truncate(old_size_);
    }

private:
    platform::File& file_;
    std::size_t old_size_;
    std::vector<PairChange::Write> overwritten_;
};

void check_room(BlockFile& blocks, std::size_t size, std::size_t free_before,
                std::size_t free_after) {
    const std::string& name = blocks.file().name();
    if (!blocks.file().is_writable()) throw Failure("Cannot write to the read-only file", name);
    if (size < db_block_offset(free_before)) throw blocks.damaged();
    if (free_after > DB_LAST_BLOCK) throw Failure("No room is left in the database file", name);
}

}  // namespace

Failure damaged_database(const std::string& file) {
    return Failure("Damaged database file", file);
}

std::string_view BlockFile::read_block(std::size_t block) {
    const std::size_t offset = db_block_offset(block);
    if (offset < read_ahead_offset_ ||
        offset + DB_BLOCK_SIZE > read_ahead_offset_ + read_ahead_.size()) {
        read_ahead_ = file_.read(offset, READ_AHEAD);
        read_ahead_offset_ = offset;
        if (read_ahead_.size() < DB_BLOCK_SIZE) throw damaged();
    }
    return std::string_view(read_ahead_).substr(offset - read_ahead_offset_, DB_BLOCK_SIZE);
}

std::optional<OpenedPair> open_pair(const PairPaths& paths) {
    std::optional<platform::File> index = platform::File::open(paths.index);
    if (!index) return std::nullopt;
    std::optional<platform::File> data = platform::File::open(paths.data);
    if (!data) return std::nullopt;
    return OpenedPair{std::move(*index), std::move(*data)};
}

std::shared_ptr<LockedPair> LockedPair::hold(const PairPaths& paths,
                                             std::optional<OpenedPair>& opened) {
    static std::map<std::string, std::weak_ptr<LockedPair>> held_pairs;
    std::weak_ptr<LockedPair>& held = held_pairs[paths.index];
    std::shared_ptr<LockedPair> pair = held.lock();
    if (pair) return pair;

    // Files that a forked process shares with its parent would share their locks too.
    if (opened && !opened->index.opened_in_this_process()) opened.reset();
    if (!opened) opened = open_pair(paths);
    if (!opened) throw Failure("Cannot find", paths.index);
    held = pair = std::make_shared<LockedPair>(std::move(*opened));
    opened.reset();
    return pair;
}

LockedPair::LockedPair(OpenedPair files)
    : index_(std::move(files.index)), data_(std::move(files.data)) {
    if (suite_config().locks_databases()) {
        index_.file().lock_byte(0);
        data_.file().lock_byte(0);
    }
    read_front();
}

void LockedPair::read_front() {
    front_ = index_.file().read(0, DB_FRONT_SIZE);
    if (!db_front_is_whole(front_)) throw index_.damaged();
    serial_ = next_serial();
    index_identity_ = index_.file().identity();
}

FreeBlocks LockedPair::free_blocks() const {
    return {.index = db_word_at(front_, DbHeader::FREE_INDEX_BLOCK.offset),
            .data = db_word_at(front_, DbHeader::FREE_DATA_BLOCK.offset)};
}

std::size_t LockedPair::first_chain_block(std::size_t bucket) const {
    return db_word_at(front_, bucket * DB_WORD_SIZE);
}

// The files grow first, so that a full disk is met before anything is overwritten; and new blocks
// are counted before anything links to them, so that a power cut cannot have them given out twice.
void LockedPair::commit(const PairChange& change) {
    UndoableWrites to_index(index_.file());
    UndoableWrites to_data(data_.file());
    check_room(index_, to_index.old_size(), free_blocks().index, change.free.index);
    check_room(data_, to_data.old_size(), free_blocks().data, change.free.data);

    if (!signal_hold_) signal_hold_.emplace();
    index_.forget_what_was_read();
    data_.forget_what_was_read();
    try {
        to_data.write_beyond_end(change.data_writes);
        to_index.write_beyond_end(change.index_writes);
        if (change.free != free_blocks()) {
            to_index.write_in_place({{DbHeader::FREE_INDEX_BLOCK.offset,
                                      db_word(change.free.index) + db_word(change.free.data)}});
        }
        to_data.write_in_place(change.data_writes);
        to_index.write_in_place(change.index_writes);
    } catch (const Failure&) {
        to_index.undo();
        to_data.undo();
        throw;
    }
    read_front();
}
