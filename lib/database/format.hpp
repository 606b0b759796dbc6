// The layout of a database's two files. Both are blocks of 128 bytes, counted from 1, whose last
// word links to the next block. A word is 16 bits, low byte first.
//
// Index file: blocks 1 to 11 give each of 676 buckets the first block of its chain (0 for none),
// block 12 is the header, and chains follow, ended by link 0. A chain's payloads hold its entries
// back to back in key order, up to a length of 0: key length + 2, key, first data block. A deleted
// entry stays, with 255 for the third byte of its key.
//
// Data file: link 0 goes on in the following block and 65535 ends the record. A record's payloads
// hold its text, with each run of over 4 blanks as 251 and three digits; then 252; then NULs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t DB_WORD_SIZE = 2;
inline constexpr std::size_t DB_BLOCK_SIZE = 128;
inline constexpr std::size_t DB_PAYLOAD_SIZE = DB_BLOCK_SIZE - DB_WORD_SIZE;

inline constexpr std::size_t DB_BUCKETS = 26 * 26;
inline constexpr std::size_t DB_HEADER_OFFSET = 11 * DB_BLOCK_SIZE;
inline constexpr std::size_t DB_FIRST_CHAIN_BLOCK = 13;
inline constexpr std::size_t DB_CHAIN_END = 0;

inline constexpr std::size_t DB_SHORTEST_KEY = 3;
inline constexpr std::size_t DB_LONGEST_KEY = 79;
inline constexpr std::size_t DB_DELETED_MARK_OFFSET = 2;
inline constexpr char DB_DELETED_MARK = '\xff';

inline constexpr std::size_t DB_FIRST_DATA_BLOCK = 1;
inline constexpr std::size_t DB_FOLLOWING_BLOCK = 0;
inline constexpr std::size_t DB_LAST_BLOCK = 65535;
inline constexpr char DB_SPACE_RUN = '\xfb';
inline constexpr char DB_RECORD_END = '\xfc';

struct DbHeaderField {
    std::size_t offset;  // in the index file
    std::size_t width;   // a text's includes its NUL
};

struct DbHeader {
    static constexpr DbHeaderField CREATED{DB_HEADER_OFFSET + 36, 9};
    static constexpr DbHeaderField UPDATED{DB_HEADER_OFFSET + 45, 9};
    static constexpr DbHeaderField TEXT{DB_HEADER_OFFSET + 54, 70};
    static constexpr DbHeaderField FREE_INDEX_BLOCK{DB_HEADER_OFFSET + 124, DB_WORD_SIZE};
    static constexpr DbHeaderField FREE_DATA_BLOCK{DB_HEADER_OFFSET + 126, DB_WORD_SIZE};
};

// The bucket directory and the header: all that a new index file holds.
inline constexpr std::size_t DB_FRONT_SIZE = DB_HEADER_OFFSET + DB_BLOCK_SIZE;

constexpr std::size_t db_block_offset(std::size_t block) {
    return (block - 1) * DB_BLOCK_SIZE;
}

constexpr std::size_t db_blocks_for(std::size_t payload_bytes) {
    return (payload_bytes + DB_PAYLOAD_SIZE - 1) / DB_PAYLOAD_SIZE;
}

constexpr std::size_t db_word_at(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) +
           std::size_t{256} * static_cast<unsigned char>(bytes[offset + 1]);
}

std::string db_word(std::size_t value);

// The block that holds the `position`th payload of `payloads`.
std::string db_block(std::string_view payloads, std::size_t position, std::size_t link);

std::size_t db_bucket_of(std::string_view key);

std::string db_new_index_file(std::string_view date, std::string_view header_text);
std::string db_header_field(std::string_view front, DbHeaderField field);

// Whether the bucket directory and the header are all there, with free blocks where they may be.
bool db_front_is_whole(std::string_view front);

// A byte that the format keeps for itself (NUL, 251, 252) is stored as a blank.
std::string db_compress(std::string_view text);

// Nothing when the payloads are no record.
std::optional<std::string> db_expand(std::string_view payloads);
