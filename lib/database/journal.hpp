// A change's journal, which lets a change that was cut short be undone.
//
// A change is everything that one hold of a pair writes, from its first write until the last
// holder lets go: a ledger's item and its month's total, or an index entry and its record. Before
// any of it reaches the pair, each write goes into a journal file beside the pair, on the disk:
// where it goes, the bytes that it writes over and the bytes that it puts there. The pair is put
// on the disk when the hold ends; then the journal's opening is overwritten with "DBJMADE!", on
// the disk, which is the moment the change is made, and the journal is removed. A station that
// dies before that leaves the journal behind, and whoever next holds the pair puts the old bytes
// back before anything else, so that the change is undone rather than half made.
//
// The journal is the index file's name with a J for the last letter of its extension. It is made
// under that name with ".NEW" added (in place of any that a station left there, dying), with the
// index file's permissions and group, and takes the journal's name once its first part is
// written; then it is synced, and its folder, before the pair is touched. So no station finds it
// at its name with other permissions, and one that the power left there empty, cut short or with
// zeros for its bytes undoes nothing.
//
// Numbers are 64 bits, low byte first, and each checksum is FNV-1a of all the journal's bytes
// before it. The journal opens with "DBJBYTES", both files' lengths before the change, the length
// and the name of the journal of the joint change that this one is a part of, as seen from this
// journal's folder (lib/database/joint_change.hpp), or a length of 0 alone, and a checksum. Then
// comes a part for each operation's writes, on the disk before any of them reaches the pair: the
// number of its pieces, one for each write; each piece 'I' or 'D' for its file, its offset, its
// length, the length of the bytes that it writes over (as far as the file reached then), those
// bytes, and the bytes that it writes; then a checksum and "DBJWHOLE".
//
// What a journal says is trusted only as far as the pair agrees with it. A part that is not whole
// was being written when its station died, before its writes reached the pair, and is passed over.
// A journal without a whole opening undoes nothing: it was cut before its change began, or the
// change is made. Otherwise, before anything is put back, every byte of the pair that the change
// wrote must hold what it held before the change or what one of the change's writes put there,
// or else, beyond the file's length before, zero; and each file's length must lie between its
// length before and the furthest that a write reached. That is every state that a crash of the
// change leaves: a station that died half way through a write left some of its bytes new and the
// others old, and the power, failing, may have kept of the writes since the last sync any of
// them, or any of their sectors or pages, each as at any moment, with zeros wherever a file grew
// and its bytes were lost. Putting back cuts all of that off. A journal that does not fit its pair
// so, such as one left beside a pair restored from a copy, or another office's, is never put
// back: it is for the office to remove. Nor is one whose opening is none that this build knows,
// such as a later build's. A later kind's opening must therefore be as long as the mark and, for
// each opening here, hold at some place a byte that is neither that opening's, nor the mark's, nor
// zero: any other opening this build takes for one of its own, cut short or marked, and removes
// the journal.
//
// The journals that the suite wrote before are still put back where the pair's lengths fit them,
// between the lengths before and after the change: "DBJCHECK", which told what a write put there
// by its bytes or by checksums, "DBJPARTS", whose parts also give both files' lengths after them,
// "DBJJOINT", the same with a joint change's journal in its opening, and "DBJOURNL", whose
// opening has no checksum and whose one part, without the lengths after, was written whole before
// the pair was touched, which may then have grown any amount.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// Whether the bytes, as far as they go, open as one of the openings, each as long as the mark, cut
// short as it was written, or marked in whole or in part, or lost to zeros before it was on the
// disk: place by place, each of the first DB_JOURNAL_MADE.size() is that opening's, the mark's or
// zero. Letters of two openings mixed are neither, as a journal is of one kind and only the mark
// is written over it.
bool db_opens_as_one_of(std::string_view bytes, std::span<const std::string_view> openings);

// One write of a change to one file.
struct JournalPiece {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string old_bytes;  // from the offset, as far as the file reached before the write
    std::string new_bytes;  // what the write puts there, where the journal tells it
};

