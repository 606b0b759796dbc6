#include "lib/database/journal.hpp"

#include <cstdint>
#include <ranges>

#include "platform/failure.hpp"

namespace {

constexpr std::string_view OPENING = "DBJOURNL";
constexpr std::string_view CLOSING = "DBJWHOLE";
constexpr std::size_t NUMBER_SIZE = 8;
constexpr std::string_view INDEX_PIECE = "I";
constexpr std::string_view DATA_PIECE = "D";

void put_number(std::string& bytes, std::uint64_t number) {
    for (std::size_t byte = 0; byte < NUMBER_SIZE; ++byte) {
        bytes += static_cast<char>(number >> (8 * byte) & 0xff);
    }
}

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return sum;
}

// Reads a journal from the front, and fails at the first thing out of place.
class JournalReader {
public:
    explicit JournalReader(std::string_view bytes) : whole_(bytes), rest_(bytes) {}

    bool failed() const { return failed_; }
    bool at_end() const { return !failed_ && rest_.empty(); }
    std::size_t position() const { return whole_.size() - rest_.size(); }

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

void put_back_file(platform::File& file, const FileBefore& before) {
    for (const JournalPiece& piece : std::views::reverse(before.overwritten)) {
        file.write(piece.offset, piece.bytes);
    }
    file.truncate(before.size);
    file.sync();
}

}  // namespace

std::string db_journal_name(std::string_view index_file) {
    std::string name(index_file);
    if (!name.empty()) name.back() = 'J';
    return name;
}

std::string db_journal_bytes(const PairBefore& before) {
    std::string bytes(OPENING);
    put_number(bytes, before.index.size);
    put_number(bytes, before.data.size);
    put_number(bytes, before.index.overwritten.size() + before.data.overwritten.size());
    put_pieces(bytes, INDEX_PIECE, before.index);
    put_pieces(bytes, DATA_PIECE, before.data);
    put_number(bytes, checksum(bytes));
    return bytes += CLOSING;
}

std::optional<PairBefore> db_parse_journal(std::string_view bytes) {
    JournalReader reader(bytes);
    reader.expect(OPENING);
    PairBefore before{.index = {.size = reader.number()}, .data = {.size = reader.number()}};
    for (std::uint64_t pieces = reader.number(); pieces > 0 && !reader.failed(); --pieces) {
        const std::string_view file = reader.take(1);
        const std::size_t offset = reader.number();
        std::string old_bytes(reader.take(reader.number()));
        if (file != INDEX_PIECE && file != DATA_PIECE) return std::nullopt;
        (file == DATA_PIECE ? before.data : before.index)
            .overwritten.push_back({offset, std::move(old_bytes)});
    }
    const std::size_t summed = reader.position();
    if (reader.number() != checksum(bytes.substr(0, summed))) return std::nullopt;
    reader.expect(CLOSING);
    if (!reader.at_end()) return std::nullopt;
    return before;
}

void db_write_journal(const std::string& journal, const PairBefore& before) {
    platform::File file = platform::File::create_as_spelt(journal);
    try {
        file.write(0, db_journal_bytes(before));
        file.sync();
        platform::sync_folder_of(journal);
    } catch (const Failure&) {
        platform::remove_file(journal);
        throw;
    }
}

void db_put_back(platform::File& index, platform::File& data, const PairBefore& before) {
    put_back_file(data, before.data);
    put_back_file(index, before.index);
}

void db_remove_journal(const std::string& journal) {
    platform::remove_file(journal);
    platform::sync_folder_of(journal);
}
