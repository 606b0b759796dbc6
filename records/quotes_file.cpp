#include "records/quotes_file.hpp"

#include <array>
#include <limits>
#include <type_traits>

#include "lib/text/numbers.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/written_amount.hpp"

namespace {

constexpr std::size_t USUAL_LINE_LENGTH = 64;

// What the engine can put in a column. A figure outside it is a damaged file.
struct Range {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();

    constexpr bool holds(double figure) const { return figure >= lowest && figure <= highest; }
};

// A price has no upper limit: some insurers' points plans multiply the premium for each point.
constexpr Range PRICE{.lowest = 0};
// A discount, shown with the sign that the insurer gives it.
constexpr Range NCD_PERCENT{-100, 100};
// The sum of a few of the insurers' excesses, none of which is above 500 pounds.
constexpr Range EXCESS{0, 9999};
constexpr Range SCHEME{0, SCHEME_COUNT - 1};
constexpr Range ANY{};

struct Column {
    std::size_t width;  // the least, to which the writer pads with blanks
    Range range;
};

// The columns of a line, for the writer and the reader alike.
void for_each_column(auto& row, auto visit) {
    double unused = 0;
    visit(row.premium, Column{8, PRICE});
    visit(row.protected_premium, Column{8, PRICE});
    visit(row.ncd_percent, Column{5, NCD_PERCENT});
    visit(unused, Column{0, ANY});
    visit(row.scheme_no, Column{0, SCHEME});
    visit(row.excess, Column{0, EXCESS});
    visit(row.restriction_code, Column{0, ANY});
    visit(row.protected_excess, Column{0, EXCESS});
    visit(row.endorsement_code, Column{0, ANY});
    visit(row.status, Column{0, ANY});
}

std::optional<ResultsRow> parse_row(std::string_view line) {
    ResultsRow row;
    bool sound = true;
    for_each_column(row, [&]<typename Field>(Field& field, const Column& column) {
        const std::string_view number = line.substr(0, line.find(','));
        const double figure = to_real(number);
        sound = sound && number.size() < line.size() &&
                is_written_amount(slice(number, number.find_first_not_of(' '))) &&
                column.range.holds(figure);
        if constexpr (std::is_floating_point_v<Field>) {
            field = figure;
        } else {
            field = static_cast<Field>(to_int(number));
        }
        line = slice(line, number.size() + 1);
    });
    if (!sound) return std::nullopt;
    return row;
}

}  // namespace

std::string quotes_text(const ResultsTable& results) {
    std::string text;
    text.reserve(results.size() * USUAL_LINE_LENGTH);
    for (const ResultsRow& row : results) {
        for_each_column(row, [&](double value, const Column& column) {
            const std::size_t start = text.size();
            append_money(text, value);
            if (text.size() < start + column.width) {
                text.insert(start, start + column.width - text.size(), ' ');
            }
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
