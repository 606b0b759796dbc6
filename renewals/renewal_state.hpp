// Where a run has got to. The program ends at every policy that it hands to the engine, and this
// file is all that its next start knows.
//
// Eleven text lines: the four selection fields, the client's key, the two counters, the policy's
// first line in the client's record, its insurer code, its number, and the kind of printer.
#pragma once

#include <string>

#include "lib/config/config.hpp"
#include "records/client_key.hpp"
#include "records/quote_entry.hpp"
#include "renewals/selection.hpp"

// The renewals take the sub-agent's four characters as the end of the number.
inline constexpr QuoteField RENEWAL_POLICY_NUMBER{
    QUOTE_POLICY_NUMBER.offset, QUOTE_POLICY_NUMBER.width + QUOTE_SUB_AGENT.width};

struct RenewalState {
    Selection selection;
    int policies_read = 0;
    int policies_found = 0;

    // The policy that was handed over. Its code and number keep their trailing blanks.
    ClientKeyArg policy;
    std::string insurer_code;
    std::string policy_number;

    char printer_kind = PRINTER_MATRIX;

    bool operator==(const RenewalState&) const = default;
};

// Both throw Failure; loading does when the file is missing, short or holds no range of dates.
void save_renewal_state(const RenewalState& state);
RenewalState load_renewal_state();
