/*
 * Converts the address field of a client's record into separate lines and back, and finds the
 * field that a letter means by a merge code. The fit check and the setter build the same joined
 * text, so the check measures exactly what would be stored. The setter does not run the check
 * itself, so a caller that must not lose text asks first.
 */
#include "records/client_address.hpp"

#include <vector>

namespace {

// Ends a line rather than parting two, so the last line carries one as well and even empty lines
// take up room.
constexpr char LINE_END = '\t';

constexpr std::string_view CODES_OF_THE_LINES[] = {"resd", "strt", "town", "cnty", "pcod", "surn",
                                                   "date", "prem", "pprm", "nocd", "polt", "code"};

// Searched in order by merge code. A field missing from this list is not found, even if its
// definition has a code.
constexpr AddressField CODED_FIELDS[] = {ADDRESS_TELEPHONE,
                                         ADDRESS_TITLE,
                                         ADDRESS_MARITAL_STATUS,
                                         ADDRESS_INITIALS,
                                         ADDRESS_SEX,
                                         ADDRESS_DOB,
                                         ADDRESS_DEPENDANTS,
                                         ADDRESS_OCCUPATION,
                                         ADDRESS_SELF_EMPLOYED,
                                         ADDRESS_POSTCODE,
                                         ADDRESS_SPOUSE_OCCUPATION,
                                         ADDRESS_GREETING,
                                         ADDRESS_SPOUSE_DOB,
                                         ADDRESS_SPOUSE_SELF_EMPLOYED,
                                         ADDRESS_DEPENDANT_AGES[0],
                                         ADDRESS_DEPENDANT_AGES[1],
                                         ADDRESS_DEPENDANT_AGES[2],
                                         ADDRESS_DEPENDANT_AGES[3],
                                         ADDRESS_SPOUSE_NAME,
                                         ADDRESS_CONTACT_TELEPHONE};

// Trailing blanks go before the TAB is added, so that they use none of the field's width.
std::string joined(const AddressLines& lines) {
    std::string text;
    for (const std::string& line : lines) text += sys_rtrim(line) + LINE_END;
    return text;
}

}  // namespace

AddressLines address_lines(const ClientAddress& address) {
    std::vector<std::string> pieces = split(address.get(ADDRESS_LINES), LINE_END);
    // Whatever number of pieces the split gives, exactly one per line must remain: the transform
    // below writes one element per piece into a fixed array and would run past its end. Lacking
    // lines become empty.
    pieces.resize(ADDRESS_LINE_COUNT);

    AddressLines lines;
    std::ranges::transform(pieces, lines.begin(), sys_rtrim);
    return lines;
}

bool address_lines_fit(const AddressLines& lines) {
    // The TABs count too: with five lines, 107 of the 112 characters are left for the text.
    return joined(lines).size() <= ADDRESS_LINES.width;
}

void set_address_lines(ClientAddress& address, const AddressLines& lines) {
    address.set(ADDRESS_LINES, joined(lines));
}

std::optional<AddressField> address_field_by_code(std::string_view merge_code) {
    if (std::ranges::count(CODES_OF_THE_LINES, merge_code) > 0) return ADDRESS_LINES;
    for (const AddressField& field : CODED_FIELDS) {
        if (field.merge_code == merge_code) return field;
    }
    return std::nullopt;
}
