// One saved quote in a client record: the answers of a proposal, and the policy that it became.
#pragma once

#include <optional>
#include <string_view>

#include "records/proposal_file.hpp"
#include "records/record_section.hpp"

using QuoteEntry = RecordSection<'M', 7>;
using QuoteField = QuoteEntry::Field;

// Dates are DDMMYY unless a comment says otherwise.

// Written by the proposal entry.
inline constexpr QuoteField QUOTE_DATE{126, 6, "crdt"};  // the answers are aged from this day
inline constexpr QuoteField QUOTE_OPERATOR{132, 11, "qdnb"};
inline constexpr QuoteField QUOTE_TIME{146, 5, "qtme"};         // HH:MM
inline constexpr QuoteField QUOTE_LAST_QUOTED{745, 8, "quot"};  // DD/MM/YY

// The policy, written when the quotation is accepted or by the office's other programs.
inline constexpr QuoteField QUOTE_NCD_PROOF{143, 1, "ncdp"};
inline constexpr QuoteField QUOTE_POLICY_SEQ{144, 2};
inline constexpr QuoteField QUOTE_REGISTRATION{151, 9, "vreg"};
inline constexpr QuoteField QUOTE_PREMIUM{160, 8, "prem"};
inline constexpr QuoteField QUOTE_LEGAL_AMOUNT{168, 5, "brld"};
inline constexpr QuoteField QUOTE_BONUS_PROTECTED{173, 1, "prot"};
inline constexpr QuoteField QUOTE_INSURER_CODE{174, 4, "code"};
inline constexpr QuoteField QUOTE_POLICY_NUMBER{178, 16, "poln"};
inline constexpr QuoteField QUOTE_SUB_AGENT{194, 4, "suba"};
inline constexpr QuoteField QUOTE_RENEWAL_DATE{198, 6, "rend"};
inline constexpr QuoteField QUOTE_COVER_MONTHS{204, 2, "cpdv"};
inline constexpr QuoteField QUOTE_COMMISSION{206, 5, "comm"};
inline constexpr QuoteField QUOTE_PAYMENT_METHOD{211, 2, "paym"};
inline constexpr QuoteField QUOTE_PROPOSAL_DATE{213, 6, "prdt"};
inline constexpr QuoteField QUOTE_COVER_NOTE_DATE{219, 6, "cvdt"};
inline constexpr QuoteField QUOTE_ALTERATION_TYPE{225, 1, "altp"};
inline constexpr QuoteField QUOTE_ALTERATION_DATE{226, 6, "dalt"};
inline constexpr QuoteField QUOTE_FILE_REFERENCE{232, 8, "fref"};
inline constexpr QuoteField QUOTE_SETTLED_DATE{240, 6, "setd"};
inline constexpr QuoteField QUOTE_CAPD_FLAG{246, 1, "capd"};
inline constexpr QuoteField QUOTE_OPEN_FLAG{247, 1, "open"};
inline constexpr QuoteField QUOTE_COVER_NOTE_DAYS{248, 2, "cvpd"};
inline constexpr QuoteField QUOTE_NOTE{756, 64, "note"};

// The answers that an acceptance rewrites: the policy's insurer, and the cover and maximum excess
// that it was sold on, which a list re-rated with another cover does not share with the proposal.
inline constexpr QuoteField QUOTE_COVER{385, 1, "covr"};
inline constexpr QuoteField QUOTE_MAX_VOLUNTARY_EXCESS{386, 3, "vexs"};
inline constexpr QuoteField QUOTE_CURRENT_INSURER{392, 4, "fins"};

// The field that a letter means by a code, be it an answer or one of the above.
std::optional<QuoteField> quote_field_by_code(std::string_view merge_code);

// The answers exactly as they are stored, each as wide as a proposal file has it. The client,
// the code lists, make and model are left empty. To quote from them again, see requote.hpp.
ProposalFile stored_answers(const QuoteEntry& entry);

inline ProposalFile blank_answers() {
    return stored_answers(QuoteEntry());
}

// Changes nothing but the answers. A claim's or conviction's date may have its slashes or not.
void store_answers(QuoteEntry& entry, const ProposalFile& answers);
