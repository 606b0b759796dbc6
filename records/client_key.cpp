/*
 * Converts a client's key between its parts, its database text and a single command-line word. The
 * command-line form builds on the database text: the quote slot is added behind a separator of its
 * own, and then each character is coded. Decoding goes the other way and must restore all
 * characters before it looks for the separators.
 */
#include "records/client_key.hpp"

#include <vector>

#include "lib/text/numbers.hpp"
#include "records/proposal_file.hpp"

namespace {

constexpr char PART_SEPARATOR = '\t';
constexpr char SLOT_SEPARATOR = '\v';

// On a command line each plain character is written as the one below it.
constexpr std::string_view PLAIN = " \t\v";
// Paired with the plain characters by position, so both texts must keep the same length and order.
constexpr std::string_view CODED = "_?/";
constexpr char ESCAPE = '"';

// Serves both directions, by swapping the two sets; a character outside the first set passes
// unchanged.
char translated(char c, std::string_view from, std::string_view to) {
    return is_one_of(c, from) ? to[from.find(c)] : c;
}

}  // namespace

std::string client_key_text(const ClientKey& key) {
    return key.surname + PART_SEPARATOR + key.initials + PART_SEPARATOR + key.sequence;
}

ClientKey parse_client_key(std::string_view text) {
    std::vector<std::string> parts = split(text, PART_SEPARATOR);
    // "SMITH" alone gives empty initials and sequence; pieces after the third are dropped.
    parts.resize(3);
    return {.surname = parts[0], .initials = parts[1], .sequence = parts[2]};
}

ClientKeyArg client_of(const ProposalFile& proposal) {
    return {.key = {proposal.client_surname, proposal.client_initials, proposal.client_sequence},
            .quote_slot = to_int(proposal.quote_slot)};
}

std::string encode_client_key(const ClientKeyArg& client) {
    const std::string plain =
        client_key_text(client.key) + SLOT_SEPARATOR + std::to_string(client.quote_slot);
    std::string argument;
    for (const char c : plain) {
        // The escape is itself escaped, so that decoding can tell a real one from a mark. A
        // surname "A/B" becomes A"/B, and its slash is not taken for the slot separator.
        if (c == ESCAPE || is_one_of(c, CODED)) argument += ESCAPE;
        argument += translated(c, PLAIN, CODED);
    }
    return argument;
}

ClientKeyArg decode_client_key(std::string_view argument) {
    std::string plain;
    for (std::size_t at = 0; at < argument.size(); ++at) {
        // The character after an escape is taken literally, and the extra step keeps the loop from
        // seeing it again.
        plain += argument[at] == ESCAPE ? char_at(argument, ++at)
                                        : translated(argument[at], CODED, PLAIN);
    }
    const std::string_view key = slice(plain, 0, plain.find(SLOT_SEPARATOR));
    return {.key = parse_client_key(key), .quote_slot = to_int(slice(plain, key.size() + 1))};
}
