// The first section of a client record: where the client lives, and who they are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "records/proposal_file.hpp"
#include "records/record_section.hpp"

using ClientAddress = RecordSection<'A', 3>;
using AddressField = ClientAddress::Field;

// Written by the proposal entry.
inline constexpr AddressField ADDRESS_TELEPHONE{0, 12, "teln"};
inline constexpr AddressField ADDRESS_LINES{12, 112};  // each line is ended by a TAB
inline constexpr AddressField ADDRESS_INITIALS{156, 16, "init"};
inline constexpr AddressField ADDRESS_POSTCODE{222, 8, "post"};
inline constexpr AddressField ADDRESS_RECORD_STATUS{249, 1};

// Written when a quotation is accepted.
inline constexpr AddressField ADDRESS_NEXT_POLICY_SEQ{240, 2};

// Only ever read here, by letters.
inline constexpr AddressField ADDRESS_TITLE{126, 29, "titl"};
inline constexpr AddressField ADDRESS_MARITAL_STATUS{155, 1, "stat"};
inline constexpr AddressField ADDRESS_SEX{172, 1, "gend"};
inline constexpr AddressField ADDRESS_DOB{173, 6, "cdob"};
inline constexpr AddressField ADDRESS_DEPENDANTS{179, 2, "nodp"};
inline constexpr AddressField ADDRESS_OCCUPATION{181, 22, "cocc"};
inline constexpr AddressField ADDRESS_SELF_EMPLOYED{221, 1, "semp"};
inline constexpr AddressField ADDRESS_SPOUSE_OCCUPATION{252, 22, "socc"};
inline constexpr AddressField ADDRESS_GREETING{274, 10, "cgrt"};
inline constexpr AddressField ADDRESS_SPOUSE_DOB{284, 6, "sdob"};
inline constexpr AddressField ADDRESS_SPOUSE_SELF_EMPLOYED{290, 1, "ssem"};
inline constexpr std::array<AddressField, 4> ADDRESS_DEPENDANT_AGES{
    {{292, 2, "dpg1"}, {294, 2, "dpg2"}, {296, 2, "dpg3"}, {298, 2, "dpg4"}}};
inline constexpr AddressField ADDRESS_SPOUSE_NAME{300, 20, "snme"};
inline constexpr AddressField ADDRESS_CONTACT_TELEPHONE{320, 12, "ctno"};

// The record status of a client who is to go at the next re-organisation; otherwise it is blank.
inline constexpr std::string_view RECORD_DELETED = "D";

// Without trailing blanks.
using AddressLines = std::array<std::string, ADDRESS_LINE_COUNT>;

AddressLines address_lines(const ClientAddress& address);

// Whether the five lines together fit their field. What does not is cut when they are set.
bool address_lines_fit(const AddressLines& lines);
void set_address_lines(ClientAddress& address, const AddressLines& lines);

// The field that a letter means by a code. The address codes ("resd", "strt", "town", "cnty",
// "pcod") and those whose value is not in the record ("surn", "date", "prem", "pprm", "nocd",
// "polt", "code") all give ADDRESS_LINES.
std::optional<AddressField> address_field_by_code(std::string_view merge_code);
