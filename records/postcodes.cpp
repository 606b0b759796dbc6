/*
 * Converts between postcodes as typed, the fixed layout of a sector key, and the records stored
 * under those keys. A search normalises the typed text, uses it as the start of a key and parses
 * each record it gets back. Adding runs the other way, with one lock held over the whole batch.
 */
#include "records/postcodes.hpp"

#include "lib/config/config.hpp"
#include "lib/text/text.hpp"
#include "records/keyed_records.hpp"

namespace {

constexpr char DISTRICT_END = '|';
constexpr std::string_view NO_AREA = " ";

DbFilePair postcode_files() {
    return {suite_config().reference_dir + "PCODES", ".PB1", ".PB2"};
}

}  // namespace

std::string normalise_postcode(std::string_view typed) {
    // Padding comes first so that positions 1 and 3 can be read however little was typed.
    std::string postcode = sys_pad(typed, POSTCODE_SECTOR_WIDTH);
    const bool one_letter_area = is_digit(postcode[1]);
    if (one_letter_area) postcode.insert(1, " ");
    // Holds only once the area has its two characters: "G1 1" has become "G 1 1", whose blank at
    // position 3 shows a district of one digit, and the inserted zero gives "G 01 1".
    const bool one_digit_district = postcode[3] == ' ';
    if (one_digit_district) postcode.insert(2, "0");
    // Trailing blanks would stop a partly typed postcode from matching as the start of a longer
    // key.
    return sys_rtrim(slice(postcode, 0, POSTCODE_SECTOR_WIDTH));
}

std::string postcode_record_text(const PostcodeRecord& record) {
    return record.district + DISTRICT_END + row_codes_text(record.area_codes, NO_AREA);
}

PostcodeRecord parse_postcode_record(std::string_view sector, std::string_view text) {
    std::vector<std::string> parts = split(text.substr(0, text.find('\r')), DISTRICT_END);
    // Gives both parts a place even when the text has no bar, and drops whatever follows a second
    // one.
    parts.resize(2);
    return {sys_pad(sector, POSTCODE_SECTOR_WIDTH), sys_rtrim(parts[0]),
            parse_row_codes(parts[1], NO_AREA)};
}

std::optional<PostcodeRecord> find_postcode(std::string_view typed) {
    const std::vector<PostcodeRecord> found = postcodes_starting(normalise_postcode(typed), 1);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::vector<PostcodeRecord> postcodes_starting(std::string_view key_start, std::size_t limit) {
    std::vector<PostcodeRecord> postcodes;
    for (const KeyedRecord& record : records_starting(postcode_files(), key_start, limit)) {
        postcodes.push_back(parse_postcode_record(record.key, record.text));
    }
    return postcodes;
}

void add_postcodes(std::span<const PostcodeRecord> records) {
    Database postcodes = db_open_or_create(postcode_files(), "Postcode rating areas");
    const DbLock lock = postcodes.db_begin();
    for (const PostcodeRecord& record : records) {
        // The key goes in without its padding, in the form normalise_postcode gives; the parser
        // pads it again.
        postcodes.db_store(sys_rtrim(record.sector), postcode_record_text(record));
    }
}
