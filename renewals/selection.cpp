/*
 * Turns the typed dates into a range and tests a policy's renewal date against it. The screen adds
 * slashes first, since parse_range_date accepts only three parts divided by them. The same `now`
 * should serve the range and the policies, as it helps settle their years.
 */
#include "renewals/selection.hpp"

#include <algorithm>
#include <vector>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr std::size_t DDMMYY_LENGTH = 6;

bool is_number(std::string_view text) {
    // The test for empty text is needed because all_of is true of an empty range, and "1//94"
    // would pass.
    return !text.empty() && std::ranges::all_of(text, is_digit);
}

bool has_day_and_month(Date date) {
    return date.day >= 1 && date.day <= 31 && date.month >= 1 && date.month <= 12;
}

}  // namespace

std::string with_slashes(std::string_view date_field) {
    // "01/12/94" has a '9' as its seventh character and is left alone; "011294" has a blank there.
    if (char_at(date_field, 0) == ' ' || char_at(date_field, DDMMYY_LENGTH) != ' ') {
        return std::string(date_field);
    }
    const std::string typed = sys_pad(date_field, DDMMYY_LENGTH);
    return typed.substr(0, 2) + '/' + typed.substr(2, 2) + '/' + typed.substr(4, 2);
}

std::optional<Date> parse_range_date(std::string_view date_field, Date now) {
    const std::vector<std::string> parts = split(trimmed(date_field), '/');
    // The count is tested first, so back() has a part to look at. "1/12/1994" is refused for its
    // four-digit year.
    if (parts.size() != 3 || !std::ranges::all_of(parts, is_number) || parts.back().size() != 2) {
        return std::nullopt;
    }
    const Date date{.year = true_year(to_int(parts[2]), now),
                    .month = to_int(parts[1]),
                    .day = to_int(parts[0])};
    return has_day_and_month(date) ? std::optional(date) : std::nullopt;
}

std::optional<RenewalRange> range_of(const Selection& selection, Date now) {
    const std::optional<Date> start = parse_range_date(selection.start_date, now);
    const std::optional<Date> end = parse_range_date(selection.end_date, now);
    if (!start || !end) return std::nullopt;
    // The order is not checked here: a start after the end gives a range in which nothing is due.
    return RenewalRange{*start, *end};
}

bool is_due(const QuoteEntry& policy, const RenewalRange& range, Date now) {
    const Date renewal = unchecked_date(policy.get(QUOTE_RENEWAL_DATE), now);
    return has_day_and_month(renewal) && range.start <= renewal && renewal <= range.end;
}
