// One change across several pairs: what is stored and deleted in any of them while they are held
// together is made in all of them or in none, even by a station that dies half way, whatever
// order the next stations open them in.
//
// Each pair is journaled as a change of its own is (lib/database/journal.hpp), but its journal
// names the journal of the joint change, and it is kept until every pair is on the disk. The joint
// journal lies beside the first pair written, under a name that no other change has; it opens with
// "DBJOINTS" and lists each pair's journal, as seen from its own folder, once that journal is on
// the disk and before the pair is written: the name's length (64 bits, low byte first), the name
// and "DBJNAMED". The change is made at the moment its opening is written over with "DBJMADE!" and
// that is on the disk; after that the joint journal and then the pairs' journals are removed.
//
// A pair's journal that names a joint journal is put back only when the joint journal is there,
// unmade, and lists it: any other journal's change was made, or never reached the pair. The name
// that a pair's journal gives must end in ".DBS"; a file of any other name is never read, nor
// removed. A joint journal whose opening is none that this build writes, whole, cut short, marked
// or lost to zeros (lib/database/journal.hpp, db_opens_as_one_of), is refused, and kept with the
// journals that name it, as a pair's journal of such a kind is: it may be a later build's, whose
// change is not over. A later kind's opening must therefore be as long as the mark and hold at
// some place a byte that is neither "DBJOINTS"'s, nor the mark's, nor zero: any other this build
// takes for its own, cut short or marked, and ends its change as over.
// Whoever puts back the last of the listed journals removes the joint journal, for good, before
// ending that journal. Two stations that put back the last two at once, or a power cut as a joint
// journal is removed, can leave a joint journal that no journal leads to: it undoes nothing and
// keeps nobody out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"

class LockedPair;

class JointChange {
public:
    JointChange() = default;
    // Undoes what was written and never made.
    ~JointChange();
    JointChange(const JointChange&) = delete;
    JointChange& operator=(const JointChange&) = delete;

    // Before anything is written to it, and locked already, by db_begin_together.
    void add(std::shared_ptr<LockedPair> pair);

    // Either makes what every pair wrote theirs, on the disk, or, when it cannot, puts all of it
    // back and throws; or throws a ChangeInDoubt, when it can do neither. A change whose write
    // failed throws here too, having made nothing.
    void make();
    // Or puts all of it back, when the holder leaves because of a failure.
    void undo() noexcept;

private:
    // For the pairs as they write. The joint journal's name as the pair's journal is to give it.
    // The first pair to ask, which is the first to write, places the joint journal beside its own
    // journal.
    std::string journal_name_for(const std::string& pair_journal);
    // Lists a pair's journal, on the disk, once that journal is on the disk and before the pair
    // is written.
    void enlist(const std::string& pair_journal, const platform::File& like);
    // Once a write to any of the pairs has failed, the one whose index file is named: all of it is
    // put back, and nothing more is written to any of them under this hold.
    void fail(const std::string& index_file) noexcept;

    std::vector<std::shared_ptr<LockedPair>> pairs_;
    std::string name_;  // of the joint journal, once something is written
    std::optional<platform::File> journal_;
    std::string failed_in_;  // the index file whose write failed, if any

    friend class LockedPair;
};

// Whether the change that a pair's journal is a part of, by the name that it gives, is unmade:
// its joint journal is there, not made, and lists that pair's journal. Throws when the joint
// journal is of a kind that this build does not know.
bool db_joint_change_unmade(const std::string& pair_journal, std::string_view joint);

// Once a pair's journal is put back: removes the joint journal when none of the journals that it
// lists is left.
void db_forget_joint_change_if_done(const std::string& pair_journal, std::string_view joint);
