// Finding the rating areas of the postcode on the proposer screen.
#pragma once

#include "entry/checks.hpp"
#include "records/proposal_file.hpp"

// Takes the first sector that begins as typed; after a "?" the operator picks from all that do.
// Success normalises the postcode, fills the area codes and shows the district's name; a problem
// changes nothing.
Problem lookup_area_codes(ProposalFile& answers);
