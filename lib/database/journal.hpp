// A change's journal, which lets a change that was cut short be undone.
//
// A change is everything that one hold of a pair writes, from its first write until the last
// holder lets go: a ledger's item and its month's total, or an index entry and its record. Before
// any of it writes over a byte of the pair, the bytes it will write over go into a journal file
// beside the pair, whole and on the disk. The pair is put on the disk when the hold ends; then the
// journal's opening is overwritten with "DBJMADE!", on the disk, which is the moment the change is
// made, and the journal is removed. A station that dies before that leaves the journal behind, and
// whoever next holds the pair puts the old bytes back before anything else, so that the change is
// undone rather than half made.
//
// The journal is the index file's name with a J for the last letter of its extension. It is made
// under a name of its own, with the index file's permissions and group, and takes the journal's
// name once its first part is on the disk: no station finds it at that name empty or cut short.
// Numbers are 64 bits, low byte first. It opens with "DBJPARTS", both files' lengths before the
// change and a checksum of those. The journal of a pair that is changed together with others
// (lib/database/joint_change.hpp) opens instead with "DBJJOINT", the lengths, the length and the
// name of the joint change's journal, as seen from this journal's folder, and the checksum. Then
// comes a part for each write of the change that is on the disk: both files' lengths after it, the
// number of pieces, each piece 'I' or 'D' for its file, its offset, its length and its old bytes, a
// checksum of the journal so far (FNV-1a) and "DBJWHOLE".
//
// What a journal says is trusted only as far as the pair agrees with it. A part that is not whole
// was being written when its station died, before its write touched the pair, and is passed over.
// A journal too short to say the lengths before was cut before anything was written, and so was an
// empty one. One whose opening is not whole undoes nothing either: its change is made. But a pair
// whose lengths are not those before the change, nor those after its last whole part, nor between,
// has been changed by something that the journal does not tell: the database is damaged.
//
// A journal that opens with "DBJOURNL" is of the kind written before: the lengths before, then one
// part without the lengths after, written whole before the pair was touched. Whole, it is put back
// over a pair no shorter than it says; otherwise it is thrown away.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"

struct JournalPiece {
    std::size_t offset;
    std::string bytes;
};

// One file as a change found it: its length, and the old bytes wherever the change writes over it.
struct FileBefore {
    std::size_t size = 0;
    std::vector<JournalPiece> overwritten;
};

struct PairLengths {
    std::size_t index = 0;
    std::size_t data = 0;

    bool operator==(const PairLengths&) const = default;
};

struct PairBefore {
    FileBefore index;
    FileBefore data;

    // Before anything is overwritten.
    static PairBefore of_lengths(PairLengths lengths) {
        return {.index = {.size = lengths.index}, .data = {.size = lengths.data}};
    }
    PairLengths lengths() const { return {.index = index.size, .data = data.size}; }
};

// Adds the pieces of a later write, which are put back before those already there.
void db_add_pieces(PairBefore& before, const PairBefore& pieces);

// What a journal says of its change.
struct JournalText {
    PairBefore before;                 // the lengths, and the pieces of every whole part
    std::optional<PairLengths> after;  // of the last whole part; nothing when none is whole
    std::string joint;                 // the joint change's journal, if the change is one of those
};

enum class JournalVerdict {
    THROW_AWAY,  // nothing of its change reached the pair
    PUT_BACK,
    DAMAGED,  // the pair is not as the journal says
};

std::string db_journal_name(std::string_view index_file);

// The journal's opening, and a part that follows the parts before it.
std::string db_journal_opening(PairLengths before, std::string_view joint = {});
std::string db_journal_part(std::string_view journal_so_far, PairLengths after,
                            const PairBefore& pieces);

// Nothing when the bytes are too short to say the lengths before.
std::optional<JournalText> db_parse_journal(std::string_view bytes);

JournalVerdict db_judge_journal(const std::optional<JournalText>& journal, PairLengths pair);

// The journal of one change while it is being made. A failure that leaves a part unwritten
// leaves the journal as it was.
class JournalFile {
public:
    // `joint` names the journal of the joint change that this one is a part of.
    JournalFile(std::string name, const platform::File& pair_file, PairLengths before,
                std::string_view joint = {});

    // Whole and on the disk when it returns. The first gives the journal its name, which nothing
    // else may have.
    void add_part(PairLengths after, const PairBefore& pieces);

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
    std::string bytes_;
    bool named_ = false;
    bool marked_ = false;
};

// The files as they were, on the disk.
void db_put_back(platform::File& index, platform::File& data, const PairBefore& before);
