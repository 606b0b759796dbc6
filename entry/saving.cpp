/*
 * Writes the current quote into the client's record, and turns the answers on screen into the
 * proposal for the engine. A save first settles any earlier one left in doubt, then adds a new
 * record or changes the stored one; both ways go through update_record, which picks the quote's
 * slot. The key, the slot and the counters are brought up to date after the write, so that a write
 * that throws leaves them ready for another try.
 */
#include "entry/saving.hpp"

#include "lib/config/config.hpp"
#include "platform/clock.hpp"
#include "platform/failure.hpp"
#include "records/client_database.hpp"
#include "records/db_counter_file.hpp"
#include "records/program_args.hpp"
#include "records/requote.hpp"
#include "records/work_files.hpp"

namespace {

constexpr std::size_t LONGEST_ADDRESS_LINE = 35;

// A blank telephone or postcode leaves the stored one in place, while the address lines, the
// initials and the status are overwritten at each save. The empty status clears an earlier
// deletion mark.
void update_address(ClientAddress& address, const CurrentClient& client) {
    set_address_lines(address, client.address);
    address.set(ADDRESS_INITIALS, client.key.initials);
    address.set(ADDRESS_RECORD_STATUS, client.deleted ? RECORD_DELETED : "");
    if (!is_blank(client.telephone)) address.set(ADDRESS_TELEPHONE, client.telephone);
    if (!is_blank(client.postcode)) address.set(ADDRESS_POSTCODE, client.postcode);
}

void update_entry(QuoteEntry& entry, const EntryState& state) {
    // A copy, so that cutting the car year to two characters leaves the answers on screen as they
    // were.
    ProposalFile answers = state.answers;
    // Cars there have no year letter.
    if (northern_ireland_mode()) answers.car_year.resize(2);

    pack_quote(entry, answers);
    entry.set(QUOTE_OPERATOR, state.client.operator_name);
    entry.set(QUOTE_TIME, time_of_quotation());
}

// The slot is an index into the record's quotes, counted from 0.
struct QuotePlace {
    int slot = 0;
    bool is_new = false;
};

// A new quote goes after those that are there now, which may be more than when it was begun.
QuotePlace update_record(ClientRecord& record, const EntryState& state) {
    const CurrentClient& client = state.client;
    const int quote_count = static_cast<int>(record.quotes.size());
    // A slot beyond the quotes that the record holds now counts as new too. With 3 quotes, slot 1
    // replaces the second quote, while slot 5 adds one at index 3.
    const bool is_new = client.new_quote || client.quote_slot >= quote_count;
    // Checked before the record is touched. A full record still lets its existing quotes be
    // replaced.
    if (is_new && quote_count >= MAX_QUOTE_ENTRIES) {
        throw Failure("This client's record has no room for another quote");
    }
    if (is_new) record.quotes.emplace_back();

    const int slot = is_new ? quote_count : client.quote_slot;
    update_address(record.address, client);
    update_entry(record.quotes[slot], state);
    return {slot, is_new};
}

void count_save(bool new_client, bool new_quote) {
    if (new_client) bump_db_counter(DbCounter::CLIENTS);
    if (new_quote) bump_db_counter(DbCounter::MOTOR_QUOTES);
}

// The namesake whose record is just what was written for a new client.
std::optional<ClientRecord> client_saved_as(const ClientRecord& written) {
    // The sequence is left empty because the key under which a new client was added comes back as
    // add_client's result, which is lost when it throws.
    const ClientKey namesakes{written.key.surname, written.key.initials, ""};
    for (const ClientRecord& client :
         clients_starting(client_key_text(namesakes), SEQUENCE_COUNT)) {
        ClientRecord as_written = written;
        // The candidate's key is taken over so that the comparison rests on the rest of the
        // record.
        as_written.key = client.key;
        if (client == as_written) return client;
    }
    return std::nullopt;
}

// A save in doubt was made when the client's record holds the quote that it wrote. The client and
// quote are then the ones saved, and counted as that save would have counted them.
void settle_save_in_doubt(EntryState& state) {
    const SaveInDoubt unsure = *state.save_in_doubt;
    const std::optional<ClientRecord> made =
        unsure.new_client ? client_saved_as(unsure.record) : read_client(unsure.record.key);
    // Dropped only after the record has been looked up: if that throws, the doubt remains for the
    // next save to settle.
    state.save_in_doubt.reset();

    const int slot = unsure.quote_slot;
    const bool was_made =
        made && slot < std::ssize(made->quotes) && made->quotes[slot] == unsure.record.quotes[slot];
    // The client's key and slot are still as they were, so save_client goes on to write the quote
    // as if for the first time.
    if (!was_made) return;
    state.client.key = made->key;
    // With this off and the slot set, the save that follows replaces the quote instead of adding a
    // second one.
    state.client.new_quote = false;
    state.client.quote_slot = slot;
    count_save(unsure.new_client, unsure.new_quote);
}

// Esc may have left a date as it was typed.
std::string without_slashes(const std::string& date) {
    if (date.starts_with(' ')) return date;
    return to_ddmmyy(to_dd_mm_yy(date));
}

}  // namespace

