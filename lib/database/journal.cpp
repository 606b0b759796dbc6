#include "lib/database/journal.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

#include "platform/failure.hpp"

namespace {

constexpr std::string_view OPENING = "DBJCHECK";
constexpr std::string_view PARTS_OPENING = "DBJPARTS";
constexpr std::string_view JOINT_PARTS_OPENING = "DBJJOINT";
constexpr std::string_view EARLIEST_OPENING = "DBJOURNL";
constexpr std::string_view CLOSING = "DBJWHOLE";
// What a journal of the earliest kind's change may have grown the pair to.
constexpr PairLengths ANY_LENGTHS{SIZE_MAX, SIZE_MAX};
constexpr std::string_view INDEX_PIECE = "I";
constexpr std::string_view DATA_PIECE = "D";
// A piece this short is told byte for byte, so that its bytes are known wherever a write was cut.
// A longer one is told by a checksum of each of its stretches: cut where two stretches meet, as a
// disk cuts a write where its sectors meet, it is known, but not when cut within one.
constexpr std::size_t SHORT_PIECE = 16;
constexpr std::size_t STRETCH = 64;
// Further than any file of a pair reaches: a number beyond it is no offset nor length.
constexpr std::size_t FURTHEST = std::size_t{1} << 40;

// FNV-1a; the sum of bytes that follow others goes on from theirs.
constexpr std::uint64_t EMPTY_SUM = 0xcbf29ce484222325;
std::uint64_t checksum(std::string_view bytes, std::uint64_t sum = EMPTY_SUM) {
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return sum;
}

// Adds the checksum of the journal so far, which `sum` is, and goes on summing past it.
void put_checksum(std::string& bytes, std::uint64_t& sum) {
    const std::size_t start = bytes.size();
    db_put_journal_number(bytes, sum);
    sum = checksum(std::string_view(bytes).substr(start), sum);
}

void put_lengths(std::string& bytes, PairLengths lengths) {
    db_put_journal_number(bytes, lengths.index);
    db_put_journal_number(bytes, lengths.data);
}

struct Stretch {
    std::size_t from;
    std::size_t to;
};

// The stretches of the bytes from `offset` that lie each within one STRETCH of the file.
std::vector<Stretch> stretches_of(std::size_t offset, std::size_t length) {
    std::vector<Stretch> stretches;
    for (std::size_t from = offset; from < offset + length;) {
        const std::size_t to = std::min(offset + length, (from / STRETCH + 1) * STRETCH);
        stretches.push_back({from, to});
        from = to;
    }
    return stretches;
}

std::size_t told_size(std::size_t offset, std::size_t length) {
    if (length <= SHORT_PIECE) return length;
    return ((offset + length - 1) / STRETCH - offset / STRETCH + 1) * DB_JOURNAL_NUMBER_SIZE;
}

// The old bytes that lie within a file's length before its change: those beyond go when it is cut
// back to that length.
std::string_view old_bytes_within(const JournalPiece& piece, std::size_t size) {
    if (piece.offset >= size) return {};
    return std::string_view(piece.old_bytes).substr(0, size - piece.offset);
}

// Reads a journal from the front, summing as it goes, and fails at the first thing out of place.
class JournalReader {
public:
    explicit JournalReader(std::string_view bytes) : rest_(bytes) {}

    bool failed() const { return failed_; }
    bool at_end() const { return !failed_ && rest_.empty(); }
    void fail() { failed_ = true; }

    std::string_view take(std::size_t length) {
        if (failed_ || rest_.size() < length) {
            failed_ = true;
            return {};
        }
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        sum_ = checksum(taken, sum_);
        return taken;
    }

    std::uint64_t number() {
        const std::string_view bytes = take(DB_JOURNAL_NUMBER_SIZE);
        return failed_ ? 0 : db_journal_number_at(bytes);
    }

    // An offset or a length within a file.
    std::size_t extent() {
        const std::uint64_t extent = number();
        if (extent >= FURTHEST) failed_ = true;
        return failed_ ? 0 : extent;
    }

