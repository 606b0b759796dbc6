// The renewal advice: the office's letter "MOTR.LET" addressed to the client, then a table of the
// policy with its renewal premium and the alternative to it.
//
// In the letter, a line that begins with "&" stands for the client's address and the date, and one
// that begins with "Dear" for the salutation. A form feed at the start of a line ends the letter.
#pragma once

#include <optional>
#include <string>

#include "records/client_address.hpp"
#include "records/client_key.hpp"
#include "records/proposal_file.hpp"
#include "records/quote_entry.hpp"

// As they are printed; blank where there is none.
struct RenewalPremiums {
    std::string premium;
    std::string protected_premium;
};

// What the operator may alter before the letter is printed.
struct PresentPolicy : RenewalPremiums {
    std::string insurer_code;
    std::string number;
};

struct AlternativeQuote : RenewalPremiums {
    std::optional<int> scheme;
};

struct RenewalAdvice {
    ClientKey client;
    ClientAddress address;
    QuoteEntry entry;
    ProposalFile proposal;  // aged, with the car's make and model
    PresentPolicy present;
    std::optional<AlternativeQuote> alternative;  // nothing: the letter does not speak of one
};

// On the current kind of printer. Throws Failure, having printed nothing when the letter is
// missing.
void print_renewal_advice(const RenewalAdvice& advice);
