#include "lib/database/locked_pair.hpp"

#include <algorithm>
#include <map>

#include "lib/config/config.hpp"
#include "lib/database/format.hpp"
#include "lib/database/joint_change.hpp"
#include "lib/database/journal.hpp"

namespace {

// Most records come in one read.
constexpr std::size_t READ_AHEAD = 8 * DB_BLOCK_SIZE;

// Counted over the whole program, so that no two holds of any pairs ever have the same serial.
std::size_t next_serial() {
    static std::size_t serials = 0;
    return ++serials;
}

// The writes that go beyond the end of a file, where nothing is overwritten.
void write_beyond_end(platform::File& file, std::size_t size,
                      const std::vector<PairChange::Write>& writes) {
    for (const PairChange::Write& write : writes) {
        if (write.offset >= size) file.write(write.offset, write.bytes);
    }
    file.flush();
}

void write_in_place(platform::File& file, std::size_t size,
                    const std::vector<PairChange::Write>& writes) {
    for (const PairChange::Write& write : writes) {
        if (write.offset < size) file.write(write.offset, write.bytes);
    }
    file.flush();
}

// The writes as the journal tells them, each with the old bytes that it covers as far as the file
// reaches now.
FileWrites journal_pieces(const platform::File& file, std::size_t size,
                          const std::vector<PairChange::Write>& writes) {
    FileWrites pieces{.size = size};
    for (const PairChange::Write& write : writes) {
        const std::size_t covered =
            write.offset < size ? std::min(write.bytes.size(), size - write.offset) : 0;
        pieces.pieces.push_back({.offset = write.offset,
                                 .length = write.bytes.size(),
                                 .old_bytes = covered > 0 ? file.read(write.offset, covered) : "",
                                 .new_bytes = write.bytes});
    }
    return pieces;
}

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
        ++reads_;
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
    // Every pair that someone in the program holds, by its index file: a second hold is given the
    // same pair, and the pair lets go of its lock when the last holder goes.
    static std::map<std::string, std::weak_ptr<LockedPair>> held_pairs;
    std::weak_ptr<LockedPair>& held = held_pairs[paths.index];
    std::shared_ptr<LockedPair> pair = held.lock();
    if (pair) return pair;

    // Files that a forked process shares with its parent would share their locks too.
    if (opened && !opened->index.opened_in_this_process()) opened.reset();
    if (!opened) opened = open_pair(paths);
    if (!opened) throw Failure("Cannot find", paths.index);
    held = pair = std::make_shared<LockedPair>(std::move(*opened), paths.journal);
    opened.reset();
    return pair;
}

LockedPair::LockedPair(OpenedPair files, std::string journal)
    : index_(std::move(files.index)), data_(std::move(files.data)), journal_(std::move(journal)) {
    if (suite_config().locks_databases()) {
        index_.file().lock_byte(0);
        data_.file().lock_byte(0);
    }
    put_back_unfinished_change();
    read_front();
    serial_ = next_serial();
}

LockedPair::~LockedPair() {
    undo_change();
}

// A folder that cannot take the journal keeps the pair from being written as read-only files do.
bool LockedPair::may_write() const {
    return index_.file().is_writable() && data_.file().is_writable() &&
           platform::may_make_files_beside(journal_);
}

// Only a holder that may write the pair puts it right and ends the journal. Any other leaves the
// journal to the next one: it fails rather than read a pair that a journal says is half changed,
// and reads on past a journal whose change is not in the pair. A journal of a joint change that is
// over, made or never listed, undoes nothing. A journal found is removed by its name, never
// emptied through it, and its removal is on the disk before anything else is written, so that it
// never comes back.
void LockedPair::put_back_unfinished_change() {
    const std::optional<std::string> bytes = platform::read_file_as_spelt(journal_);
    if (!bytes) return;
    const JournalText text = db_parse_journal(*bytes);
    const bool joint_change_is_over =
        !text.joint.empty() && !db_joint_change_unmade(journal_, text.joint);
    switch (joint_change_is_over ? JournalVerdict::THROW_AWAY
                                 : db_judge_journal(text, index_.file(), data_.file())) {
        case JournalVerdict::DOES_NOT_FIT:
            throw Failure("Not put back, since it does not fit its database:", journal_);
        case JournalVerdict::UNKNOWN_KIND:
            throw Failure("Not put back, since this program does not know its kind:", journal_);
        case JournalVerdict::PUT_BACK:
            if (!may_write()) throw Failure("Cannot put back the unfinished change to", journal_);
            db_put_back(index_.file(), data_.file(), text.writes);
            break;
        case JournalVerdict::THROW_AWAY: break;
    }
    if (!may_write()) return;
    if (!text.joint.empty()) db_forget_joint_change_if_done(journal_, text.joint);
    platform::remove_file_on_disk(journal_);
}

void LockedPair::read_front() {
    front_ = index_.file().read(0, DB_FRONT_SIZE);
    if (!db_front_is_whole(front_)) throw index_.damaged();
    index_identity_ = index_.file().identity();
}

