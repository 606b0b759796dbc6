#include "lib/database/joint_change.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <ranges>

#include "lib/database/journal.hpp"
#include "lib/database/locked_pair.hpp"
#include "platform/failure.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view OPENING = "DBJOINTS";
constexpr std::string_view NAMED = "DBJNAMED";
constexpr char EXTENSION[] = ".DBS";

std::string folder_of(const std::string& file) {
    return fs::path(file).parent_path().string();
}

// Whether it is named from the root or from the install directory.
fs::path full_name(const std::string& file) {
    return fs::path(platform::path_from_root(file)).lexically_normal();
}

// A file's name as seen from the folder of another file.
std::string seen_from(const std::string& file, const std::string& other) {
    return full_name(file).lexically_relative(full_name(other).parent_path()).string();
}

std::string beside(const std::string& file, std::string_view name) {
    return (fs::path(folder_of(file)) / name).lexically_normal().string();
}

bool is_same_name(const std::string& file, const std::string& other) {
    return fs::path(file).lexically_normal() == fs::path(other).lexically_normal();
}

std::string listing(std::string_view pair_journal) {
    std::string bytes;
    db_put_journal_number(bytes, pair_journal.size());
    return bytes.append(pair_journal).append(NAMED);
}

// The pairs' journals that a joint journal lists, as seen from its folder. A name cut short was
// being listed when its station died, before its journal was made.
std::vector<std::string> listed_in(std::string_view bytes) {
    std::vector<std::string> names;
    bytes.remove_prefix(std::min(bytes.size(), OPENING.size()));
    while (bytes.size() >= DB_JOURNAL_NUMBER_SIZE) {
        const std::uint64_t length = db_journal_number_at(bytes);
        bytes.remove_prefix(DB_JOURNAL_NUMBER_SIZE);
        if (length > bytes.size() || bytes.substr(length).substr(0, NAMED.size()) != NAMED) break;
        names.emplace_back(bytes.substr(0, length));
        bytes.remove_prefix(length + NAMED.size());
    }
    return names;
}

struct JointJournal {
    std::string name;
    std::string bytes;

    bool is_unmade() const { return bytes.starts_with(OPENING); }
};

// Nothing when it is missing, or named as no joint journal is: a file that a journal names by
// mistake is never read as one, nor removed.
std::optional<JointJournal> read_joint_journal(const std::string& pair_journal,
                                               std::string_view joint) {
    JointJournal journal{.name = beside(pair_journal, joint)};
    if (!journal.name.ends_with(EXTENSION)) return std::nullopt;
    const std::optional<platform::File> file = platform::File::open_as_spelt(journal.name);
    if (!file) return std::nullopt;
    journal.bytes = file->read(0, file->size());
    // Whole or cut short, marked or lost to zeros, it is this build's. One lost to zeros passes as
    // one whose change is over, as the power lost its bytes before it was synced, and so before
    // any pair was written under it. Any other may be a later build's, unmade, which this build
    // cannot read: taken for none, it would leave its change made in some pairs and not others.
    if (!db_opens_as_one_of(journal.bytes, std::array{OPENING})) {
        throw Failure("Not put back, since this program does not know its kind:", journal.name);
    }
    return journal;
}

// A journal at a listed name counts only while it names this joint journal: an emptied one, or one
// of a later change, leads nobody here.
bool still_names(const std::string& pair_journal, const JointJournal& journal) {
    const std::optional<platform::File> file = platform::File::open_as_spelt(pair_journal);
    if (!file) return false;
    const JournalText text = db_parse_journal(file->read(0, file->size()));
    return text.joint == seen_from(journal.name, pair_journal);
}

// When the journal that is being ended is the last to name it, the joint journal goes first, and
// for good: were it to outlive every journal that names it, nothing would lead to it again.
void remove_when_none_is_left(const JointJournal& journal, const std::string& ending = {}) {
    for (const std::string& listed : listed_in(journal.bytes)) {
        const std::string pair_journal = beside(journal.name, listed);
        if (!is_same_name(pair_journal, ending) && still_names(pair_journal, journal)) return;
    }
    platform::remove_file(journal.name);
    if (!ending.empty()) platform::sync_folder_of(journal.name);
}

}  // namespace

JointChange::~JointChange() {
    undo();
}

void JointChange::add(std::shared_ptr<LockedPair> pair) {
    pair->join(*this);
    pairs_.push_back(std::move(pair));
}

std::string JointChange::journal_name_for(const std::string& pair_journal) {
    if (name_.empty()) name_ = beside(pair_journal, platform::sys_unique_name() + EXTENSION);
    return seen_from(name_, pair_journal);
}

void JointChange::enlist(const std::string& pair_journal, const platform::File& like) {
    const bool first = !journal_;
    if (first) journal_.emplace(platform::File::create_new_as_spelt(name_, like));
    const std::size_t end = journal_->size();
    journal_->write(end,
                    std::string(first ? OPENING : "") + listing(seen_from(pair_journal, name_)));
    journal_->sync();
    if (first) platform::sync_folder_of(name_);
}

// Every pair on the disk first: only then may the joint journal say that the change is made. When
// that cannot be said, the opening is written back before the pairs are put back; when not even
// that can be done, whether the change is made is for the next holder to read from the disk.
void JointChange::make() {
    if (!failed_in_.empty()) throw Failure("None of the change was made to", failed_in_);
    if (!journal_) {
        undo();
        return;
    }
    try {
        for (const std::shared_ptr<LockedPair>& pair : pairs_) pair->sync_change();
        db_mark_made(*journal_, OPENING);
    } catch (const ChangeInDoubt&) {
        for (const std::shared_ptr<LockedPair>& pair : pairs_) pair->abandon_change();
        journal_.reset();
        throw;
    } catch (const Failure&) {
        undo();
        throw;
    }
    // The joint journal goes first: a pair's journal that outlives it undoes nothing.
    try {
        platform::remove_file(name_);
    } catch (const Failure&) {
        // A made joint journal undoes nothing.
    }
    for (const std::shared_ptr<LockedPair>& pair : pairs_) pair->forget_made_change();
    journal_.reset();
}

void JointChange::undo() noexcept {
    for (const std::shared_ptr<LockedPair>& pair : std::views::reverse(pairs_)) {
        pair->undo_change();
    }
    if (!journal_) return;
    try {
        remove_when_none_is_left({name_, journal_->read(0, journal_->size())});
    } catch (const Failure&) {
        // The next holder of a pair whose journal is left removes it.
    }
    journal_.reset();
}

void JointChange::fail(const std::string& index_file) noexcept {
    if (failed_in_.empty()) failed_in_ = index_file;
    undo();
    for (const std::shared_ptr<LockedPair>& pair : pairs_) pair->abandon_change();
}

bool db_joint_change_unmade(const std::string& pair_journal, std::string_view joint) {
    const std::optional<JointJournal> journal = read_joint_journal(pair_journal, joint);
    if (!journal || !journal->is_unmade()) return false;
    const std::vector<std::string> listed = listed_in(journal->bytes);
    return std::ranges::find(listed, seen_from(pair_journal, journal->name)) != listed.end();
}

void db_forget_joint_change_if_done(const std::string& pair_journal, std::string_view joint) {
    if (const std::optional<JointJournal> journal = read_joint_journal(pair_journal, joint)) {
        remove_when_none_is_left(*journal, pair_journal);
    }
}