    PairLengths lengths() { return {.index = number(), .data = number()}; }

    // The checksum of all that was read before it.
    void expect_checksum() {
        const std::uint64_t sum = sum_;
        if (number() != sum) failed_ = true;
    }

    void expect(std::string_view text) {
        if (take(text.size()) != text) failed_ = true;
    }

private:
    std::string_view rest_;
    std::uint64_t sum_ = EMPTY_SUM;
    bool failed_ = false;
};

void put_pieces(std::string& bytes, std::string_view file, const FileBefore& pieces) {
    for (const JournalPiece& piece : pieces.pieces) {
        bytes += file;
        db_put_journal_number(bytes, piece.offset);
        db_put_journal_number(bytes, piece.length);
        db_put_journal_number(bytes, piece.old_bytes.size());
        bytes += piece.old_bytes;
        bytes += piece.told;
    }
}

JournalPiece read_piece(JournalReader& reader, JournalKind kind) {
    JournalPiece piece{.offset = reader.extent(), .length = reader.extent()};
    if (kind != JournalKind::CHECKED) {
        piece.old_bytes = reader.take(piece.length);
        return piece;
    }
    const std::size_t old_length = reader.extent();
    if (old_length > piece.length) reader.fail();
    piece.old_bytes = reader.take(old_length);
    piece.told = reader.take(told_size(piece.offset, piece.length));
    return piece;
}

// A part's pieces, added to those before them, or nothing when the part is not whole.
bool read_part(JournalReader& reader, JournalText& journal) {
    const PairLengths after = journal.kind == JournalKind::PARTS ? reader.lengths() : ANY_LENGTHS;
    PairBefore part;
    for (std::uint64_t count = reader.number(); count > 0 && !reader.failed(); --count) {
        const std::string_view file = reader.take(1);
        JournalPiece piece = read_piece(reader, journal.kind);
        if (file != INDEX_PIECE && file != DATA_PIECE) return false;
        (file == DATA_PIECE ? part.data : part.index).pieces.push_back(std::move(piece));
    }
    reader.expect_checksum();
    reader.expect(CLOSING);
    if (reader.failed()) return false;
    for (auto [into, from] : {std::pair{&journal.before.index, &part.index},
                              std::pair{&journal.before.data, &part.data}}) {
        std::ranges::move(from->pieces, std::back_inserter(into->pieces));
    }
    if (journal.kind != JournalKind::CHECKED) journal.after = after;
    return true;
}

// Nothing for a journal whose change is made, or was cut before it began.
std::optional<JournalKind> kind_of(std::string_view bytes) {
    if (bytes.starts_with(OPENING)) return JournalKind::CHECKED;
    if (bytes.starts_with(PARTS_OPENING) || bytes.starts_with(JOINT_PARTS_OPENING)) {
        return JournalKind::PARTS;
    }
    if (bytes.starts_with(EARLIEST_OPENING)) return JournalKind::EARLIEST;
    return std::nullopt;
}

bool is_between(std::size_t length, std::size_t before, std::size_t after) {
    return before <= length && length <= after;
}

// All that an earlier kind of journal tells of the pair.
JournalVerdict judged_by_lengths(const JournalText& journal, PairLengths pair) {
    const PairLengths before = journal.before.lengths();
    if (!journal.after) {
        return pair == before ? JournalVerdict::THROW_AWAY : JournalVerdict::DOES_NOT_FIT;
    }
    return is_between(pair.index, before.index, journal.after->index) &&
                   is_between(pair.data, before.data, journal.after->data)
               ? JournalVerdict::PUT_BACK
               : JournalVerdict::DOES_NOT_FIT;
}

// One file of the pair while a journal's pieces are checked against it, from the last back to the
// first: its bytes as putting back the pieces after this one leaves them, and those of them that
// no piece has told of yet. Each stretch of a piece, or each byte of a short one, must hold what
// the piece wrote over, or what it wrote, which is then put back; or else, when the write was
// lost, an earlier piece must tell what it holds. Beyond the file's length before the change, only
// what a piece wrote may be found. Only the bytes that the pieces cover, and those beyond the
// length before, are read: the check costs what the change wrote, whatever the file's size.
class FileCheck {
public:
    FileCheck(const platform::File& file, const FileBefore& before) {
        const std::size_t size = file.size();
        std::size_t reach = before.size;
        std::size_t most = before.size;  // no write of the change can go further
        for (const JournalPiece& piece : before.pieces) {
            reach = std::max(reach, piece.offset + piece.length);
            most += piece.length;
        }
        if (size < before.size || size > reach || reach > most) return;

        read_spans(file, before, size);
        const Stretch grown{before.size, size};
        std::fill_n(untold_.begin() + slot(grown.from), grown.to - grown.from, true);
        changes_ = size > before.size;
        for (const JournalPiece& piece : std::views::reverse(before.pieces)) check(piece);
        fits_ = std::ranges::none_of(untold_, std::identity{});
    }

