/*
 * Turns the surname and initials in the entry state into a current client, and into a saved quote
 * if one is chosen. A surname marked for listing is first swapped for the key picked from the
 * list. The matching clients are then offered one by one; the first to be confirmed ends the
 * search, and when none is, the name is taken as a new client.
 */
#include "entry/client_search.hpp"

#include "entry/boxes.hpp"
#include "entry/checks.hpp"
#include "entry/client_windows.hpp"
#include "entry/saving.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/program.hpp"
#include "records/client_database.hpp"
#include "records/program_args.hpp"

namespace {

constexpr char LIST_MARK = '?';
constexpr std::size_t MOST_CLIENTS_LISTED = 100;
constexpr std::size_t ALL_CLIENTS = SIZE_MAX;

// A "?" alone lists the clients from the first in order.
std::vector<ClientRecord> clients_to_list(std::string_view typed) {
    const LoadingNotice notice;
    return clients_starting(at_least_two_letters(typed), MOST_CLIENTS_LISTED);
}

// Never returns, because the program is handed over at the end. search_client relies on this when
// it indexes the list without another test for an empty one.
[[noreturn]] void report_no_match() {
    // Framed close round the message, which is wider than the loading notice's box.
    const Box box({19, 9, 60, 11}, GREEN_ON_RED);
    box.write({20, 10}, " No match found - press key to continue ");
    sys_get_key();
    sys_hand_over(ENTRY_PROGRAM);
}

std::string surname_list_item(const ClientRecord& client) {
    return sys_pad(client.key.sequence, 4) + sys_pad(client.key.surname, 30) +
           sys_pad(client.key.initials, 10) + ' ' + sys_pad(address_lines(client.address)[0], 23);
}

ClientKey search_client(std::string_view typed) {
    const std::vector<ClientRecord> clients = clients_to_list(typed);
    if (clients.empty()) report_no_match();

    std::vector<std::string> items;
    for (const ClientRecord& client : clients) items.push_back(surname_list_item(client));
    const ListWindow window(70, 18);
    // The items are built in the order of the clients, so the index picked in one is valid in the
    // other.
    return clients[window.pick(window.list(), items).index].key;
}

// As much of the key as is known.
std::string search_key(const ClientKey& name) {
    // A sequence gives the full key. Otherwise SMITH with initial J is sought as SMITH, a tab and
    // J, and without initials as SMITH alone.
    if (!name.sequence.empty()) return client_key_text(name);
    return name.initials.empty() ? name.surname : name.surname + '\t' + name.initials;
}

void take_confirmed_client(EntryState& state, const CurrentClient& client,
                           const std::vector<QuoteEntry>& quotes) {
    take_client(state, client);
    const int quote_count = static_cast<int>(quotes.size());
    const int slot = quotes.empty() ? 0 : choose_quote(quotes);
    // A slot past the saved quotes is brought back to the first free one: with two quotes, picking
    // slot 3 gives slot 2. A client without quotes also leaves here, so quotes[slot] below is
    // always in range.
    if (slot >= quote_count) {
        state.client.quote_slot = quote_count;
        ask_operator_name(state.client.operator_name, "", "");
        return;
    }

    const QuoteEntry& entry = quotes[slot];
    take_saved_quote(state, slot, entry);
    ask_operator_name(state.client.operator_name, entry.get(QUOTE_LAST_QUOTED),
                      entry.get(QUOTE_TIME));
}

void take_new_client(EntryState& state, const ClientKey& name) {
    CurrentClient client{.key = {name.surname, name.initials, ""}};
    while (!confirm_address(client)) continue;
    ask_operator_name(client.operator_name, today(), time_of_quotation());
    take_client(state, client);
}

}  // namespace

void find_client(EntryState& state) {
    ClientKey name{sys_rtrim(state.surname), sys_rtrim(state.initials), ""};
    if (name.surname.starts_with(LIST_MARK)) {
        name = search_client(name.surname.substr(1));
        reset_proposal(state);
    }

    for (const ClientRecord& record : clients_starting(search_key(name), ALL_CLIENTS)) {
        CurrentClient client = client_on_file(record.key, record.address);
        if (confirm_address(client)) return take_confirmed_client(state, client, record.quotes);
    }
    take_new_client(state, name);
}
