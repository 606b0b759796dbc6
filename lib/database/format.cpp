#include "lib/database/format.hpp"

#include <algorithm>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr std::size_t LETTERS = 26;
constexpr std::size_t LONGEST_PLAIN_RUN = 4;
constexpr std::size_t LONGEST_RUN = 999;
constexpr std::size_t RUN_DIGITS = 3;

std::size_t bucket_letter(char c) {
    if (is_digit(c)) return static_cast<std::size_t>(c - '0');
    const char letter = is_capital(upper_case(c)) ? upper_case(c) : 'Z';
    return static_cast<std::size_t>(letter - 'A');
}

bool is_reserved(char c) {
    return c == '\0' || c == DB_SPACE_RUN || c == DB_RECORD_END;
}

}  // namespace

std::string db_word(std::size_t value) {
    return {static_cast<char>(value % 256), static_cast<char>(value / 256)};
}

std::string db_block(std::string_view payloads, std::size_t position, std::size_t link) {
    std::string block(slice(payloads, position * DB_PAYLOAD_SIZE, DB_PAYLOAD_SIZE));
    block.resize(DB_PAYLOAD_SIZE, '\0');
    return block + db_word(link);
}

std::size_t db_bucket_of(std::string_view key) {
    return LETTERS * bucket_letter(char_at(key, 0)) + bucket_letter(char_at(key, 1));
}

std::string db_new_index_file(std::string_view date, std::string_view header_text) {
    std::string front(DB_FRONT_SIZE, '\0');
    const auto put = [&](DbHeaderField field, std::string_view bytes) {
        front.replace(field.offset, bytes.size(), bytes);
    };
    put(DbHeader::CREATED, date);
    put(DbHeader::UPDATED, date);
    put(DbHeader::TEXT, header_text.substr(0, DbHeader::TEXT.width - 1));
    put(DbHeader::FREE_INDEX_BLOCK, db_word(DB_FIRST_CHAIN_BLOCK));
    put(DbHeader::FREE_DATA_BLOCK, db_word(DB_FIRST_DATA_BLOCK));
    return front;
}

std::string db_header_field(std::string_view front, DbHeaderField field) {
    const std::string_view text = slice(front, field.offset, field.width - 1);
    return std::string(text.substr(0, text.find('\0')));
}

bool db_front_is_whole(std::string_view front) {
    return front.size() >= DB_FRONT_SIZE &&
           db_word_at(front, DbHeader::FREE_INDEX_BLOCK.offset) >= DB_FIRST_CHAIN_BLOCK &&
           db_word_at(front, DbHeader::FREE_DATA_BLOCK.offset) >= DB_FIRST_DATA_BLOCK;
}

std::string db_compress(std::string_view text) {
    std::string stored;
    while (!text.empty()) {
        const std::size_t run = std::min({text.find_first_not_of(' '), text.size(), LONGEST_RUN});
        if (run > LONGEST_PLAIN_RUN) {
            stored += DB_SPACE_RUN + format_text("%03zu", run);
            text.remove_prefix(run);
        } else {
            stored += is_reserved(text.front()) ? ' ' : text.front();
            text.remove_prefix(1);
        }
    }
    return stored + DB_RECORD_END;
}

std::optional<std::string> db_expand(std::string_view payloads) {
    const std::size_t end = payloads.find(DB_RECORD_END);
    if (end == std::string_view::npos) return std::nullopt;

    std::string text;
    std::string_view rest = payloads.substr(0, end);
    for (std::size_t run; (run = rest.find(DB_SPACE_RUN)) != std::string_view::npos;) {
        const std::string_view digits = slice(rest, run + 1, RUN_DIGITS);
        if (digits.size() < RUN_DIGITS || !std::ranges::all_of(digits, is_digit)) {
            return std::nullopt;
        }
        text.append(rest.substr(0, run)).append(static_cast<std::size_t>(to_int(digits)), ' ');
        rest.remove_prefix(run + 1 + RUN_DIGITS);
    }
    text.append(rest);
    return text;
}
