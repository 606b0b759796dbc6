// A whole proposal as the proposal entry writes it, for tests to change a field or two.
#pragma once

#include "lib/text/dates.hpp"
#include "records/proposal_file.hpp"

// J A SMITH, client 001 and quote slot 3: a married man of 45 with five years' bonus, sole driver
// of a two-year-old car, comprehensive. Every set-up row has area 1 and group 1.
ProposalFile ordinary_proposal(Date today = current_date());
