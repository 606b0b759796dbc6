// The database "CLIENT" in the data directory, which all stations of an office share.
//
// A client is found by its whole key, never by the start of it, and is changed by reading it again
// under the lock, so that one station cannot undo what another has just saved. Everything here
// throws Failure when the database is missing, damaged or cannot be written.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/database/database.hpp"
#include "records/client_record.hpp"

bool client_database_exists();

// The database itself, to hold with others (db_begin_together): while it is held so, a client
// changed here is changed as part of their change.
Database open_client_database();

// Leaves an existing database as it is.
void create_client_database();

std::optional<ClientRecord> read_client(const ClientKey& key);

// The clients whose key text begins so, in order, and no more than the limit.
std::vector<ClientRecord> clients_starting(std::string_view key_start, std::size_t limit);

// A walk through all clients. It starts at the first whose key text begins so, or else at the next
// in order; an empty text starts at the very first. The key given to `client_after` need not exist.
std::optional<ClientRecord> first_client_from(std::string_view key_start);
std::optional<ClientRecord> client_after(const ClientKey& key);

// Clients of one surname and initials are numbered from 000, so there are never more than this.
inline constexpr int SEQUENCE_COUNT = 1000;

// Takes the first free sequence number for the client's surname and initials, and gives the key.
ClientKey add_client(const ClientRecord& client);

// Reads, changes and writes under one lock. Nothing is written if the change throws; a client that
// is not there is a Failure.
void change_client(const ClientKey& key, const std::function<void(ClientRecord&)>& change);

// A client together with one of its quotes.
struct SavedQuote {
    ClientAddress address;
    QuoteEntry entry;
};

// For these two, a client who was never saved or a slot that holds no quote is a Failure.
SavedQuote read_saved_quote(const ClientKeyArg& quote);
void change_saved_quote(const ClientKeyArg& quote, const std::function<void(SavedQuote&)>& change);
