// "MQSETUP.DAT", three lines that the office sets with its scheme switch utilities.
#pragma once

#include <string>
#include <string_view>

inline constexpr char SCHEME_SWITCH_FILE[] = "MQSETUP.DAT";

struct SchemeSwitchFile {
    std::string scheme_switches;      // Y or N by scheme number; the line may be short
    float legal_expenses_charge = 0;  // part of every premium that the engine gives
    std::string default_postcode;     // of a new proposal, without trailing blanks

    bool operator==(const SchemeSwitchFile&) const = default;
};

std::string scheme_switches_text(const SchemeSwitchFile& file);
SchemeSwitchFile parse_scheme_switches(std::string_view text);

// What the file lacks, or all of it when it is missing, reads as empty and 0.
SchemeSwitchFile read_scheme_switches();

// Throws Failure.
void write_scheme_switches(const SchemeSwitchFile& file);
