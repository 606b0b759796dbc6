// "CCODE.DAT", kept by the office's company-codes program: the insurer behind each scheme.
//
// Records are 246 bytes of blank-padded fields with nothing between them; record n is scheme n's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/scheme_results.hpp"

inline constexpr char INSURER_CODE_FILE[] = "CCODE.DAT";

// The insurer index of a policy whose insurer has no scheme: one past the last, as 150 is a scheme.
inline constexpr int NO_INSURER_INDEX = SCHEME_COUNT;

// The fields are held without their trailing blanks.
struct InsurerCodeRecord {
    std::string code;
    std::string short_name;
    std::string account_code;  // names the insurer's ledger
    std::string commission;    // a percentage: "12.50"
    std::string agent_name;
    std::string insurer_name;
    std::array<std::string, 4> address_line;
    std::string postcode;
    std::string phone;
    std::string fax;
    std::string contact;
    std::string reserved;

    bool operator==(const InsurerCodeRecord&) const = default;
};

std::string insurer_codes_text(std::span<const InsurerCodeRecord> records);
std::vector<InsurerCodeRecord> parse_insurer_codes(std::string_view text);

// Nothing when the file is missing.
std::optional<std::vector<InsurerCodeRecord>> load_insurer_codes();

// Throws Failure.
void save_insurer_codes(std::span<const InsurerCodeRecord> records);

// Each look-up below reads the file afresh.

// All empty when the file does not reach the scheme.
InsurerCodeRecord read_insurer_record(int scheme_no);
std::string insurer_short_name(int scheme_no);

// The short name, or "Unknown Insurer Code". Without the file, the code padded to its width.
std::string insurer_name_by_code(std::string_view code);

// Whether a letter's merge code names a field: code, agnm, inme, iad1 to iad5, phon, ifax, icon.
bool is_insurer_merge_code(std::string_view merge_code);

// That field of the first record with the code; when there is none, the code padded to its width.
std::string insurer_field_by_code(std::string_view merge_code, std::string_view code);

// The first scheme with exactly this code, else the first whose code begins with it. A blank or
// unknown code gives NO_INSURER_INDEX.
int insurer_index(std::string_view code);
