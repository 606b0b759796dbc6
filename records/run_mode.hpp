// The mode: the first argument of the engine and of the results program, which says what a run
// is for.
//
//   "qent-QA" "qent-QB"    a quotation with this month's or last month's rates
//   "Vent-QA" "Vent-QB"    the same, with a cover and excess other than the proposal's
//   "qent-R12" "qent-X12"  a renewal or a listing entry, whose present insurer is scheme 12
//   "qent-RA" "qent-RB"    a renewal whose proposal the operator has changed
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class RunKind : char { QUOTATION = 'Q', RENEWAL = 'R', LISTING = 'X' };

enum class RateSet : char { CURRENT = 'A', PREVIOUS = 'B' };

enum class RatingScope : char { SWITCHED_ON = 'R', ALL_SCHEMES = 'A' };

struct RunMode {
    RunKind kind = RunKind::QUOTATION;
    RateSet rate_set = RateSet::CURRENT;
    std::optional<int> insurer_index = {};  // only ever with the current rates
    bool vary_run = false;                  // only ever a quotation

    bool operator==(const RunMode&) const = default;
};

std::string mode_text(const RunMode& mode);

// A text that is no mode reads as a quotation with the current rates.
RunMode parse_mode(std::string_view text);
