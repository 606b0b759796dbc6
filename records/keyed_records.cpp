#include "records/keyed_records.hpp"

#include <utility>

#include "lib/text/text.hpp"
#include "platform/failure.hpp"

namespace {

constexpr std::size_t CODED_ROW_COUNT = SETUP_ROW_COUNT - 1;
constexpr std::size_t LONGEST_CODE = 6;
constexpr char CODE_SEPARATOR = '/';

}  // namespace

Database open_existing(const DbFilePair& pair) {
    std::optional<Database> database = db_open(pair);
    if (!database) throw Failure("Cannot open database", pair.name);
    return std::move(*database);
}

std::vector<KeyedRecord> records_starting(const DbFilePair& pair, std::string_view key_start,
                                          std::size_t limit) {
    Database database = open_existing(pair);
    // Held for the whole walk, so that the list shows the database at one moment.
    const DbLock lock = database.db_begin();

    // A very short text is filled with blanks for the search, which then stops just before its
    // keys.
    std::vector<KeyedRecord> records;
    bool found = database.db_find(key_start) || database.db_next();
    // Keys come in order, so the first one that begins differently ends the search. An empty start
    // matches every key, and a limit of 0 gives an empty list.
    while (found && records.size() < limit && database.db_key().starts_with(key_start)) {
        records.push_back({database.db_key(), database.db_read()});
        found = database.db_next();
    }
    return records;
}

std::string row_codes_text(const RowCodes& codes, std::string_view none) {
    std::string text;
    for (std::size_t row = 0; row < CODED_ROW_COUNT; ++row) {
        if (row > 0) text += CODE_SEPARATOR;
        if (codes[row] != none) text += codes[row];
    }
    return text;
}

RowCodes parse_row_codes(std::string_view text, std::string_view none) {
    std::vector<std::string> pieces = split(text, CODE_SEPARATOR);
    pieces.resize(CODED_ROW_COUNT);

    RowCodes codes;
    for (std::size_t row = 0; row < CODED_ROW_COUNT; ++row) {
        codes[row] = pieces[row].empty() ? none : slice(pieces[row], 0, LONGEST_CODE);
    }
    return codes;
}