FreeBlocks LockedPair::free_blocks() const {
    return {.index = db_word_at(front_, DbHeader::FREE_INDEX_BLOCK.offset),
            .data = db_word_at(front_, DbHeader::FREE_DATA_BLOCK.offset)};
}

std::size_t LockedPair::first_chain_block(std::size_t bucket) const {
    return db_word_at(front_, bucket * DB_WORD_SIZE);
}

void LockedPair::write(const PairChange& change) {
    if (change_failed_) throw Failure("Nothing more is written after a failed change to", journal_);
    if (!signal_hold_) signal_hold_.emplace();
    index_.forget_what_was_read();
    data_.forget_what_was_read();
    try {
        const PairLengths now{index_.file().size(), data_.file().size()};
        check_room(index_, now.index, free_blocks().index, change.free.index);
        check_room(data_, now.data, free_blocks().data, change.free.data);
        const std::vector<PairChange::Write> counters = counters_of(change);
        journal_writes(now, counters, change);
        write_to_pair(now, counters, change);
    } catch (const Failure&) {
        fail_change();
        throw;
    }
    read_front();
}

// The header's counters of free blocks, where the change moves them.
std::vector<PairChange::Write> LockedPair::counters_of(const PairChange& change) const {
    if (change.free == free_blocks()) return {};
    return {{DbHeader::FREE_INDEX_BLOCK.offset,
             db_word(change.free.index) + db_word(change.free.data)}};
}

// On the disk before the pair is touched, so that the next holder can undo all of the hold's
// writes when this station dies. The first write of the hold begins the journal, and lists it in
// the joint change's journal, if there is one.
void LockedPair::journal_writes(PairLengths now, const std::vector<PairChange::Write>& counters,
                                const PairChange& change) {
    std::vector<PairChange::Write> index_writes = counters;
    index_writes.insert(index_writes.end(), change.index_writes.begin(), change.index_writes.end());
    PairWrites part{.index = journal_pieces(index_.file(), now.index, index_writes),
                    .data = journal_pieces(data_.file(), now.data, change.data_writes)};
    const bool first_write = !unmade_;
    if (first_write) {
        const std::string joint = joint_ ? joint_->journal_name_for(journal_) : "";
        unmade_.emplace(UnmadeChange{.journal = JournalFile(journal_, index_.file(), now, joint),
                                     .writes = PairWrites::of_lengths(now)});
    }
    unmade_->journal.add_part(part);
    unmade_->writes.add(std::move(part));
    if (first_write && joint_) joint_->enlist(journal_, index_.file());
}

// The files grow first, so that a full disk is met before anything is overwritten; and new blocks
// are counted before anything links to them, so that they are never given out twice.
void LockedPair::write_to_pair(PairLengths now, const std::vector<PairChange::Write>& counters,
                               const PairChange& change) {
    write_beyond_end(data_.file(), now.data, change.data_writes);
    write_beyond_end(index_.file(), now.index, change.index_writes);
    write_in_place(index_.file(), now.index, counters);
    write_in_place(data_.file(), now.data, change.data_writes);
    write_in_place(index_.file(), now.index, change.index_writes);
}

// All of the hold's writes are put back, and those of the joint change that it is a part of.
void LockedPair::fail_change() noexcept {
    if (joint_) joint_->fail(index_.file().name());
    change_failed_ = true;
    undo_change();
}

// The pair on the disk first: only then may the journal say that the change is made. A change in
// doubt is left as it stands, for the next holder to read from the disk.
void LockedPair::make_change() {
    if (change_failed_) throw Failure("None of the change was made to", index_.file().name());
    if (!unmade_) return;
    try {
        sync_change();
        unmade_->journal.mark_made();
    } catch (const ChangeInDoubt&) {
        abandon_change();
        throw;
    } catch (const Failure&) {
        undo_change();
        throw;
    }
    forget_made_change();
}

void LockedPair::join(JointChange& joint) {
    if (unmade_) throw Failure("A change under way cannot be joined to another in", journal_);
    joint_ = &joint;
}

void LockedPair::sync_change() {
    if (!unmade_) return;
    if (!unmade_->writes.data.pieces.empty()) data_.file().sync();
    if (!unmade_->writes.index.pieces.empty()) index_.file().sync();
}

void LockedPair::forget_made_change() noexcept {
    if (unmade_) unmade_->journal.remove();
    unmade_.reset();
    joint_ = nullptr;
}

void LockedPair::abandon_change() noexcept {
    unmade_.reset();
    joint_ = nullptr;
    change_failed_ = true;
}

// What cannot be put back now is put back by the next holder, from the journal.
void LockedPair::undo_change() noexcept {
    joint_ = nullptr;
    if (!unmade_) return;
    try {
        db_put_back(index_.file(), data_.file(), unmade_->writes);
        unmade_->journal.remove_on_disk();
    } catch (const Failure&) {
    }
    unmade_.reset();
    serial_ = next_serial();
    try {
        read_front();
    } catch (const Failure&) {
    }
}
