/*
 * Reads, adds and changes clients, opening the database and taking its lock anew for each
 * operation. Single reads go through one helper that seeks and then parses the current record, and
 * changes to a client or to one of its quotes go through one read-change-write path. The record
 * text does not hold the client's key, so the key is parsed from the database key each time.
 */
#include "records/client_database.hpp"

#include "lib/config/config.hpp"
#include "platform/failure.hpp"
#include "records/keyed_records.hpp"

namespace {

constexpr char NOT_ON_FILE[] = "This client has not been saved";

DbFilePair client_files() {
    return {suite_config().data_dir + "CLIENT"};
}

// Needs a successful seek just before it, under the same lock, since key and text are both taken
// from the current record.
ClientRecord current_client(Database& clients) {
    return parse_client_record(parse_client_key(clients.db_key()), clients.db_read());
}

// `seek` makes a record the current one and says whether it could.
std::optional<ClientRecord> client_found_by(auto seek) {
    Database clients = open_existing(client_files());
    // Held over both the seek and the read, so that the record cannot change between them. Being
    // declared after the database, the lock is released before the database goes.
    const DbLock lock = clients.db_begin();
    if (!seek(clients)) return std::nullopt;
    return current_client(clients);
}

// Gives a reference into the client's own list, which holds only while the client lives and no
// quote is added or removed.
QuoteEntry& entry_in_slot(ClientRecord& client, int quote_slot) {
    if (quote_slot < 0 || quote_slot >= std::ssize(client.quotes)) {
        throw Failure("This quote has not been saved");
    }
    return client.quotes[quote_slot];
}

}  // namespace

bool client_database_exists() {
    return db_open(client_files()).has_value();
}

Database open_client_database() {
    return open_existing(client_files());
}

void create_client_database() {
    db_create(client_files(), "Drovantine & Kestra Client Files");
}

std::optional<ClientRecord> read_client(const ClientKey& key) {
    return client_found_by(
        [&](Database& clients) { return clients.db_find_exact(client_key_text(key)); });
}

std::vector<ClientRecord> clients_starting(std::string_view key_start, std::size_t limit) {
    std::vector<ClientRecord> clients;
    for (const KeyedRecord& record : records_starting(client_files(), key_start, limit)) {
        clients.push_back(parse_client_record(parse_client_key(record.key), record.text));
    }
    return clients;
}

std::optional<ClientRecord> first_client_from(std::string_view key_start) {
    // A letter alone would be filed after every name that begins with it.
    const std::string start = std::string(key_start) + (key_start.size() == 1 ? "A" : "");
    // "S" is sought as "SA", while "SM" is sought as it stands. When the search misses, the next
    // record in order is taken, whether or not its key begins with the text.
    return client_found_by(
        [&](Database& clients) { return clients.db_find(start) || clients.db_next(); });
}

std::optional<ClientRecord> client_after(const ClientKey& key) {
    return client_found_by([&](Database& clients) {
        // The result is ignored on purpose: the search only sets the position, so the walk goes on
        // even if this client has been removed meanwhile.
        clients.db_find_exact(client_key_text(key));
        return clients.db_next();
    });
}

// Any sequence already in the client's key is overwritten. The caller must use the returned key,
// as the record passed in is not updated.
ClientKey add_client(const ClientRecord& client) {
    Database clients = open_existing(client_files());
    const DbLock lock = clients.db_begin();

    ClientKey key = client.key;
    const std::string text = client_record_text(client);
    // An insert that is refused moves on to the next number, so gaps are filled: with 000 and 002
    // on file, the new client gets 001.
    for (int sequence = 0; sequence < SEQUENCE_COUNT; ++sequence) {
        key.sequence = format_text("%03d", sequence);
        if (clients.db_insert(client_key_text(key), text)) {
            clients.db_close();
            return key;
        }
    }
    throw Failure("Too many clients of this name");
}

void change_client(const ClientKey& key, const std::function<void(ClientRecord&)>& change) {
    Database clients = open_existing(client_files());
    const DbLock lock = clients.db_begin();
    if (!clients.db_find_exact(client_key_text(key))) throw Failure(NOT_ON_FILE);

    ClientRecord client = current_client(clients);
    // Runs with the lock held and before the write, so an exception leaves the record as it was. A
    // change to the client's key here has no effect, since only the record text is written.
    change(client);
    clients.db_write(client_record_text(client));
    clients.db_close();
}

SavedQuote read_saved_quote(const ClientKeyArg& quote) {
    std::optional<ClientRecord> client = read_client(quote.key);
    if (!client) throw Failure(NOT_ON_FILE);
    return {client->address, entry_in_slot(*client, quote.quote_slot)};
}

void change_saved_quote(const ClientKeyArg& quote, const std::function<void(SavedQuote&)>& change) {
    change_client(quote.key, [&](ClientRecord& client) {
        QuoteEntry& entry = entry_in_slot(client, quote.quote_slot);
        // The caller works on a copy, which is put back only once the change has returned. The
        // client's other quotes and other lines are written back untouched.
        SavedQuote saved{client.address, entry};
        change(saved);
        client.address = saved.address;
        entry = saved.entry;
    });
}
