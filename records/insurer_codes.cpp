/*
 * Loads and saves the insurer records and looks them up by scheme number or by code. One list of
 * fields drives parsing, writing and merge codes alike, so the file layout is set in a single
 * place. Look-ups by code first bring the wanted code into the form in which parsed records hold
 * it.
 */
#include "records/insurer_codes.hpp"

#include <algorithm>

#include "lib/text/text.hpp"
#include "platform/files.hpp"

namespace {

// Must equal the sum of the widths listed below, since parsing steps by this size while writing
// just adds up the fields.
constexpr std::size_t RECORD_SIZE = 246;
constexpr std::size_t CODE_WIDTH = 4;

// The fields in file order, each with its width and its merge code.
void for_each_field(auto& record, auto visit) {
    // The order of these calls is the order in the file, so moving one changes the format for
    // reading and writing together. An empty merge code marks a field that letters cannot name.
    visit(record.code, CODE_WIDTH, "code");
    visit(record.short_name, 30, "");
    visit(record.account_code, 4, "");
    visit(record.commission, 5, "");
    visit(record.agent_name, 15, "agnm");
    visit(record.insurer_name, 30, "inme");
    visit(record.address_line[0], 25, "iad1");
    visit(record.address_line[1], 25, "iad2");
    visit(record.address_line[2], 25, "iad3");
    visit(record.address_line[3], 25, "iad4");
    visit(record.postcode, 10, "iad5");
    visit(record.phone, 12, "phon");
    visit(record.fax, 12, "ifax");
    visit(record.contact, 20, "icon");
    visit(record.reserved, 4, "");
}

InsurerCodeRecord parse_record(std::string_view text) {
    InsurerCodeRecord record;
    for_each_field(record, [&](std::string& field, std::size_t width, std::string_view) {
        field = sys_rtrim(slice(text, 0, width));
        // Drops the field just read, so the next one always starts at the front.
        text = slice(text, width);
    });
    return record;
}

std::optional<std::string> merge_field(const InsurerCodeRecord& record, std::string_view wanted) {
    std::optional<std::string> found;
    for_each_field(record, [&](const std::string& field, std::size_t, std::string_view merge_code) {
        // Without the test for an empty code, an empty request would match the fields that have
        // none.
        if (!merge_code.empty() && merge_code == wanted) found = field;
    });
    return found;
}

std::vector<InsurerCodeRecord> all_records() {
    return load_insurer_codes().value_or(std::vector<InsurerCodeRecord>{});
}

// Cuts and trims as parsing does, so that the two can be compared: "AB  " becomes "AB" and "ABCDE"
// becomes "ABCD".
std::string stored_form(std::string_view code) {
    return sys_rtrim(slice(code, 0, CODE_WIDTH));
}

}  // namespace

std::string insurer_codes_text(std::span<const InsurerCodeRecord> records) {
    std::string text;
    for (const InsurerCodeRecord& record : records) {
        for_each_field(record, [&](const std::string& field, std::size_t width, std::string_view) {
            // The field was trimmed when it was read, so its width has to be restored here or all
            // later fields would shift.
            text += sys_pad(field, width);
        });
    }
    return text;
}

std::vector<InsurerCodeRecord> parse_insurer_codes(std::string_view text) {
    std::vector<InsurerCodeRecord> records;
    for (std::size_t offset = 0; offset < text.size(); offset += RECORD_SIZE) {
        records.push_back(parse_record(text.substr(offset, RECORD_SIZE)));
    }
    return records;
}

std::optional<std::vector<InsurerCodeRecord>> load_insurer_codes() {
    const auto text = platform::read_file(INSURER_CODE_FILE);
    if (!text) return std::nullopt;
    return parse_insurer_codes(*text);
}

void save_insurer_codes(std::span<const InsurerCodeRecord> records) {
    platform::replace_file(INSURER_CODE_FILE, insurer_codes_text(records));
}

InsurerCodeRecord read_insurer_record(int scheme_no) {
    const auto records = all_records();
    // The scheme count is a limit even when the file holds more records, so the index that stands
    // for no insurer gives an empty record.
    if (scheme_no < 0 || scheme_no >= SCHEME_COUNT || scheme_no >= std::ssize(records)) return {};
    return records[scheme_no];
}

std::string insurer_short_name(int scheme_no) {
    return read_insurer_record(scheme_no).short_name;
}

std::string insurer_name_by_code(std::string_view code) {
    const auto records = load_insurer_codes();
    if (!records) return sys_pad(code, CODE_WIDTH);
    const auto found = std::ranges::find(*records, stored_form(code), &InsurerCodeRecord::code);
    return found == records->end() ? "Unknown Insurer Code" : found->short_name;
}

bool is_insurer_merge_code(std::string_view merge_code) {
    // An empty record is enough, because the answer depends on the field list and not on values: a
    // named field is found even when it is blank.
    return merge_field({}, merge_code).has_value();
}

std::string insurer_field_by_code(std::string_view merge_code, std::string_view code) {
    const auto records = all_records();
    const auto found = std::ranges::find(records, stored_form(code), &InsurerCodeRecord::code);
    // An unknown insurer and an unknown merge code both end as nothing here, and so get the same
    // fallback.
    const auto field = found == records.end() ? std::nullopt : merge_field(*found, merge_code);
    return field.value_or(sys_pad(code, CODE_WIDTH));
}

int insurer_index(std::string_view code) {
    const std::string wanted = stored_form(code);
    // An empty text has to stop here: it would equal the code of an unused scheme, and every code
    // begins with it.
    if (wanted.empty()) return NO_INSURER_INDEX;

    auto schemes = all_records();
    // Fills up a short file with empty records and cuts a long one, so a position found is always
    // a valid scheme number.
    schemes.resize(SCHEME_COUNT);
    // The exact search covers all schemes before any partial match counts. With "ABX" at 2 and
    // "AB" at 5, "AB" gives 5 and "A" gives 2.
    auto found = std::ranges::find(schemes, wanted, &InsurerCodeRecord::code);
    if (found == schemes.end()) {
        found = std::ranges::find_if(schemes, [&](const InsurerCodeRecord& record) {
            return record.code.starts_with(wanted);
        });
    }
    return found == schemes.end() ? NO_INSURER_INDEX : static_cast<int>(found - schemes.begin());
}
