// The programs of the suite, and the arguments with which they start one another.
//
// `arguments_of` gives the words that follow the program's name, and a `parse_...` function reads
// them back; a word that is missing reads as empty. The menu takes one empty word.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/client_key.hpp"
#include "records/run_mode.hpp"

inline constexpr char ENTRY_PROGRAM[] = "QENT.EXE";
inline constexpr char RESULTS_PROGRAM[] = "QENT2.EXE";
inline constexpr char RENEWALS_PROGRAM[] = "QENTR.EXE";

constexpr const char* engine_program(RateSet rate_set) {
    return rate_set == RateSet::CURRENT ? "RATEA.EXE" : "RATEB.EXE";
}

// ---- The proposal entry

enum class EntryStart { NEW_PROPOSAL, VARY, VARY_RENEWAL };

struct EntryArgs {
    EntryStart start = EntryStart::NEW_PROPOSAL;

    // Only when varying. Pass the name through proposal_file_named before using it.
    std::string proposal_file = {};
    ClientKeyArg client = {};

    bool operator==(const EntryArgs&) const = default;
};

std::vector<std::string> arguments_of(const EntryArgs& args);
EntryArgs parse_entry_args(std::span<const std::string> words);

// ---- The engine

struct CoverAndExcess {
    char cover = 'C';
    int voluntary_excess = 0;

    bool operator==(const CoverAndExcess&) const = default;
};

struct EngineArgs {
    RunMode mode;
    std::string proposal_file;  // pass it through proposal_file_named before using it
    std::optional<CoverAndExcess> vary_spec = {};  // the engine heeds it in a vary run only
    RatingScope scope = RatingScope::SWITCHED_ON;

    bool operator==(const EngineArgs&) const = default;
};

std::vector<std::string> arguments_of(const EngineArgs& args);
EngineArgs parse_engine_args(std::span<const std::string> words);

// ---- The results program

struct ResultsProgramArgs {
    RunMode mode;
    std::string proposal_file;  // pass it through proposal_file_named before using it
    std::string quotes_file;
    ClientKeyArg client;
    std::string breakdown_file;
    CoverAndExcess rated_with;

    bool operator==(const ResultsProgramArgs&) const = default;
};

std::vector<std::string> arguments_of(const ResultsProgramArgs& args);

// Throws Failure unless the quotes file and the breakdown file are bare names.
ResultsProgramArgs parse_results_args(std::span<const std::string> words);

// ---- The renewals program

struct RenewalQuote {
    double premium = 0;
    double protected_premium = 0;  // 0 when no protected bonus is offered

    bool operator==(const RenewalQuote&) const = default;
};

// What the operator made of one renewal: "qent-R312.50=0.00/42=298.00=330.75".
struct RenewalAnswer {
    RenewalQuote current;                     // 0 when the present insurer does not quote
    std::optional<int> selected_scheme = {};  // nothing when no other scheme was chosen
    RenewalQuote selected = {};

    bool operator==(const RenewalAnswer&) const = default;
};

enum class RenewalsStart { SELECTION, RENEWAL_ANSWERED, RENEWAL_LIST_DONE };

struct RenewalsArgs {
    RenewalsStart start = RenewalsStart::SELECTION;
    RenewalAnswer answer = {};  // only with RENEWAL_ANSWERED

    bool operator==(const RenewalsArgs&) const = default;
};

std::vector<std::string> arguments_of(const RenewalsArgs& args);
RenewalsArgs parse_renewals_args(std::span<const std::string> words);
