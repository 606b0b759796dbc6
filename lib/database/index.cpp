#include "lib/database/index.hpp"

#include <algorithm>
#include <deque>

#include "lib/database/format.hpp"
#include "lib/database/record_blocks.hpp"

namespace {

// A program uses a few databases; a test, one after another.
constexpr std::size_t MOST_KEPT_OPEN = 16;

// The memories that keep their index file open, the oldest first; beyond the limit the oldest
// forgets, so that the program never holds more than a few files open for them.
std::deque<DbIndex*>& indexes_kept_open() {
    static std::deque<DbIndex*> indexes;
    return indexes;
}

std::string entry_bytes(std::string_view key, std::size_t data_block) {
    return db_word(key.size() + DB_WORD_SIZE) + std::string(key) + db_word(data_block);
}

// Among the bytes of the entry's chain.
std::size_t mark_position(const DbIndexEntry& entry) {
    return entry.position + DB_WORD_SIZE + DB_DELETED_MARK_OFFSET;
}

}  // namespace

Chain::Chain(LockedPair& pair, std::size_t bucket) : bucket_(bucket) {
    read_blocks(pair);
    find_entries(pair);
}

void Chain::read_blocks(LockedPair& pair) {
    const std::size_t free = pair.free_blocks().index;
    for (std::size_t block = pair.first_chain_block(bucket_); block != DB_CHAIN_END;) {
        const bool loops = blocks_.size() >= free;
        if (block < DB_FIRST_CHAIN_BLOCK || block >= free || loops) throw pair.index().damaged();
        const std::string_view stored = pair.index().read_block(block);
        blocks_.push_back(block);
        bytes_ += stored.substr(0, DB_PAYLOAD_SIZE);
        block = db_word_at(stored, DB_PAYLOAD_SIZE);
    }
}

void Chain::find_entries(LockedPair& pair) {
    // A chain need not be given another block for a last byte that is zero.
    bytes_ += '\0';

    std::size_t position = 0;
    while (position + DB_WORD_SIZE <= bytes_.size()) {
        const std::size_t length = db_word_at(bytes_, position);
        if (length == 0) break;
        const std::size_t end = position + DB_WORD_SIZE + length;
        if (length < DB_SHORTEST_KEY + DB_WORD_SIZE || end > bytes_.size()) {
            throw pair.index().damaged();
        }
        if (const std::string_view key = key_at(position);
            key[DB_DELETED_MARK_OFFSET] != DB_DELETED_MARK) {
            const bool in_order = live_positions_.empty() || key_at(live_positions_.back()) <= key;
            if (!in_order || db_bucket_of(key) != bucket_) throw pair.index().damaged();
            live_positions_.push_back(position);
        }
        position = end;
    }
    bytes_.resize(position);
}

std::string_view Chain::key_at(std::size_t position) const {
    return std::string_view(bytes_).substr(position + DB_WORD_SIZE,
                                           db_word_at(bytes_, position) - DB_WORD_SIZE);
}

std::size_t Chain::first_live(From from, std::string_view key) const {
    return std::ranges::partition_point(live_positions_,
                                        [&](std::size_t position) {
                                            return from == From::KEY ? key_at(position) < key
                                                                     : key_at(position) <= key;
                                        }) -
           live_positions_.begin();
}

std::optional<DbIndexEntry> Chain::first_entry(From from, std::string_view key) const {
    const std::size_t found = first_live(from, key);
    if (found == live_positions_.size()) return std::nullopt;
    const std::size_t position = live_positions_[found];
    const std::string_view found_key = key_at(position);
    return DbIndexEntry{
        .key = std::string(found_key),
        .data_block = db_word_at(bytes_, position + DB_WORD_SIZE + found_key.size()),
        .position = position};
}

bool Chain::still_holds(LockedPair& pair, const DbIndexEntry& entry) const {
    const std::size_t mark = mark_position(entry);
    const std::string_view block = pair.index().read_block(blocks_[mark / DB_PAYLOAD_SIZE]);
    return block[mark % DB_PAYLOAD_SIZE] == entry.key[DB_DELETED_MARK_OFFSET];
}

void Chain::insert(PairChange& change, std::string_view key, std::size_t data_block) {
    const auto following =
        live_positions_.begin() + static_cast<std::ptrdiff_t>(first_live(From::AFTER_KEY, key));
    const std::size_t position = following == live_positions_.end() ? bytes_.size() : *following;
    const std::string entry = entry_bytes(key, data_block);
    bytes_.insert(position, entry);
    for (auto moved = following; moved != live_positions_.end(); ++moved) *moved += entry.size();
    live_positions_.insert(following, position);

    const bool is_new = blocks_.empty();
    // Any byte that does not fit takes a new block, a zero too, so that no entry is cut short.
    while (blocks_.size() < db_blocks_for(bytes_.size())) blocks_.push_back(change.free.index++);

    // The block before the entry is written too: it may have to link to a new one.
    const std::size_t first_changed = position == 0 ? 0 : (position - 1) / DB_PAYLOAD_SIZE;
    for (std::size_t i = first_changed; i < blocks_.size(); ++i) {
        const std::size_t link = i + 1 < blocks_.size() ? blocks_[i + 1] : DB_CHAIN_END;
        change.index_writes.push_back({db_block_offset(blocks_[i]), db_block(bytes_, i, link)});
    }
    if (is_new) change.index_writes.push_back({bucket_ * DB_WORD_SIZE, db_word(blocks_.front())});
}

