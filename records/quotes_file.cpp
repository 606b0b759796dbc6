#include "records/quotes_file.hpp"

#include <array>

#include "lib/text/numbers.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace {

constexpr std::size_t USUAL_LINE_LENGTH = 64;

// The columns of a line with their least widths, for the writer and the reader alike.
void for_each_column(auto& row, auto visit) {
    double unused = 0;
    visit(row.premium, 8);
    visit(row.protected_premium, 8);
    visit(row.ncd_percent, 5);
    visit(unused, 0);
    visit(row.scheme_no, 0);
    visit(row.excess, 0);
    visit(row.restriction_code, 0);
    visit(row.protected_excess, 0);
    visit(row.endorsement_code, 0);
    visit(row.status, 0);
}

bool is_number(std::string_view text) {
    return !is_blank(text) && text.find_first_not_of(" -.0123456789") == std::string_view::npos;
}

std::optional<ResultsRow> parse_row(std::string_view line) {
    ResultsRow row;
    bool whole = true;
    for_each_column(row, [&]<typename Column>(Column& column, int /*width*/) {
        const std::string_view number = line.substr(0, line.find(','));
        whole = whole && number.size() < line.size() && is_number(number);
        if constexpr (std::is_floating_point_v<Column>) {
            column = to_real(number);
        } else {
            column = static_cast<Column>(to_int(number));
        }
        line = slice(line, number.size() + 1);
    });
    if (!whole || row.scheme_no < 0 || row.scheme_no >= SCHEME_COUNT) return std::nullopt;
    return row;
}

}  // namespace

std::string quotes_text(const ResultsTable& results) {
    std::string text;
    text.reserve(results.size() * USUAL_LINE_LENGTH);
    for (const ResultsRow& row : results) {
        for_each_column(row, [&](double value, std::size_t width) {
            const std::size_t start = text.size();
            append_money(text, value);
            if (text.size() < start + width) text.insert(start, start + width - text.size(), ' ');
            text += ',';
        });
        text += '\n';
    }
    return text;
}

std::optional<ResultsTable> parse_quotes(std::string_view text) {
    const std::vector<std::string> lines = split(text, '\n');
    if (lines.size() < SCHEME_COUNT) return std::nullopt;

    ResultsTable results;
    for (int scheme = 0; scheme < SCHEME_COUNT; ++scheme) {
        const auto row = parse_row(lines[scheme]);
        if (!row) return std::nullopt;
        results[scheme] = *row;
    }
    return results;
}

void save_quotes_file(const std::string& name, const ResultsTable& results) {
    platform::replace_file(name, quotes_text(results));
}

ResultsTable load_quotes_file(const std::string& name) {
    const auto text = platform::read_file(name);
    if (!text) throw Failure("Cannot read quotes file", name);
    const auto results = parse_quotes(*text);
    if (!results) throw Failure("Damaged quotes file", name);
    return *results;
}
