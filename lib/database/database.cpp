#include "lib/database/database.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/database/format.hpp"
#include "lib/database/index.hpp"
#include "lib/database/joint_change.hpp"
#include "lib/database/journal.hpp"
#include "lib/database/locked_pair.hpp"
#include "lib/database/record_blocks.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"

namespace {

constexpr char LOCK_FILE[] = "DB.LOK";
// A write without a key is a fault in the program, which must end before it writes anything else.
constexpr char WRITE_WITHOUT_KEY[] = "WARNING - Error writing data please report to Support Line";
constexpr char LEADING_LINE_TYPE = 'A';

enum class Match { PREFIX, EXACT };

std::string filled_key(std::string_view key) {
    return key.empty() ? "" : sys_pad(key, std::max(key.size(), DB_SHORTEST_KEY));
}

PairPaths paths_of(const DbFilePair& pair) {
    const std::string name = sys_rtrim(pair.name);
    const std::string index = platform::host_path(name + pair.ext1);
    return {index, platform::host_path(name + pair.ext2), db_journal_name(index)};
}

// Filled with blanks to a whole number of lines.
std::string whole_lines(std::string_view text) {
    return sys_pad(text, (text.size() + DB_LINE_LENGTH - 1) / DB_LINE_LENGTH * DB_LINE_LENGTH);
}

struct SortedLines {
    std::string of_type;
    std::string others;
};

SortedLines sort_lines(std::string_view record, char type) {
    SortedLines lines;
    for (std::size_t start = 0; start < record.size(); start += DB_LINE_LENGTH) {
        const std::string line = sys_pad(slice(record, start), DB_LINE_LENGTH);
        (line[DB_LINE_TYPE_OFFSET] == type ? lines.of_type : lines.others) += line;
    }
    return lines;
}

// A data directory that cannot take a lock file must not stop a database from being read.
DbLock lock_global_if_possible() {
    try {
        return db_lock_global();
    } catch (const Failure&) {
        return {};
    }
}

}  // namespace

struct Database::State {
    PairPaths paths;
    std::string header_text;
    std::string created;
    std::string updated;

    std::optional<OpenedPair> opened;  // until the first hold
    DbIndex& index = DbIndex::of(paths.index);
    std::string key;
    bool on_record = false;

    DbLock hold() { return DbLock(LockedPair::hold(paths, opened)); }

    bool move_to(const std::optional<DbIndexEntry>& entry) {
        if (!entry) return false;
        key = entry->key;
        on_record = true;
        return true;
    }

    bool find(std::string_view wanted, Match match) {
        key = filled_key(wanted);
        on_record = false;
        if (key.empty()) return false;
        const std::optional<DbIndexEntry> entry = index.first_from(hold().pair(), key);
        return entry && (match == Match::EXACT ? entry->key == key : entry->key.starts_with(key)) &&
               move_to(entry);
    }

    // Never writes blind over a record that another station has deleted, nor reports it only in a
    // status that nobody reads.
    std::size_t current_data_block(LockedPair& pair) {
        const auto entry = on_record ? index.first_from(pair, key) : std::nullopt;
        if (!entry || entry->key != key) throw Failure("The record is not in", paths.index);
        return entry->data_block;
    }

    // Under the key that was just looked for in vain.
    bool add(LockedPair& pair, std::string_view text) {
        if (key.empty()) throw FatalFailure(WRITE_WITHOUT_KEY);
        if (key.size() > DB_LONGEST_KEY || key[DB_DELETED_MARK_OFFSET] == DB_DELETED_MARK) {
            throw Failure("The key cannot be stored in", paths.index);
        }
        const bool added = index.add(pair, key, text);
        on_record = true;
        return added;
    }
};

