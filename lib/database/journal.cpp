#include "lib/database/journal.hpp"

#include <cstdint>
#include <ranges>

#include "platform/failure.hpp"

namespace {

constexpr std::string_view OPENING = "DBJPARTS";
constexpr std::string_view JOINT_OPENING = "DBJJOINT";
// Journals were once written whole before the pair was touched, without the lengths after.
constexpr std::string_view EARLIER_OPENING = "DBJOURNL";
constexpr std::string_view CLOSING = "DBJWHOLE";
constexpr std::string_view MADE = "DBJMADE!";
// What an earlier journal's change may have grown the pair to.
constexpr PairLengths ANY_LENGTHS{SIZE_MAX, SIZE_MAX};
constexpr std::size_t NUMBER_SIZE = 8;
constexpr std::string_view INDEX_PIECE = "I";
constexpr std::string_view DATA_PIECE = "D";

void put_number(std::string& bytes, std::uint64_t number) {
    for (std::size_t byte = 0; byte < NUMBER_SIZE; ++byte) {
        bytes += static_cast<char>(number >> (8 * byte) & 0xff);
    }
}

// FNV-1a; the sum of bytes that follow others goes on from theirs.
std::uint64_t checksum(std::string_view bytes, std::uint64_t sum = 0xcbf29ce484222325) {
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return sum;
}

void put_lengths(std::string& bytes, PairLengths lengths) {
    put_number(bytes, lengths.index);
    put_number(bytes, lengths.data);
}

// Reads a journal from the front, and fails at the first thing out of place.
class JournalReader {
public:
    explicit JournalReader(std::string_view bytes) : whole_(bytes), rest_(bytes) {}

    bool failed() const { return failed_; }
    bool at_end() const { return !failed_ && rest_.empty(); }
    std::string_view read_so_far() const { return whole_.substr(0, whole_.size() - rest_.size()); }

    std::string_view take(std::size_t length) {
        if (failed_ || rest_.size() < length) {
            failed_ = true;
            return {};
        }
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::uint64_t number() {
        std::uint64_t number = 0;
        const std::string_view bytes = take(NUMBER_SIZE);
        for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
            number |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
        }
        return number;
    }

    PairLengths lengths() { return {.index = number(), .data = number()}; }

    // The checksum of all that was read before it.
    void expect_checksum() {
        const std::uint64_t sum = checksum(read_so_far());
        if (number() != sum) failed_ = true;
    }

    void expect(std::string_view text) {
        if (take(text.size()) != text) failed_ = true;
    }

private:
    std::string_view whole_;
    std::string_view rest_;
    bool failed_ = false;
};

void put_pieces(std::string& bytes, std::string_view file, const FileBefore& before) {
    for (const JournalPiece& piece : before.overwritten) {
        bytes += file;
        put_number(bytes, piece.offset);
        put_number(bytes, piece.bytes.size());
        bytes += piece.bytes;
    }
}

// A part's pieces, added to those before them, or nothing when the part is not whole.
bool read_part(JournalReader& reader, JournalText& journal, bool says_after = true) {
    const PairLengths after = says_after ? reader.lengths() : ANY_LENGTHS;
    PairBefore pieces;
    for (std::uint64_t count = reader.number(); count > 0 && !reader.failed(); --count) {
        const std::string_view file = reader.take(1);
        const std::size_t offset = reader.number();
        std::string old_bytes(reader.take(reader.number()));
        if (file != INDEX_PIECE && file != DATA_PIECE) return false;
        (file == DATA_PIECE ? pieces.data : pieces.index)
            .overwritten.push_back({offset, std::move(old_bytes)});
    }
    reader.expect_checksum();
    reader.expect(CLOSING);
    if (reader.failed()) return false;
    db_add_pieces(journal.before, pieces);
    journal.after = after;
    return true;
}

bool is_between(std::size_t length, std::size_t before, std::size_t after) {
    return before <= length && length <= after;
}

void put_back_file(platform::File& file, const FileBefore& before) {
    for (const JournalPiece& piece : std::views::reverse(before.overwritten)) {
        file.write(piece.offset, piece.bytes);
    }
    file.truncate(before.size);
    file.sync();
}

}  // namespace