    bool fits() const { return fits_; }
    // Whether putting the pieces back changes anything.
    bool changes() const { return changes_; }

private:
    // Bytes of the file that lie together, kept one after another from `first_slot` on.
    struct Span {
        std::size_t from;
        std::size_t to;
        std::size_t first_slot;
    };

    // The bytes that the pieces cover and those that the file has grown by, as far as they lie
    // within the file, and whether each is there.
    void read_spans(const platform::File& file, const FileBefore& before, std::size_t size) {
        std::vector<Stretch> covered{{before.size, size}};
        for (const JournalPiece& piece : before.pieces) {
            covered.push_back({piece.offset, piece.offset + piece.length});
        }
        std::ranges::sort(covered, {}, &Stretch::from);
        for (const Stretch stretch : covered) {
            if (!spans_.empty() && stretch.from <= spans_.back().to) {
                spans_.back().to = std::max(spans_.back().to, stretch.to);
            } else {
                spans_.push_back({stretch.from, stretch.to, 0});
            }
        }
        for (Span& span : spans_) {
            span.first_slot = bytes_.size();
            std::string bytes = file.read(span.from, span.to - span.from);
            const std::size_t there = bytes.size();
            bytes.resize(span.to - span.from);
            bytes_ += bytes;
            present_.insert(present_.end(), there, true);
            present_.insert(present_.end(), bytes.size() - there, false);
        }
        untold_.assign(bytes_.size(), false);
    }

    // Where the byte at `at` of the file is kept: at a byte that a span holds.
    std::size_t slot(std::size_t at) const {
        const auto span = std::ranges::upper_bound(spans_, at, {}, &Span::from) - 1;
        return span->first_slot + (at - span->from);
    }

    void check(const JournalPiece& piece) {
        if (piece.length <= SHORT_PIECE) {
            for (std::size_t at = piece.offset; at < piece.offset + piece.length; ++at) {
                const char written = piece.told[at - piece.offset];
                const std::size_t kept = slot(at);
                check_stretch({at, at + 1}, piece,
                              [&] { return present_[kept] && bytes_[kept] == written; });
            }
            return;
        }
        std::string_view sums = piece.told;
        for (const Stretch stretch : stretches_of(piece.offset, piece.length)) {
            const std::string_view sum = sums.substr(0, DB_JOURNAL_NUMBER_SIZE);
            sums.remove_prefix(DB_JOURNAL_NUMBER_SIZE);
            check_stretch(stretch, piece, [&] { return holds_sum(stretch, sum); });
        }
    }

    void check_stretch(Stretch stretch, const JournalPiece& piece, const auto& holds_written) {
        if (holds_old(stretch, piece)) {
            tell(stretch);
        } else if (holds_written()) {
            put_back(stretch, piece);
            tell(stretch);
            changes_ = true;
        } else {
            // The write was lost, or was not this journal's. A byte that holds what the piece
            // wrote over is told; the others are for an earlier piece to tell, as when a short
            // write that this one went over was lost with it.
            const std::size_t first = slot(stretch.from);
            for (std::size_t at = stretch.from; at < stretch.to; ++at) {
                untold_[first + (at - stretch.from)] = !holds_old({at, at + 1}, piece);
            }
        }
    }

