/*
 * Writes the rating steps of the schemes as text and reads them back. Each scheme with steps has
 * one line: its three-digit number, directly followed by steps parted by commas, each a code, a
 * value and a running premium. Reading takes these pieces off the front of a view in the same
 * order, and one malformed piece rejects the whole text.
 */
#include "records/breakdown_file.hpp"

#include <algorithm>
#include <optional>

#include "lib/text/numbers.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/written_amount.hpp"

namespace {

constexpr std::size_t CODE_WIDTH = 3;  // of a scheme's number too
constexpr std::size_t VALUE_WIDTH = 6;
constexpr std::size_t RUNNING_WIDTH = 7;
// The last 1 is for the comma, which makes 17 characters.
constexpr std::size_t USUAL_STEP_LENGTH = CODE_WIDTH + VALUE_WIDTH + RUNNING_WIDTH + 1;
constexpr std::string_view LINE_END = "\r\n";

// Leading zeros are kept, so 47 becomes "047". Only the last three digits are written.
void append_code(std::string& text, int code) {
    for (const int place : {100, 10, 1}) text += static_cast<char>('0' + code / place % 10);
}

// The width is a minimum: a longer amount is written whole, and the next one follows without a
// blank.
void append_amount(std::string& text, double amount, std::size_t width) {
    const std::size_t end = text.size() + width;
    append_money(text, amount);
    while (text.size() < end) text += ' ';
}

void append_line(std::string& text, int scheme_no, const Breakdown& steps) {
    append_code(text, scheme_no);
    for (const BreakdownStep& step : steps) {
        // The first step is known by its address, so the loop must go by reference; a copy would
        // never match.
        if (&step != steps.begin()) text += ',';
        append_code(text, step.code);
        append_amount(text, step.value, VALUE_WIDTH);
        append_amount(text, step.running, RUNNING_WIDTH);
    }
    text += LINE_END;
}

std::optional<int> take_code(std::string_view& text) {
    const std::string_view code = slice(text, 0, CODE_WIDTH);
    if (code.size() < CODE_WIDTH || !std::ranges::all_of(code, is_digit)) return std::nullopt;
    text.remove_prefix(CODE_WIDTH);
    return to_int(code);
}

// A large amount is wider than its column, so only its two decimals show where it ends. The
// blanks that pad it to its column follow it.
std::optional<double> take_amount(std::string_view& text) {
    constexpr std::size_t POINT_AND_DECIMALS = 3;
    const std::size_t point = text.find('.');
    // This also catches text without a point, before substr is given a position past the end. In
    // "1234.561234.56" the first amount ends after "1234.56", and the second is left.
    if (slice(text, point).size() < POINT_AND_DECIMALS) return std::nullopt;
    const std::string_view amount = text.substr(0, point + POINT_AND_DECIMALS);
    if (!is_written_amount(amount)) return std::nullopt;
    text.remove_prefix(amount.size());
    // When only blanks are left the search finds nothing, and the minimum keeps the removal within
    // the text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return to_real(amount);
}

// A running premium is never negative, though a step's value may be.
std::optional<Breakdown> parse_steps(std::string_view text) {
    const std::vector<std::string> items = split(text, ',');
    // Checked first, so that no more steps are added than a breakdown may hold.
    if (items.size() > MAX_BREAKDOWN_STEPS) return std::nullopt;

    Breakdown steps;
    for (const std::string& item : items) {
        std::string_view rest = item;
        const auto code = take_code(rest);
        // Each piece is read only if the one before it was, so testing `running` covers all three.
        const auto value = code ? take_amount(rest) : std::nullopt;
        const auto running = value ? take_amount(rest) : std::nullopt;
        if (!running || *running < 0 || !rest.empty()) return std::nullopt;
        steps.add({static_cast<BreakdownCode>(*code), *value, *running});
    }
    return steps;
}

}  // namespace

std::string breakdown_text(const BreakdownTable& breakdowns) {
    std::size_t length = 0;
    // Only an estimate to save regrowth; the extra step leaves room for the scheme number and line
    // end.
    for (const Breakdown& steps : breakdowns) length += (steps.size() + 1) * USUAL_STEP_LENGTH;

    std::string text;
    text.reserve(length);
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        if (!breakdowns[scheme_no].empty()) append_line(text, scheme_no, breakdowns[scheme_no]);
    }
    return text;
}

std::optional<BreakdownTable> parse_breakdowns(std::string_view text) {
    BreakdownTable breakdowns;
    for (std::string_view line : split(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The line end of the last line leaves an empty piece behind it.
        if (line.empty()) continue;
        const auto scheme_no = take_code(line);
        // The number is checked here because it becomes an index below.
        if (!scheme_no || *scheme_no >= SCHEME_COUNT) return std::nullopt;
        const auto steps = parse_steps(line);
        if (!steps) return std::nullopt;
        breakdowns[*scheme_no] = *steps;
    }
    return breakdowns;
}

void save_breakdown_file(const std::string& name, const BreakdownTable& breakdowns) {
    platform::replace_file(name, breakdown_text(breakdowns));
}

BreakdownTable load_breakdown_file(const std::string& name) {
    // If no text is returned, the result is an empty table and not a failure.
    const auto breakdowns = parse_breakdowns(platform::read_file(name).value_or(""));
    if (!breakdowns) throw Failure("Damaged breakdown file", name);
    return *breakdowns;
}
