// The record database: texts under keys, in a pair of files that several stations share.
//
// Every operation opens and locks the pair, so it sees the others' last writes. A change is made
// whole or not at all; one that cannot be made, and a damaged pair, throw a Failure naming the
// file. A record written without a key throws a FatalFailure.
//
//     std::optional<Database> clients = db_open({suite_config().data_dir + "CLIENT"});
//     const DbLock lock = clients->db_begin();
//     if (clients->db_find_exact(key)) clients->db_put_lines('M',
//     changed(clients->db_get_lines('M')));
//
// What the program keeps from one operation to the next, for all its databases at once:
// - the pairs held now, one lock each however many hold them (LockedPair::hold), each with the
//   writes of its change until the last holder lets go;
// - the office's lock while anyone holds it (db_lock_global);
// - the count behind the serial of every hold (next_serial, in locked_pair.cpp);
// - what was read of each index file, and which of them are kept open for it (DbIndex::of and
//   indexes_kept_open, in index.cpp).
// The locks are shared because a lock belongs to the open file: were a second holder in the same
// program to open and lock the file again, it would wait for the first for ever. The rest only
// saves reading. What is remembered of an index from before a hold is checked against the file as
// the hold uses it; what the hold reads and writes is then used as it stands until the hold ends,
// since nobody else writes the pair meanwhile.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A record of typed lines is lines of this length with nothing between them.
inline constexpr std::size_t DB_LINE_LENGTH = 126;
inline constexpr std::size_t DB_LINE_TYPE_OFFSET = 124;

struct DbFilePair {
    std::string name;  // with its folder
    std::string ext1 = ".DB1";
    std::string ext2 = ".DB2";
};

class LockedPair;
class JointChange;

// Keeps other stations out until it goes. Locks on the same thing may nest.
//
// What a program stores and deletes in a pair while it holds it is one change: when the outermost
// lock goes, all of it is made, on the disk, or none of it. A lock that goes in the ordinary way
// throws a Failure when it cannot make the change, and leaves none of it, and so does one under
// which a write failed, even when its caller went on; one that goes because of a failure undoes
// it. So does a station that dies before then. When the disk fails at the very moment that makes
// the change, so that it can be neither made nor undone for certain, the lock throws a
// ChangeInDoubt: the next station to hold the pair finds it made or undone.
class [[nodiscard]] DbLock {
public:
    DbLock() = default;
    explicit DbLock(std::shared_ptr<void> held) : held_(std::move(held)) {}
    explicit DbLock(std::shared_ptr<LockedPair> pair) : pair_(std::move(pair)) {}
    explicit DbLock(std::shared_ptr<JointChange> joint) : joint_(std::move(joint)) {}
    DbLock(DbLock&&) noexcept = default;
    DbLock& operator=(DbLock&&) = delete;
    ~DbLock() noexcept(false);

    // For the database's own operations.
    LockedPair& pair() const { return *pair_; }

private:
    std::shared_ptr<void> held_;
    std::shared_ptr<LockedPair> pair_;
    std::shared_ptr<JointChange> joint_;
    int failures_under_way_ = std::uncaught_exceptions();
};

class Database {
public:
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Holds the pair over several operations: a read, a change and a write.
    DbLock db_begin();

    // The first record whose key begins with `key`, or has just that key, becomes the current one.
    // When there is none there is no current record, and db_next goes on from where it would be.
    // Keys are filled with blanks to three characters.
    bool db_find(std::string_view key);
    bool db_find_exact(std::string_view key);

    // Moves to the record after db_key, or to the first of all when that is empty, as it is after
    // db_open and db_find(""). False at the end, where nothing moves. Keys come in the order of
    // their first two letters (0 to 9 count as A to J, other signs as Z), then of their bytes.
    bool db_next();

    // The whole key of the current record, or the key last looked for in vain.
    const std::string& db_key() const;

    // These four work on exactly the current record, and throw when there is none or another
    // station has deleted it.
    std::string db_read();
    void db_write(std::string_view text);
    std::string db_get_lines(char type);
    // Lines of type 'A' go before the record's other lines, those of any other type after them.
    void db_put_lines(char type, std::string_view lines);

    // Adds a record and makes it current. False, with nothing added, when a key begins with `key`.
    [[nodiscard]] bool db_insert(std::string_view key, std::string_view text);

    // Rewrites the record with just this key, or else adds it, and makes it current.
    void db_store(std::string_view key, std::string_view text);

    // Deletes the current record and moves to the next, if any. False when there was none to
    // delete.
    bool db_delete();

    // Stamps today's date on the header, if the pair may be written. Nothing is lost without it.
    void db_close();

    // The header as db_open found it; dates are "DD/MM/YY".
    const std::string& db_header_text() const;
    const std::string& db_created() const;
    const std::string& db_updated() const;

private:
    struct State;
    explicit Database(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;

    friend std::optional<Database> db_open(const DbFilePair& pair);
    friend DbLock db_begin_together(const std::vector<Database*>& databases);
};

// Holds several databases as one: all that is stored and deleted in any of them until the lock
// goes is one change, made in all of them or in none (lib/database/joint_change.hpp). They are
// locked in the order of their index files' names, whatever order they come in: a station that
// holds some of the same ones waits for the other, but two never wait for each other for ever.
// None of them may be held already.
DbLock db_begin_together(const std::vector<Database*>& databases);

// False, with nothing changed, when the index file is there already.
bool db_create(const DbFilePair& pair, std::string_view header_text);

// Nothing when either file is missing.
std::optional<Database> db_open(const DbFilePair& pair);

Database db_open_or_create(const DbFilePair& pair, std::string_view header_text);

// The office's one lock, "DB.LOK" in the data directory, for counter files and the like. db_create
// takes it too, and db_open waits for it when it finds a pair half written. It may be taken while a
// database is held, so never use a database while holding it: two stations would wait for each
// other.
DbLock db_lock_global();

// The text up to the first TAB, LF or form feed. `source` moves on past that separator.
std::string db_copy_field(std::string_view& source);
