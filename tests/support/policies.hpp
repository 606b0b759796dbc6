// An office with policies to renew, laid out in the current directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/text/dates.hpp"
#include "records/client_record.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/scratch_office.hpp"

// An empty client database; postcode "GU12 1" in area "A" and car "10000001", a FORD ESCORT, in
// group "1", on every row; insurers "ANS" (scheme 0), "BIS" (3) and "LAST" (156); and MOTR.LET.
void lay_out_renewals_office(const ScratchOffice& office);

// Policy "POL123" under file reference "F42". The renewal date is DDMMYY.
QuoteEntry policy_renewing(std::string_view renewal_date, std::string_view insurer_code = "ANS",
                           const ProposalFile& answers = ordinary_proposal(),
                           Date quoted = current_date());

// MR J A of that surname, at 1 High Street, Aldershot, GU12 1AB.
ClientRecord policy_holder(const std::string& surname, const std::vector<QuoteEntry>& policies);
