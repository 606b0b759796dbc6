// Who a client is: in the client database, in a proposal file and on a command line.
#pragma once

#include <string>
#include <string_view>

struct ProposalFile;

// The surname of a quote that is given to nobody in particular, and is never saved.
inline constexpr std::string_view ANONYMOUS_SURNAME = "NONAME";

constexpr bool is_anonymous(std::string_view surname) {
    return surname.starts_with(ANONYMOUS_SURNAME);
}

struct ClientKey {
    std::string surname;   // without trailing blanks
    std::string initials;  // without trailing blanks
    std::string
        sequence;  // three digits that tell namesakes apart; empty until the client is saved

    bool operator==(const ClientKey&) const = default;
};

// The database key: the three parts with a TAB between them.
std::string client_key_text(const ClientKey& key);

// The parts that the text lacks are empty.
ClientKey parse_client_key(std::string_view text);

// One of a client's quotes.
struct ClientKeyArg {
    ClientKey key;
    int quote_slot = 0;

    bool operator==(const ClientKeyArg&) const = default;
};

ClientKeyArg client_of(const ProposalFile& proposal);

// As one word for a command line: "SMITH?J_A?001/3". A name's own "_", "?" and "/" get a double
// quote before them, which is the one character that no name holds.
std::string encode_client_key(const ClientKeyArg& client);
ClientKeyArg decode_client_key(std::string_view argument);