void save_client(EntryState& state) {
    if (state.save_in_doubt) settle_save_in_doubt(state);
    CurrentClient& client = state.client;
    // A key that no longer finds a record is handled like a new client's, so the record is added
    // rather than changed.
    const bool new_client = client.is_new() || !read_client(client.key);

    // Declared outside the try block because the handler needs both what was being written and its
    // place.
    ClientRecord written{client.key};
    QuotePlace place;
    try {
        if (new_client) {
            place = update_record(written, state);
            client.key = add_client(written);
        } else {
            // The update is made on the record that change_client hands over, not on one read
            // earlier, and the copy taken is what settle_save_in_doubt later compares with the
            // stored record.
            change_client(client.key, [&](ClientRecord& record) {
                place = update_record(record, state);
                written = record;
            });
        }
    } catch (const ChangeInDoubt& doubt) {
        state.save_in_doubt = SaveInDoubt{written, place.slot, new_client, place.is_new};
        throw Failure("Client may be saved:", doubt.cause());
    }
    client.new_quote = false;
    client.quote_slot = place.slot;
    count_save(new_client, place.is_new);
}

ProposalFile proposal_for_engine(const EntryState& state, RateSet rate_set) {
    // For an anonymous surname the key and address of the current client are kept out of the
    // proposal; the quote slot still comes from the state.
    const CurrentClient anonymous{.key = {std::string(ANONYMOUS_SURNAME), "", ""}};
    const CurrentClient& client = is_anonymous(state.surname) ? anonymous : state.client;

    ProposalFile proposal = state.answers;
    proposal.client_surname = client.key.surname;
    proposal.client_initials = client.key.initials;
    proposal.client_sequence = client.key.sequence;
    proposal.quote_slot = std::to_string(state.client.quote_slot);
    // The proposal must have room for as many address lines as the client has, since transform
    // does not check the end of its output.
    std::ranges::transform(client.address, proposal.address_lines.begin(), [](const auto& line) {
        return sys_rtrim(slice(line, 0, LONGEST_ADDRESS_LINE));
    });

    for (ClaimEntry& claim : proposal.claims) claim.date = without_slashes(claim.date);
    for (ConvictionEntry& conviction : proposal.convictions) {
        conviction.date = without_slashes(conviction.date);
    }
    // Counts the kinds that are present, not the entries: three claims and no conviction give "1",
    // claims and convictions together give "2".
    proposal.claims_convictions_declared =
        std::to_string(int{has_claims(proposal)} + int{has_convictions(proposal)});

    proposal.install_code = suite_config().install_code;
    proposal.engine_program = engine_program(rate_set);
    return proposal;
}

std::string write_proposal_file(const EntryState& state, RateSet rate_set) {
    const std::string name = new_work_file_name(PROPOSAL_WORK_FILE);
    save_proposal_file(name, proposal_for_engine(state, rate_set));
    return name;
}

std::string time_of_quotation() {
    const platform::LocalTime now = platform::local_time();
    return format_text("%02d:%02d", now.hour, now.minute);
}