    // The old bytes as far as the file reached, and nothing beyond. A stretch lies within one
    // piece, and so within one span.
    bool holds_old(Stretch stretch, const JournalPiece& piece) const {
        const std::size_t first = slot(stretch.from);
        for (std::size_t at = stretch.from; at < stretch.to; ++at) {
            const std::size_t kept = first + (at - stretch.from);
            const std::size_t in_piece = at - piece.offset;
            const bool was_there = in_piece < piece.old_bytes.size();
            if (present_[kept] != was_there) return false;
            if (was_there && bytes_[kept] != piece.old_bytes[in_piece]) return false;
        }
        return true;
    }

    bool holds_sum(Stretch stretch, std::string_view sum) const {
        const std::size_t first = slot(stretch.from);
        const std::size_t length = stretch.to - stretch.from;
        if (!std::all_of(present_.begin() + first, present_.begin() + first + length,
                         std::identity{})) {
            return false;
        }
        std::string expected;
        db_put_journal_number(expected, checksum(std::string_view(bytes_).substr(first, length)));
        return expected == sum;
    }

    void put_back(Stretch stretch, const JournalPiece& piece) {
        const std::size_t first = slot(stretch.from);
        for (std::size_t at = stretch.from; at < stretch.to; ++at) {
            const std::size_t kept = first + (at - stretch.from);
            const std::size_t in_piece = at - piece.offset;
            present_[kept] = in_piece < piece.old_bytes.size();
            if (present_[kept]) bytes_[kept] = piece.old_bytes[in_piece];
        }
    }

    void tell(Stretch stretch) {
        std::fill_n(untold_.begin() + slot(stretch.from), stretch.to - stretch.from, false);
    }

    std::vector<Span> spans_;
    std::string bytes_;
    std::vector<bool> present_;
    std::vector<bool> untold_;
    bool fits_ = false;
    bool changes_ = false;
};

void put_back_file(platform::File& file, const FileBefore& before) {
    for (const JournalPiece& piece : std::views::reverse(before.pieces)) {
        const std::string_view old_bytes = old_bytes_within(piece, before.size);
        if (!old_bytes.empty()) file.write(piece.offset, old_bytes);
    }
    file.truncate(before.size);
    file.sync();
}

}  // namespace

void db_put_journal_number(std::string& bytes, std::uint64_t number) {
    for (std::size_t byte = 0; byte < DB_JOURNAL_NUMBER_SIZE; ++byte) {
        bytes += static_cast<char>(number >> (8 * byte) & 0xff);
    }
}

std::uint64_t db_journal_number_at(std::string_view bytes) {
    std::uint64_t number = 0;
    for (std::size_t byte = 0; byte < DB_JOURNAL_NUMBER_SIZE; ++byte) {
        number |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
    }
    return number;
}

JournalPiece db_journal_piece(std::size_t offset, std::string_view new_bytes,
                              std::string old_bytes) {
    JournalPiece piece{
        .offset = offset, .length = new_bytes.size(), .old_bytes = std::move(old_bytes)};
    if (new_bytes.size() <= SHORT_PIECE) {
        piece.told = new_bytes;
        return piece;
    }
    for (const Stretch stretch : stretches_of(offset, new_bytes.size())) {
        db_put_journal_number(piece.told, checksum(new_bytes.substr(stretch.from - offset,
                                                                    stretch.to - stretch.from)));
    }
    return piece;
}

void db_add_pieces(PairBefore& before, const PairBefore& pieces) {
    for (auto [into, from] :
         {std::pair{&before.index, &pieces.index}, std::pair{&before.data, &pieces.data}}) {
        for (const JournalPiece& piece : from->pieces) {
            const std::string_view old_bytes = old_bytes_within(piece, into->size);
            if (old_bytes.empty()) continue;
            into->pieces.push_back({.offset = piece.offset,
                                    .length = old_bytes.size(),
                                    .old_bytes = std::string(old_bytes)});
        }
    }
}

