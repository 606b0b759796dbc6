// The database "OCJOBS": what each insurer makes of an occupation.
//
// A record's key is the first three characters of the occupation code. Its text is a heading, a
// "|", one spare character, and then the ratings of set-up rows 0 to 119, each ended by "/".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/proposal_file.hpp"

inline constexpr char OCCUPATION_DATABASE[] = "OCJOBS";

// By set-up row: "R" refer, "D" decline, an insurer's own class of up to 5 characters, or one
// blank for no rating. The last row is always empty, and so are all rows of an unknown occupation.
using OccupationRatings = std::array<std::string, SETUP_ROW_COUNT>;

std::string occupation_key(std::string_view occupation);

std::string occupation_record_text(std::string_view heading, const OccupationRatings& ratings);
OccupationRatings parse_occupation_record(std::string_view text);

// By driver, up to the first empty driver slot. A missing database leaves every rating empty; a
// damaged one throws Failure.
std::array<OccupationRatings, MAX_DRIVERS> load_occupation_ratings(const ProposalFile& proposal);
