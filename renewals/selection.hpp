// Which policies the operator has asked for, and whether a policy is one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/text/dates.hpp"
#include "records/quote_entry.hpp"

// The four fields of the selection screen, each at its full width.
struct Selection {
    std::string auto_list = std::string(1, ' ');
    std::string search_from = std::string(17, ' ');
    std::string start_date = std::string(8, ' ');
    std::string end_date = std::string(8, ' ');

    bool operator==(const Selection&) const = default;
};

// A date field typed as "DDMMYY" gets its slashes; any other stays as it is.
std::string with_slashes(std::string_view date_field);

// From "1/12/94" or "01/12/94". Every month may have 31 days, so "31/02/94" ends a February.
std::optional<Date> parse_range_date(std::string_view date_field, Date now = current_date());

// Both ends are included.
struct RenewalRange {
    Date start;
    Date end;
};

// Nothing unless both fields hold dates.
std::optional<RenewalRange> range_of(const Selection& selection, Date now = current_date());

// A quote that never became a policy has no renewal date, and is never due.
bool is_due(const QuoteEntry& policy, const RenewalRange& range, Date now = current_date());
