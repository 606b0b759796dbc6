// One client: a record of typed lines, the address section first and the motor quotes last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/client_address.hpp"
#include "records/client_key.hpp"
#include "records/quote_entry.hpp"

inline constexpr int MAX_QUOTE_ENTRIES = 10;

struct ClientRecord {
    ClientKey key;
    ClientAddress address = {};
    std::vector<QuoteEntry> quotes = {};  // by quote slot, in the order they were saved
    std::string other_lines = {};         // of the office's other products, kept as they are

    bool operator==(const ClientRecord&) const = default;
};

std::string client_record_text(const ClientRecord& client);
ClientRecord parse_client_record(const ClientKey& key, std::string_view text);