void db_add_pieces(PairBefore& before, const PairBefore& pieces) {
    for (auto [into, from] :
         {std::pair{&before.index, &pieces.index}, std::pair{&before.data, &pieces.data}}) {
        into->overwritten.insert(into->overwritten.end(), from->overwritten.begin(),
                                 from->overwritten.end());
    }
}

std::string db_journal_name(std::string_view index_file) {
    std::string name(index_file);
    if (!name.empty()) name.back() = 'J';
    return name;
}

std::string db_journal_opening(PairLengths before, std::string_view joint) {
    std::string bytes(joint.empty() ? OPENING : JOINT_OPENING);
    put_lengths(bytes, before);
    if (!joint.empty()) {
        put_number(bytes, joint.size());
        bytes += joint;
    }
    put_number(bytes, checksum(bytes));
    return bytes;
}

std::string db_journal_part(std::string_view journal_so_far, PairLengths after,
                            const PairBefore& pieces) {
    std::string part;
    put_lengths(part, after);
    put_number(part, pieces.index.overwritten.size() + pieces.data.overwritten.size());
    put_pieces(part, INDEX_PIECE, pieces.index);
    put_pieces(part, DATA_PIECE, pieces.data);
    put_number(part, checksum(part, checksum(journal_so_far)));
    return part += CLOSING;
}

std::optional<JournalText> db_parse_journal(std::string_view bytes) {
    JournalReader reader(bytes);
    const bool earlier = bytes.starts_with(EARLIER_OPENING);
    const bool joint = bytes.starts_with(JOINT_OPENING);
    reader.expect(earlier ? EARLIER_OPENING : joint ? JOINT_OPENING : OPENING);
    JournalText journal{.before = PairBefore::of_lengths(reader.lengths())};
    if (earlier) {
        if (!read_part(reader, journal, false) || !reader.at_end()) return std::nullopt;
        return journal;
    }
    if (joint) journal.joint = reader.take(reader.number());
    reader.expect_checksum();
    if (reader.failed()) return std::nullopt;
    while (!reader.at_end() && read_part(reader, journal)) {
    }
    return journal;
}

JournalVerdict db_judge_journal(const std::optional<JournalText>& journal, PairLengths pair) {
    if (!journal) return JournalVerdict::THROW_AWAY;
    const PairLengths before = journal->before.lengths();
    if (!journal->after) {
        return pair == before ? JournalVerdict::THROW_AWAY : JournalVerdict::DAMAGED;
    }
    const PairLengths& after = *journal->after;
    return is_between(pair.index, before.index, after.index) &&
                   is_between(pair.data, before.data, after.data)
               ? JournalVerdict::PUT_BACK
               : JournalVerdict::DAMAGED;
}

JournalFile::JournalFile(std::string name, const platform::File& pair_file, PairLengths before,
                         std::string_view joint)
    : name_(std::move(name)),
      file_(platform::File::create_draft(name_, pair_file)),
      bytes_(db_journal_opening(before, joint)) {}

// The first part is on the disk before the journal has its name, and the name before the pair is
// touched: until then the journal could be lost with the pair half changed.
void JournalFile::add_part(PairLengths after, const PairBefore& pieces) {
    const std::string part = db_journal_part(bytes_, after, pieces);
    if (named_) {
        file_.write(bytes_.size(), part);
        file_.sync();
        bytes_ += part;
        return;
    }
    try {
        file_.write(0, bytes_ + part);
        file_.sync();
        file_.take_name(name_);
    } catch (const Failure&) {
        remove();
        throw;
    }
    named_ = true;
    bytes_ += part;
    platform::sync_folder_of(name_);
}

void JournalFile::mark_made() {
    marked_ = true;
    file_.write(0, MADE);
    file_.sync();
}

void JournalFile::unmark_made() {
    if (!marked_) return;
    file_.write(0, std::string_view(bytes_).substr(0, MADE.size()));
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
