// The database "PCODES": the rating area in which each insurer puts a postcode sector.
//
// A record's key is the normalised sector. Its text is the district's name, a "|", and the area
// codes of set-up rows 0 to 119 with a "/" between them. All that touches the database throws
// Failure when it is missing or damaged.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/proposal_file.hpp"

inline constexpr std::size_t POSTCODE_SECTOR_WIDTH = 6;

struct PostcodeRecord {
    std::string sector;  // "GU12 1", padded to its width
    std::string district;
    std::array<std::string, SETUP_ROW_COUNT> area_codes = {};  // as in a proposal file

    bool operator==(const PostcodeRecord&) const = default;
};

// Two characters of area, two of district, a blank and the sector, or as much of that as was
// typed: "G1 1" is "G 01 1" and "GU1" is "GU01".
std::string normalise_postcode(std::string_view typed);

std::string postcode_record_text(const PostcodeRecord& record);
PostcodeRecord parse_postcode_record(std::string_view sector, std::string_view text);

// The first sector that begins with the postcode, once that is normalised.
std::optional<PostcodeRecord> find_postcode(std::string_view typed);

// The sectors whose key begins so, in order, and no more than the limit.
std::vector<PostcodeRecord> postcodes_starting(std::string_view key_start, std::size_t limit);

// Creates the database if need be.
void add_postcodes(std::span<const PostcodeRecord> records);