std::string db_journal_name(std::string_view index_file) {
    std::string name(index_file);
    if (!name.empty()) name.back() = 'J';
    return name;
}

JournalBytes::JournalBytes(PairLengths before, std::string_view joint) : opening_(OPENING) {
    put_lengths(opening_, before);
    db_put_journal_number(opening_, joint.size());
    opening_ += joint;
    sum_ = checksum(opening_);
    put_checksum(opening_, sum_);
}

std::string JournalBytes::next_part(const PairBefore& pieces) {
    std::string part;
    db_put_journal_number(part, pieces.index.pieces.size() + pieces.data.pieces.size());
    put_pieces(part, INDEX_PIECE, pieces.index);
    put_pieces(part, DATA_PIECE, pieces.data);
    sum_ = checksum(part, sum_);
    put_checksum(part, sum_);
    sum_ = checksum(CLOSING, sum_);
    return part += CLOSING;
}

std::optional<JournalText> db_parse_journal(std::string_view bytes) {
    const std::optional<JournalKind> kind = kind_of(bytes);
    if (!kind) return std::nullopt;
    JournalReader reader(bytes);
    reader.take(OPENING.size());
    JournalText journal{.kind = *kind, .before = PairBefore::of_lengths(reader.lengths())};
    if (*kind == JournalKind::EARLIEST) {
        if (!read_part(reader, journal) || !reader.at_end()) return std::nullopt;
        return journal;
    }
    if (*kind == JournalKind::CHECKED || bytes.starts_with(JOINT_PARTS_OPENING)) {
        journal.joint = reader.take(reader.number());
    }
    reader.expect_checksum();
    if (reader.failed()) return std::nullopt;
    while (!reader.at_end() && read_part(reader, journal)) {
    }
    return journal;
}

JournalVerdict db_judge_journal(const std::optional<JournalText>& journal,
                                const platform::File& index, const platform::File& data) {
    if (!journal) return JournalVerdict::THROW_AWAY;
    if (journal->kind != JournalKind::CHECKED) {
        return judged_by_lengths(*journal, {index.size(), data.size()});
    }
    const FileCheck index_check(index, journal->before.index);
    const FileCheck data_check(data, journal->before.data);
    if (!index_check.fits() || !data_check.fits()) return JournalVerdict::DOES_NOT_FIT;
    return index_check.changes() || data_check.changes() ? JournalVerdict::PUT_BACK
                                                         : JournalVerdict::THROW_AWAY;
}

JournalFile::JournalFile(std::string name, const platform::File& pair_file, PairLengths before,
                         std::string_view joint)
    : name_(std::move(name)),
      file_(platform::File::create_draft(name_, pair_file)),
      bytes_(before, joint) {}

// The first part is whole before the journal has its name, and on the disk with the name before
// the pair is touched: until then the journal could be lost with the pair half changed.
void JournalFile::add_part(const PairBefore& pieces) {
    const std::string part = bytes_.next_part(pieces);
    if (end_ > 0) {
        file_.write(end_, part);
        file_.sync();
        end_ += part.size();
        return;
    }
    try {
        file_.write(0, bytes_.opening() + part);
        file_.take_name(name_);
    } catch (const Failure&) {
        remove();
        throw;
    }
    end_ = bytes_.opening().size() + part.size();
    file_.sync();
    platform::sync_folder_of(name_);
}

void JournalFile::mark_made() {
    marked_ = true;
    file_.write(0, DB_JOURNAL_MADE);
    file_.sync();
}

void JournalFile::unmark_made() {
    if (!marked_) return;
    file_.write(0, OPENING);
    file_.sync();
    marked_ = false;
}

void JournalFile::remove() noexcept {
    try {
        platform::remove_file(file_.name());
    } catch (const Failure&) {
    }
}

void JournalFile::remove_on_disk() {
    platform::remove_file_on_disk(file_.name());
}

void db_put_back(platform::File& index, platform::File& data, const PairBefore& before) {
    put_back_file(data, before.data);
    put_back_file(index, before.index);
}
