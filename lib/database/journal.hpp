// A change's journal, which lets a change that was cut short be undone.
//
// A change is everything that one hold of a pair writes, from its first write until the last
// holder lets go: a ledger's item and its month's total, or an index entry and its record. Before
// any of it reaches the pair, each write goes into a journal file beside the pair, on the disk:
// where it goes, the bytes that it writes over and a check of the bytes that it puts there. The
// pair is put on the disk when the hold ends; then the journal's opening is overwritten with
// "DBJMADE!", on the disk, which is the moment the change is made, and the journal is removed. A
// station that dies before that leaves the journal behind, and whoever next holds the pair puts
// the old bytes back before anything else, so that the change is undone rather than half made.
//
// The journal is the index file's name with a J for the last letter of its extension. It is made
// under that name with ".NEW" added (in place of any that a station left there, dying), with the
// index file's permissions and group, and takes the journal's name once its first part is
// written; it and its folder are synced after that, in one go where the disk allows, and before
// the pair is touched. So no station finds it at its name with other permissions, and one that the
// power left there empty or cut short undoes nothing.
//
// Numbers are 64 bits, low byte first, and each checksum is FNV-1a of all the journal's bytes
// before it. The journal opens with "DBJCHECK", both files' lengths before the change, the length
// and the name of the journal of the joint change that this one is a part of, as seen from this
// journal's folder (lib/database/joint_change.hpp), or a length of 0 alone, and a checksum. Then
// comes a part for each operation's writes, on the disk before any of them reaches the pair: the
// number of its pieces, one for each write; each piece 'I' or 'D' for its file, its offset, its
// length, the length of the bytes that it writes over (as far as the file reached then), those
// bytes, and what it writes: a piece of at most 16 bytes gives its bytes themselves, a longer one a
// checksum of each of its stretches that lie within one 64 bytes of the file; then a checksum and
// "DBJWHOLE".
//
// What a journal says is trusted only as far as the pair agrees with it. A part that is not whole
// was being written when its station died, before its writes reached the pair, and is passed over.
// A journal without a whole opening undoes nothing: it was cut before its change began, or the
// change is made. Otherwise, before anything is put back, every byte of the pair that the change
// wrote must hold either what a write put there or what it wrote over, and every byte beyond the
// pair's lengths before must be one that a write put there: a station that died half way through
// a write left some of the write's bytes new and the others old, and the power, failing, may have
// kept a file as it was before any number of its writes. Since later writes go over earlier ones
// (every store rewrites the header's counters), the pieces are checked from the last back to the
// first, against the pair as putting back the later ones leaves it. A journal that does not fit
// its pair so, such as one left beside a pair restored from a copy, or another office's, is never
// put back: it is for the office to remove.
//
// The journals that the suite wrote before are still put back where the pair's lengths fit them,
// as they tell no more: "DBJPARTS", whose parts also give both files' lengths after them and no
// check of what was written, "DBJJOINT", the same with a joint change's journal in its opening,
// and "DBJOURNL", whose opening has no checksum and whose one part, without the lengths after,
// was written whole before the pair was touched, which may then have grown any amount.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"

// A journal's numbers, here and in the journal of a joint change: 64 bits, low byte first.
inline constexpr std::size_t DB_JOURNAL_NUMBER_SIZE = 8;
void db_put_journal_number(std::string& bytes, std::uint64_t number);
// Of the first DB_JOURNAL_NUMBER_SIZE bytes, which must be there.
std::uint64_t db_journal_number_at(std::string_view bytes);

// What a journal's opening is written over with at the moment its change is made, here and in
// the journal of a joint change.
inline constexpr std::string_view DB_JOURNAL_MADE = "DBJMADE!";

// One write of a change to one file.
struct JournalPiece {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string old_bytes;  // from the offset, as far as the file reached before the write
    std::string told;       // what the write puts there: its bytes, or a checksum of each stretch
};

// A piece that is about to be written over `old_bytes`.
JournalPiece db_journal_piece(std::size_t offset, std::string_view new_bytes,
                              std::string old_bytes);

// One file as a change found it: its length, and the change's writes to it, in order.
struct FileBefore {
    std::size_t size = 0;
    std::vector<JournalPiece> pieces;
};

struct PairLengths {
    std::size_t index = 0;
    std::size_t data = 0;

    bool operator==(const PairLengths&) const = default;
};

struct PairBefore {
    FileBefore index;
    FileBefore data;

    // Before anything is written.
    static PairBefore of_lengths(PairLengths lengths) {
        return {.index = {.size = lengths.index}, .data = {.size = lengths.data}};
    }
    PairLengths lengths() const { return {.index = index.size, .data = data.size}; }
};

// Adds the pieces of a later write, which are put back before those already there, as far as the
// files reached before the change: what lies beyond goes when they are cut back to their lengths.
void db_add_pieces(PairBefore& before, const PairBefore& pieces);

enum class JournalKind {
    CHECKED,  // tells what its writes put there
    PARTS,    // "DBJPARTS" and "DBJJOINT"
    EARLIEST  // "DBJOURNL"
};

// What a journal says of its change.
struct JournalText {
    JournalKind kind = JournalKind::CHECKED;
    PairBefore before;  // the lengths, and the pieces of every whole part
    std::string joint;  // the joint change's journal, if the change is one of those
    // Told by the earlier kinds alone, of the last whole part; nothing when none is whole.
    std::optional<PairLengths> after;
};

enum class JournalVerdict {
    THROW_AWAY,  // nothing of its change is left in the pair
    PUT_BACK,
    DOES_NOT_FIT,  // the pair is not as the journal's change could have left it
};

std::string db_journal_name(std::string_view index_file);

// The bytes of a journal as its change goes on: its opening, then a part for each write. Each
// part's checksum goes on from where the one before ended, so that a part costs its own bytes
// alone.
class JournalBytes {
public:
    explicit JournalBytes(PairLengths before, std::string_view joint = {});

    const std::string& opening() const { return opening_; }
    std::string next_part(const PairBefore& pieces);

private:
    std::string opening_;
    std::uint64_t sum_;
};

// Nothing when the bytes hold no whole opening.
std::optional<JournalText> db_parse_journal(std::string_view bytes);

JournalVerdict db_judge_journal(const std::optional<JournalText>& journal,
                                const platform::File& index, const platform::File& data);

// The journal of one change while it is being made. A part that a failure leaves half written is
// never read: the journal says what it said before that part.
class JournalFile {
public:
    // `joint` names the journal of the joint change that this one is a part of.
    JournalFile(std::string name, const platform::File& pair_file, PairLengths before,
                std::string_view joint = {});

    // Whole and on the disk when it returns. The first gives the journal its name, which nothing
    // else may have.
    void add_part(const PairBefore& pieces);

    // The moment the change is made: from then on the journal undoes nothing.
    void mark_made();
    // Unmade again, on the disk, after a marking that failed, before the change is put back.
    void unmark_made();

    // Never fails: what a failure leaves behind is a made journal, or one whose change is put back
    // already and which the next holder ends.
    void remove() noexcept;
    // Once its change is put back.
    void remove_on_disk();

private:
    std::string name_;
    platform::File file_;  // under a name of its own until the first part is whole
    JournalBytes bytes_;
    std::size_t end_ = 0;  // where the next part goes, once the journal has its name
    bool marked_ = false;
};

// The files as they were, on the disk.
void db_put_back(platform::File& index, platform::File& data, const PairBefore& before);
