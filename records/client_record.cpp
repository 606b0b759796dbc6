/*
 * Joins a client's sections into one record text and sorts the lines of such a text back into
 * sections. Lines are told apart by the type character at a fixed offset, and lines of no known
 * type are carried along unread so that saving does not lose them.
 */
#include "records/client_record.hpp"

// Other lines always go between address and quotes, so ones that stood elsewhere move there on the
// next save.
std::string client_record_text(const ClientRecord& client) {
    std::string text = client.address.text() + client.other_lines;
    for (const QuoteEntry& entry : client.quotes) text += entry.text();
    return text;
}

ClientRecord parse_client_record(const ClientKey& key, std::string_view text) {
    ClientRecord client{key};
    std::string address;
    std::vector<std::string> quotes;

    for (std::size_t start = 0; start < text.size(); start += DB_LINE_LENGTH) {
        // Takes one line and fills a short last one, so that the type character can be read.
        const std::string line = sys_pad(text.substr(start), DB_LINE_LENGTH);
        const char type = line[DB_LINE_TYPE_OFFSET];
        // Once the address has its full length, further lines of its type are kept among the other
        // lines.
        if (type == ClientAddress::LINE_TYPE && address.size() < ClientAddress::LENGTH) {
            address += line;
        } else if (type == QuoteEntry::LINE_TYPE) {
            // A new quote starts at the first quote line, at a line ending in "1", or when the
            // quote before is full. The last test keeps a quote from growing past its length.
            const bool starts_entry =
                quotes.empty() || line.ends_with('1') || quotes.back().size() == QuoteEntry::LENGTH;
            if (starts_entry) quotes.emplace_back();
            quotes.back() += line;
        } else {
            client.other_lines += line;
        }
    }

    client.address = ClientAddress(address);
    for (const std::string& quote : quotes) client.quotes.emplace_back(quote);
    return client;
}