// The writes of a change, or of one part of it, to one file, in order, and the file's length
// before them.
struct FileWrites {
    std::size_t size = 0;
    std::vector<JournalPiece> pieces;
};

struct PairLengths {
    std::size_t index = 0;
    std::size_t data = 0;

    bool operator==(const PairLengths&) const = default;
};

struct PairWrites {
    FileWrites index;
    FileWrites data;

    // Before anything is written.
    static PairWrites of_lengths(PairLengths lengths) {
        return {.index = {.size = lengths.index}, .data = {.size = lengths.data}};
    }
    PairLengths lengths() const { return {.index = index.size, .data = data.size}; }

    // The writes of a later part, after those already there.
    void add(PairWrites part);
};

enum class JournalKind {
    UNDOES_NOTHING,  // its change is made, or was cut before it began
    UNKNOWN,         // its opening is none that this build knows
    BYTES,           // tells what its writes put there, byte for byte
    CHECKED,         // "DBJCHECK"
    PARTS,           // "DBJPARTS" and "DBJJOINT"
    EARLIEST         // "DBJOURNL"
};

// What a journal says of its change.
struct JournalText {
    JournalKind kind = JournalKind::UNDOES_NOTHING;
    PairWrites writes;  // the lengths before, and the pieces of every whole part
    std::string joint;  // the joint change's journal, if the change is one of those
    // Told by the earlier kinds alone: how long the files may have grown, or nothing when no part
    // is whole.
    std::optional<PairLengths> after;
};

enum class JournalVerdict {
    THROW_AWAY,  // nothing of its change is left in the pair
    PUT_BACK,
    DOES_NOT_FIT,  // the pair is not as the journal's change could have left it
    UNKNOWN_KIND,
};

std::string db_journal_name(std::string_view index_file);

// The bytes of a journal as its change goes on: its opening, then a part for each operation's
// writes. Each part's checksum goes on from where the one before ended, so that a part costs its
// own bytes alone.
class JournalBytes {
public:
    explicit JournalBytes(PairLengths before, std::string_view joint = {});

    const std::string& opening() const { return opening_; }
    std::string next_part(const PairWrites& part);

private:
    std::string opening_;
    std::uint64_t sum_;
};

JournalText db_parse_journal(std::string_view bytes);

JournalVerdict db_judge_journal(const JournalText& journal, const platform::File& index,
                                const platform::File& data);

// Writes `DB_JOURNAL_MADE` over a journal's opening, on the disk: the moment its change is made.
// When that cannot be put on the disk, the opening is written back, on the disk, and the failure
// thrown, so that the change is put back; when not even that can be done, whether the change is
// made is for the next holder to read from the disk, and a ChangeInDoubt is thrown.
void db_mark_made(platform::File& journal, std::string_view opening);

// The journal of one change while it is being made. A part that a failure leaves half written is
// never read: the journal says what it said before that part.
class JournalFile {
public:
    // `joint` names the journal of the joint change that this one is a part of.
    JournalFile(std::string name, const platform::File& pair_file, PairLengths before,
                std::string_view joint = {});

    // Whole and on the disk when it returns. The first gives the journal its name, which nothing
    // else may have.
    void add_part(const PairWrites& part);

    // See db_mark_made.
    void mark_made();

    // Never fails. What a failure leaves behind is a made journal, or one whose change is put back
    // already and which the next holder ends, or a draft that never had the journal's name, which
    // the next journal made beside the pair replaces.
    void remove() noexcept;
    // Once its change is put back.
    void remove_on_disk();

private:
    bool has_its_name() const { return end_ > 0; }

    std::string name_;
    platform::File file_;  // under a name of its own until the first part is whole
    JournalBytes bytes_;
    std::size_t end_ = 0;  // where the next part goes, once the journal has its name
};

// The files as they were before the writes, on the disk.
void db_put_back(platform::File& index, platform::File& data, const PairWrites& writes);
