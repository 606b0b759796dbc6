// The proposal in hand: whose it is, and the answers as they stand on the screens.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "records/client_address.hpp"
#include "records/client_key.hpp"
#include "records/client_record.hpp"
#include "records/proposal_file.hpp"
#include "records/quote_entry.hpp"

inline constexpr std::size_t SURNAME_WIDTH = 29;
inline constexpr std::size_t INITIALS_WIDTH = 16;

// The parts of a client record that this program writes, and which of its quotes is meant.
struct CurrentClient {
    ClientKey key = {};
    AddressLines address = {};
    std::string telephone = {};
    std::string postcode = {};
    bool deleted = false;

    bool new_quote = true;
    int quote_slot = 0;
    std::string operator_name = {};

    bool is_new() const { return key.sequence.empty(); }
};

// Two-digit years; 0 where the car's record gives none.
struct ProductionYears {
    int first_year = 0;
    int last_year = 0;
};

// A save of the client whose change may have been made or not, as it was written, so that the
// next save finds out which rather than saving the client or the quote twice.
struct SaveInDoubt {
    ClientRecord record;  // the key of a new client has no sequence
    int quote_slot = 0;
    bool new_client = false;
    bool new_quote = false;
};

struct EntryState {
    std::string rate_version;
    std::string default_postcode;

    // Each field is as wide as on its screen, and every date is DD/MM/YY.
    std::string surname;
    std::string initials;
    ProposalFile answers;

    CurrentClient client;
    ProductionYears production;
    std::optional<SaveInDoubt> save_in_doubt;
};

// What the operator chose from a screen's menu bar.
enum class ScreenResult { BACK, NEXT, QUIT };

bool northern_ireland_mode();

// Changes a field's text, and not its width.
void set_answer(std::string& field, std::string_view text);

// Nobody's proposal, with the default answers.
void reset_proposal(EntryState& state);

// With a new quote in mind.
CurrentClient client_on_file(const ClientKey& key, const ClientAddress& address);

// Makes the client the current one, and puts their name on the screen.
void take_client(EntryState& state, const CurrentClient& client);

// Makes one of the current client's quotes the proposal in hand, brought up to date.
void take_saved_quote(EntryState& state, int quote_slot, const QuoteEntry& entry);
