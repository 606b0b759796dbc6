#include "lib/database/journal.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <ranges>

#include "platform/failure.hpp"

namespace {

constexpr std::string_view OPENING = "DBJBYTES";
constexpr std::string_view CHECKED_OPENING = "DBJCHECK";
constexpr std::string_view PARTS_OPENING = "DBJPARTS";
constexpr std::string_view JOINT_PARTS_OPENING = "DBJJOINT";
constexpr std::string_view EARLIEST_OPENING = "DBJOURNL";
constexpr std::string_view CLOSING = "DBJWHOLE";
// Every opening that a journal of the suite has had. Each is as long as the mark.
constexpr std::array KNOWN_OPENINGS = {OPENING, CHECKED_OPENING, PARTS_OPENING, JOINT_PARTS_OPENING,
                                       EARLIEST_OPENING};
constexpr std::string_view INDEX_PIECE = "I";
constexpr std::string_view DATA_PIECE = "D";
// How a "DBJCHECK" journal told what a write put there: a write this short by its bytes, a longer
// one by a checksum of each of its stretches that lie within one STRETCH of the file.
constexpr std::size_t CHECKED_SHORT_PIECE = 16;
constexpr std::size_t CHECKED_STRETCH = 64;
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

std::size_t checked_told_size(std::size_t offset, std::size_t length) {
    if (length <= CHECKED_SHORT_PIECE) return length;
    return ((offset + length - 1) / CHECKED_STRETCH - offset / CHECKED_STRETCH + 1) *
           DB_JOURNAL_NUMBER_SIZE;
}

// The old bytes that lie within a file's length before its change: those beyond go when it is cut
// back to that length.
std::string_view old_bytes_within(const JournalPiece& piece, std::size_t size) {
    if (piece.offset >= size) return {};
    return std::string_view(piece.old_bytes).substr(0, size - piece.offset);
}

// How far the file may reach once the writes are made.
std::size_t reach_of(const FileWrites& writes) {
    std::size_t reach = writes.size;
    for (const JournalPiece& piece : writes.pieces) {
        reach = std::max(reach, piece.offset + piece.length);
    }
    return reach;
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

void put_pieces(std::string& bytes, std::string_view file, const FileWrites& writes) {
    for (const JournalPiece& piece : writes.pieces) {
        bytes += file;
        db_put_journal_number(bytes, piece.offset);
        db_put_journal_number(bytes, piece.length);
        db_put_journal_number(bytes, piece.old_bytes.size());
        bytes += piece.old_bytes;
        bytes += piece.new_bytes;
    }
}

// A piece of this build's journal covers, within the file's length before the change, no byte
// whose old bytes it does not tell.
JournalPiece read_piece(JournalReader& reader, JournalKind kind, std::size_t size_before) {
    JournalPiece piece{.offset = reader.extent(), .length = reader.extent()};
    if (kind == JournalKind::PARTS || kind == JournalKind::EARLIEST) {
        piece.old_bytes = reader.take(piece.length);
        return piece;
    }
    const std::size_t old_length = reader.extent();
    if (old_length > piece.length) reader.fail();
    piece.old_bytes = reader.take(old_length);
    if (kind == JournalKind::CHECKED) {
        reader.take(checked_told_size(piece.offset, piece.length));
        return piece;
    }
    piece.new_bytes = reader.take(piece.length);
    const std::size_t within = piece.offset < size_before ? size_before - piece.offset : 0;
    if (old_length < std::min(piece.length, within)) reader.fail();
    return piece;
}

// A part's pieces, added to those before them, or nothing when the part is not whole.
bool read_part(JournalReader& reader, JournalText& journal) {
    const bool tells_lengths_after = journal.kind == JournalKind::PARTS;
    const PairLengths after = tells_lengths_after ? reader.lengths() : PairLengths{};
    PairWrites part = PairWrites::of_lengths(journal.writes.lengths());
    for (std::uint64_t count = reader.number(); count > 0 && !reader.failed(); --count) {
        const std::string_view file = reader.take(1);
        const bool is_data = file == DATA_PIECE;
        if (!is_data && file != INDEX_PIECE) return false;
        FileWrites& writes = is_data ? part.data : part.index;
        writes.pieces.push_back(read_piece(reader, journal.kind, writes.size));
    }
    reader.expect_checksum();
    reader.expect(CLOSING);
    if (reader.failed()) return false;
    journal.writes.add(std::move(part));
    if (tells_lengths_after) journal.after = after;
    return true;
}

JournalKind kind_of(std::string_view bytes) {
    if (bytes.starts_with(OPENING)) return JournalKind::BYTES;
    if (bytes.starts_with(CHECKED_OPENING)) return JournalKind::CHECKED;
    if (bytes.starts_with(PARTS_OPENING) || bytes.starts_with(JOINT_PARTS_OPENING)) {
        return JournalKind::PARTS;
    }
    if (bytes.starts_with(EARLIEST_OPENING)) return JournalKind::EARLIEST;
    // Cut short, its mark cut short as it was written over it, or with zeros where the power lost
    // its bytes, a journal of the suite was never whole on the disk, or its change is made.
    return db_opens_as_one_of(bytes, KNOWN_OPENINGS) ? JournalKind::UNDOES_NOTHING
                                                     : JournalKind::UNKNOWN;
}

bool is_between(std::size_t length, std::size_t before, std::size_t after) {
    return before <= length && length <= after;
}

// All that an earlier kind of journal tells of the pair.
JournalVerdict judged_by_lengths(const JournalText& journal, PairLengths pair) {
    const PairLengths before = journal.writes.lengths();
    if (!journal.after) {
        return pair == before ? JournalVerdict::THROW_AWAY : JournalVerdict::DOES_NOT_FIT;
    }
    return is_between(pair.index, before.index, journal.after->index) &&
                   is_between(pair.data, before.data, journal.after->data)
               ? JournalVerdict::PUT_BACK
               : JournalVerdict::DOES_NOT_FIT;
}

// The bytes of a file that a change's writes cover, and those that the file has grown by, read
// span by span, where the spans are the writes run together: judging a journal costs what its
// change wrote, whatever the file's size.
class CoveredBytes {
public:
    CoveredBytes(const platform::File& file, const FileWrites& writes, std::size_t size) {
        std::vector<Span> covered{{writes.size, size}};
        for (const JournalPiece& piece : writes.pieces) {
            covered.push_back({piece.offset, std::min(piece.offset + piece.length, size)});
        }
        std::erase_if(covered, [](const Span& span) { return span.from >= span.to; });
        std::ranges::sort(covered, {}, &Span::from);
        for (const Span span : covered) {
            if (!spans_.empty() && span.from <= spans_.back().to) {
                spans_.back().to = std::max(spans_.back().to, span.to);
            } else {
                spans_.push_back(span);
            }
        }
        for (Span& span : spans_) {
            span.first = held_.size();
            held_ += file.read(span.from, span.to - span.from);
            held_.resize(span.first + (span.to - span.from));
        }
    }

    // What the file holds there, byte by byte.
    const std::string& held() const { return held_; }

    // Calls `visit(in_held, at)` for each byte from `from` up to `to`, which were covered, with
    // its position in held().
    void for_each_byte(std::size_t from, std::size_t to, const auto& visit) const {
        if (from >= to) return;
        const auto span = std::ranges::upper_bound(spans_, from, {}, &Span::from) - 1;
        for (std::size_t at = from; at < to; ++at) visit(span->first + (at - span->from), at);
    }

private:
    struct Span {
        std::size_t from;
        std::size_t to;
        std::size_t first = 0;  // where its bytes begin in held_
    };

    std::vector<Span> spans_;
    std::string held_;
};

struct FileJudgement {
    bool fits = false;
    bool changed = false;  // so that putting the writes back changes the file
};

// Each byte that the writes cover must hold what it held before them, which is what the first
// of them wrote over, or what one of them put there. Beyond the length before, where the file
// held nothing, a byte may also be zero, as a hole reads or a page that the power lost.
FileJudgement judge_file(const platform::File& file, const FileWrites& writes) {
    const std::size_t size = file.size();
    if (size < writes.size || size > reach_of(writes)) return {};
    const CoveredBytes covered(file, writes, size);
    const std::string& held = covered.held();
    std::vector<bool> fits(held.size());
    covered.for_each_byte(writes.size, size, [&](std::size_t in_held, std::size_t) {
        fits[in_held] = held[in_held] == '\0';
    });
    bool changed = size > writes.size;
    for (const JournalPiece& piece : writes.pieces) {
        const std::size_t end = std::min(piece.offset + piece.length, size);
        covered.for_each_byte(piece.offset, end, [&](std::size_t in_held, std::size_t at) {
            if (fits[in_held]) return;
            const std::size_t in_piece = at - piece.offset;
            const bool holds_old =
                in_piece < piece.old_bytes.size() && held[in_held] == piece.old_bytes[in_piece];
            // The byte holds nothing that an earlier write wrote over, or it would fit: unless it
            // holds what this one wrote over, it is not as it was before the change.
            if (!holds_old) changed = true;
            fits[in_held] = holds_old || held[in_held] == piece.new_bytes[in_piece];
        });
    }
    return {.fits = std::ranges::all_of(fits, std::identity{}), .changed = changed};
}

void put_back_file(platform::File& file, const FileWrites& writes) {
    for (const JournalPiece& piece : std::views::reverse(writes.pieces)) {
        const std::string_view old_bytes = old_bytes_within(piece, writes.size);
        if (!old_bytes.empty()) file.write(piece.offset, old_bytes);
    }
    file.truncate(writes.size);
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

void PairWrites::add(PairWrites part) {
    std::ranges::move(part.index.pieces, std::back_inserter(index.pieces));
    std::ranges::move(part.data.pieces, std::back_inserter(data.pieces));
}

std::string db_journal_name(std::string_view index_file) {
    std::string name(index_file);
    if (!name.empty()) name.back() = 'J';
    return name;
}

bool db_opens_as_one_of(std::string_view bytes, std::span<const std::string_view> openings) {
    const std::string_view head = bytes.substr(0, DB_JOURNAL_MADE.size());
    return std::ranges::any_of(openings, [&](std::string_view opening) {
        for (std::size_t at = 0; at < head.size(); ++at) {
            if (head[at] != '\0' && head[at] != opening[at] && head[at] != DB_JOURNAL_MADE[at]) {
                return false;
            }
        }
        return true;
    });
}

JournalBytes::JournalBytes(PairLengths before, std::string_view joint) : opening_(OPENING) {
    put_lengths(opening_, before);
    db_put_journal_number(opening_, joint.size());
    opening_ += joint;
    sum_ = checksum(opening_);
    put_checksum(opening_, sum_);
}

std::string JournalBytes::next_part(const PairWrites& part) {
    std::string bytes;
    db_put_journal_number(bytes, part.index.pieces.size() + part.data.pieces.size());
    put_pieces(bytes, INDEX_PIECE, part.index);
    put_pieces(bytes, DATA_PIECE, part.data);
    sum_ = checksum(bytes, sum_);
    put_checksum(bytes, sum_);
    sum_ = checksum(CLOSING, sum_);
    return bytes += CLOSING;
}

JournalText db_parse_journal(std::string_view bytes) {
    const JournalKind kind = kind_of(bytes);
    if (kind == JournalKind::UNDOES_NOTHING || kind == JournalKind::UNKNOWN) return {.kind = kind};
    JournalReader reader(bytes);
    reader.take(OPENING.size());
    JournalText journal{.kind = kind, .writes = PairWrites::of_lengths(reader.lengths())};
    if (kind == JournalKind::EARLIEST) {
        if (!read_part(reader, journal) || !reader.at_end()) return {};
        // It was written whole before the pair was touched, which may then have grown any amount.
        journal.after = PairLengths{SIZE_MAX, SIZE_MAX};
        return journal;
    }
    if (kind == JournalKind::BYTES || kind == JournalKind::CHECKED ||
        bytes.starts_with(JOINT_PARTS_OPENING)) {
        journal.joint = reader.take(reader.number());
    }
    reader.expect_checksum();
    if (reader.failed()) return {};
    bool any_whole = false;
    while (!reader.at_end() && read_part(reader, journal)) any_whole = true;
    if (kind == JournalKind::CHECKED && any_whole) {
        journal.after = {reach_of(journal.writes.index), reach_of(journal.writes.data)};
    }
    return journal;
}

JournalVerdict db_judge_journal(const JournalText& journal, const platform::File& index,
                                const platform::File& data) {
    switch (journal.kind) {
        case JournalKind::UNDOES_NOTHING: return JournalVerdict::THROW_AWAY;
        case JournalKind::UNKNOWN: return JournalVerdict::UNKNOWN_KIND;
        case JournalKind::BYTES: break;
        case JournalKind::CHECKED:
        case JournalKind::PARTS:
        case JournalKind::EARLIEST: return judged_by_lengths(journal, {index.size(), data.size()});
    }
    const FileJudgement index_judged = judge_file(index, journal.writes.index);
    const FileJudgement data_judged = judge_file(data, journal.writes.data);
    if (!index_judged.fits || !data_judged.fits) return JournalVerdict::DOES_NOT_FIT;
    return index_judged.changed || data_judged.changed ? JournalVerdict::PUT_BACK
                                                       : JournalVerdict::THROW_AWAY;
}

void db_mark_made(platform::File& journal, std::string_view opening) {
    try {
        journal.write(0, DB_JOURNAL_MADE);
        journal.sync();
    } catch (const Failure& failure) {
        try {
            journal.write(0, opening);
            journal.sync();
        } catch (const Failure&) {
            throw ChangeInDoubt(failure.what());
        }
        throw;
    }
}

JournalFile::JournalFile(std::string name, const platform::File& pair_file, PairLengths before,
                         std::string_view joint)
    : name_(std::move(name)),
      file_(platform::File::create_draft(name_, pair_file)),
      bytes_(before, joint) {}

// The first part is whole before the journal has its name, and on the disk with the name before
// the pair is touched: until then the journal could be lost with the pair half changed.
void JournalFile::add_part(const PairWrites& part) {
    const std::string bytes = bytes_.next_part(part);
    if (has_its_name()) {
        file_.write(end_, bytes);
        file_.sync();
        end_ += bytes.size();
        return;
    }
    try {
        file_.write(0, bytes_.opening() + bytes);
        file_.take_name(name_);
    } catch (const Failure&) {
        remove();
        throw;
    }
    end_ = bytes_.opening().size() + bytes.size();
    file_.sync();
    platform::sync_folder_of(name_);
}

void JournalFile::mark_made() {
    db_mark_made(file_, OPENING);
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

void db_put_back(platform::File& index, platform::File& data, const PairWrites& writes) {
    put_back_file(data, writes.data);
    put_back_file(index, writes.index);
}