void Chain::mark_deleted(PairChange& change, const DbIndexEntry& entry) {
    const std::size_t mark = mark_position(entry);
    const std::size_t block = blocks_[mark / DB_PAYLOAD_SIZE];
    change.index_writes.push_back(
        {db_block_offset(block) + mark % DB_PAYLOAD_SIZE, std::string(1, DB_DELETED_MARK)});
    bytes_[mark] = DB_DELETED_MARK;
    std::erase(live_positions_, entry.position);
}

DbIndex& DbIndex::of(const std::string& index_path) {
    // One memory for each index file, whichever Database reads it, for as long as the program runs.
    static std::map<std::string, DbIndex> indexes;
    return indexes[index_path];
}

std::optional<DbIndexEntry> DbIndex::first_from(LockedPair& pair, std::string_view key) {
    return search(pair, db_bucket_of(key), Chain::From::KEY, key);
}

std::optional<DbIndexEntry> DbIndex::first_after(LockedPair& pair, std::string_view key) {
    for (std::size_t bucket = key.empty() ? 0 : db_bucket_of(key); bucket < DB_BUCKETS; ++bucket) {
        if (auto entry = search(pair, bucket, Chain::From::AFTER_KEY, key)) return entry;
        key = {};
    }
    return std::nullopt;
}

bool DbIndex::add(LockedPair& pair, std::string_view key, std::string_view text) {
    Chain& chain = chain_as_it_stands(pair, db_bucket_of(key));
    if (const auto there = chain.first_entry(Chain::From::KEY, key); there && there->key == key) {
        forget();
        return false;
    }
    PairChange change = pair.new_change();
    const std::size_t data_block = db_add_data(change, text);
    chain.insert(change, key, data_block);
    write(pair, change);
    return true;
}

bool DbIndex::remove(LockedPair& pair, std::string_view key) {
    Chain& chain = chain_as_it_stands(pair, db_bucket_of(key));
    const std::optional<DbIndexEntry> entry = chain.first_entry(Chain::From::KEY, key);
    if (!entry || entry->key != key) return false;
    PairChange change = pair.new_change();
    chain.mark_deleted(change, *entry);
    write(pair, change);
    return true;
}

std::optional<DbIndexEntry> DbIndex::search(LockedPair& pair, std::size_t bucket, Chain::From from,
                                            std::string_view key) {
    if (pair.first_chain_block(bucket) == DB_CHAIN_END) return std::nullopt;
    catch_up_with(pair);
    if (const auto known = chains_.find(bucket); known != chains_.end()) {
        const Chain& chain = known->second.chain;
        std::optional<DbIndexEntry> entry = chain.first_entry(from, key);
        if (!entry || known->second.serial == pair.serial() || chain.still_holds(pair, *entry)) {
            return entry;
        }
    }
    Chain chain(pair, bucket);
    std::optional<DbIndexEntry> entry = chain.first_entry(from, key);
    // Only while the file stays open can the next look tell that it is the one read.
    if (kept_open_) chains_.insert_or_assign(bucket, KnownChain{std::move(chain), pair.serial()});
    return entry;
}

// The chain that a change is made of. The one remembered serves if this hold read or wrote it, as
// nobody else writes meanwhile; any other is read afresh, since blocks written from an older
// reading could undo another station's deletion. Either way the memory keeps it, and so takes
// in the change. Where the file is not kept open, the next catch_up_with forgets it again.
Chain& DbIndex::chain_as_it_stands(LockedPair& pair, std::size_t bucket) {
    catch_up_with(pair);
    auto known = chains_.find(bucket);
    if (known == chains_.end() || known->second.serial != pair.serial()) {
        known =
            chains_.insert_or_assign(bucket, KnownChain{Chain(pair, bucket), pair.serial()}).first;
    }
    return known->second.chain;
}

// A chain that has taken in writes that fail is forgotten with the rest.
void DbIndex::write(LockedPair& pair, PairChange& change) {
    try {
        pair.write(change);
    } catch (...) {
        forget();
        throw;
    }
    wrote_under_ = pair.serial();
}

// Brings the memory up to the file that the pair holds. What a hold that wrote chains took in goes
// once another hold begins, as that change may have been undone since; all of it goes once the file
// has been written or replaced, as its identity or free blocks show. Under a hold that has checked
// it, the memory stands, as the hold has taken in all that it wrote. The file is kept open
// meanwhile; where the index file's name no longer leads to the file held, nothing is, and nothing
// read is kept beyond the next look.
void DbIndex::catch_up_with(LockedPair& pair) {
    if (wrote_under_ && wrote_under_ != pair.serial()) {
        chains_.clear();
        wrote_under_.reset();
    }
    if (kept_open_ && checked_under_ == pair.serial()) return;
    checked_under_ = pair.serial();

    const FileState now{pair.index_identity(), pair.free_blocks()};
    if (kept_open_ && now == read_from_) return;

    const auto is_held_file = [&](const platform::FileIdentity& file) {
        return file.device == now.identity.device && file.inode == now.identity.inode;
    };
    if (kept_open_ && is_held_file(read_from_.identity)) {
        chains_.clear();
        read_from_ = now;
        return;
    }

    forget();
    std::optional<platform::File> file = platform::File::open(pair.index().file().name());
    if (!file || !is_held_file(file->identity())) return;

    std::deque<DbIndex*>& others = indexes_kept_open();
    if (others.size() >= MOST_KEPT_OPEN) others.front()->forget();
    others.push_back(this);
    kept_open_ = std::move(file);
    read_from_ = now;
}

void DbIndex::forget() {
    chains_.clear();
    wrote_under_.reset();
    if (kept_open_) std::erase(indexes_kept_open(), this);
    kept_open_.reset();
}