Database::Database(std::unique_ptr<State> state) : state_(std::move(state)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

DbLock::~DbLock() noexcept(false) {
    if (joint_ && joint_.use_count() == 1) {
        const std::shared_ptr<JointChange> last = std::move(joint_);
        if (std::uncaught_exceptions() > failures_under_way_) {
            last->undo();
        } else {
            last->make();
        }
        return;
    }
    if (!pair_ || pair_.use_count() > 1) return;
    const std::shared_ptr<LockedPair> last = std::move(pair_);
    if (std::uncaught_exceptions() > failures_under_way_) {
        last->undo_change();
    } else {
        last->make_change();
    }
}

DbLock Database::db_begin() {
    return state_->hold();
}

DbLock db_begin_together(const std::vector<Database*>& databases) {
    std::vector<Database::State*> states;
    for (Database* database : databases) states.push_back(database->state_.get());
    std::ranges::sort(states, {}, [](const Database::State* state) { return state->paths.index; });
    const auto [end, last] = std::ranges::unique(
        states, {}, [](const Database::State* state) { return state->paths.index; });
    states.erase(end, last);

    auto joint = std::make_shared<JointChange>();
    for (Database::State* state : states) joint->add(LockedPair::hold(state->paths, state->opened));
    return DbLock(std::move(joint));
}

bool Database::db_find(std::string_view key) {
    return state_->find(key, Match::PREFIX);
}

bool Database::db_find_exact(std::string_view key) {
    return state_->find(key, Match::EXACT);
}

bool Database::db_next() {
    return state_->move_to(state_->index.first_after(state_->hold().pair(), state_->key));
}

const std::string& Database::db_key() const {
    return state_->key;
}

std::string Database::db_read() {
    const DbLock lock = state_->hold();
    return db_read_data(lock.pair(), state_->current_data_block(lock.pair()));
}

void Database::db_write(std::string_view text) {
    if (state_->key.empty()) throw FatalFailure(WRITE_WITHOUT_KEY);
    const DbLock lock = state_->hold();
    LockedPair& pair = lock.pair();
    PairChange change = pair.new_change();
    db_write_data(pair, change, state_->current_data_block(pair), text);
    pair.write(change);
}

std::string Database::db_get_lines(char type) {
    return sort_lines(db_read(), type).of_type;
}

void Database::db_put_lines(char type, std::string_view lines) {
    const DbLock lock = db_begin();
    const std::string others = sort_lines(db_read(), type).others;
    db_write(type == LEADING_LINE_TYPE ? whole_lines(lines) + others : others + whole_lines(lines));
}

bool Database::db_insert(std::string_view key, std::string_view text) {
    const DbLock lock = state_->hold();
    return !db_find(key) && state_->add(lock.pair(), text);
}

void Database::db_store(std::string_view key, std::string_view text) {
    const DbLock lock = state_->hold();
    if (db_find_exact(key) || !state_->add(lock.pair(), text)) db_write(text);
}

bool Database::db_delete() {
    if (!state_->on_record) return false;
    const DbLock lock = state_->hold();
    if (!state_->index.remove(lock.pair(), state_->key)) return false;
    state_->on_record = false;
    db_next();
    return true;
}

// The date is a change like any other, so that it is never left half written.
void Database::db_close() {
    const std::string date = today();
    if (state_->updated == date) return;
    const DbLock lock = state_->hold();
    LockedPair& pair = lock.pair();
    if (!pair.may_write()) return;
    PairChange change = pair.new_change();
    change.index_writes.push_back({DbHeader::UPDATED.offset, date + '\0'});
    pair.write(change);
}

const std::string& Database::db_header_text() const {
    return state_->header_text;
}

const std::string& Database::db_created() const {
    return state_->created;
}

const std::string& Database::db_updated() const {
    return state_->updated;
}

bool db_create(const DbFilePair& pair, std::string_view header_text) {
    const DbLock lock = lock_global_if_possible();
    const PairPaths paths = paths_of(pair);
    if (platform::file_exists(paths.index)) return false;

    // The index file comes last, since it is what tells that the pair is there, and only once the
    // data file is on the disk; it is on the disk itself before anyone may write to the pair.
    platform::File data = platform::File::open_or_create(paths.data);
    data.sync();
    platform::sync_folder_of(paths.data);
    return platform::create_new_file_on_disk(paths.index, db_new_index_file(today(), header_text));
}

// The files stay open for the first hold, which need not look for them again.
std::optional<Database> db_open(const DbFilePair& pair) {
    PairPaths paths = paths_of(pair);
    std::optional<OpenedPair> opened = open_pair(paths);
    std::string front = opened ? opened->index.read(0, DB_FRONT_SIZE) : "";
    if (opened && !db_front_is_whole(front)) {
        // A station that is creating the pair holds the office's lock until it has written it.
        const DbLock lock = lock_global_if_possible();
        opened = open_pair(paths);
        front = opened ? opened->index.read(0, DB_FRONT_SIZE) : "";
        if (opened && !db_front_is_whole(front)) throw damaged_database(paths.index);
    }
    if (!opened) return std::nullopt;
    auto state = std::make_unique<Database::State>(
        Database::State{.paths = std::move(paths), .opened = std::move(opened)});
    // A change that a station left unfinished may have been to the header. Its journal is looked
    // for as the lock reads it, by its own spelling, which spares a search of the folder for each
    // opening where there is none.
    if (platform::name_is_taken_as_spelt(state->paths.journal)) {
        const DbLock lock = state->hold();
        front = lock.pair().index().file().read(0, DB_FRONT_SIZE);
    }
    state->header_text = db_header_field(front, DbHeader::TEXT);
    state->created = db_header_field(front, DbHeader::CREATED);
    state->updated = db_header_field(front, DbHeader::UPDATED);
    return Database(std::move(state));
}

Database db_open_or_create(const DbFilePair& pair, std::string_view header_text) {
    db_create(pair, header_text);
    std::optional<Database> database = db_open(pair);
    if (!database) throw Failure("Cannot find", paths_of(pair).data);
    return std::move(*database);
}

DbLock db_lock_global() {
    if (!suite_config().locks_databases()) return {};
    // Shared by every holder in the program, and closed, which lets the others in, with the last.
    static std::weak_ptr<platform::File> held;
    std::shared_ptr<platform::File> file = held.lock();
    if (!file) {
        file = std::make_shared<platform::File>(
            platform::File::open_or_create(suite_config().data_dir + LOCK_FILE));
        file->lock_byte(0);
        held = file;
    }
    return DbLock(file);
}

std::string db_copy_field(std::string_view& source) {
    const std::string field(source.substr(0, source.find_first_of("\t\n\f")));
    source = slice(source, field.size() + 1);
    return field;
}
