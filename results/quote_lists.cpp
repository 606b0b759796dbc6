/*
 * Gives each engine result its display name, sorts the results, and splits them into lines that
 * quote and lines that do not. load_scheme_names must come first, since the later steps treat an
 * empty name as an empty slot and skip it. quoted_schemes and refer_lines then divide the named
 * results by has_premium, so a named scheme appears in one of the two lists and never in both.
 */
#include "results/quote_lists.hpp"

#include <utility>

#include "lib/config/config.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "records/schemes.hpp"
#include "results/code_texts.hpp"
#include "results/figures.hpp"

namespace {

// The order of the tests decides the name: a special rate with the same scheme and restriction
// code wins, then the office's own name for one scheme, then the name for cover other than C, and
// last the scheme's ordinary name.
std::string_view listed_name(const Scheme& scheme, const ResultsRow& row, char cover_letter) {
    for (const SpecialRateName& special : SPECIAL_RATE_NAMES) {
        if (special.scheme_no == row.scheme_no &&
            special.restriction_code == row.restriction_code) {
            return special.name;
        }
    }
    const SuiteConfig& config = suite_config();
    if (row.scheme_no == OFFICE_RENAMED_SCHEME &&
        config.settings.matches_code("select_rename_code", config.install_code)) {
        return OFFICE_SCHEME_NAME;
    }
    if (cover_letter != 'C') {
        for (const CoverName& other : NAMES_BELOW_COMPREHENSIVE) {
            if (other.scheme_no == row.scheme_no) return other.name;
        }
    }
    return scheme.name;
}

bool has_premium(const ResultsRow& row) {
    return row.premium != 0 || row.protected_premium != 0;
}

// Relies on the referring statuses lying together between these two values.
bool is_referred(const ResultsRow& row) {
    return row.status >= STATUS_NOTE_OCCUPATION && row.status <= STATUS_NOTE_UNDERWRITING;
}

constexpr std::size_t QUOTE_LINE_WIDTH = 74;

// A figure stands at the right of its column, and may take the blanks before it up to the column's
// width. The longest name ends where the excess column begins; a referred one runs on under it.
struct FigureColumn {
    // A pointer to member lets one loop in quote_list_line serve all four figures.
    double ResultsRow::*figure;
    // Counted from 0 and exclusive: with an end of 38, a three-digit excess fills positions 35 to
    // 37.
    std::size_t end;
    std::size_t width;
    int least_width;
    int decimals;
};

constexpr FigureColumn FIGURE_COLUMNS[] = {
    {&ResultsRow::excess, 38, 4, 3, 0},
    {&ResultsRow::premium, 51, 11, 7, 2},
    {&ResultsRow::protected_premium, 64, 11, 7, 2},
    {&ResultsRow::protected_excess, 73, 4, 3, 0},
};

constexpr std::size_t REFER_NAME_WIDTH = 30;
constexpr std::size_t REFER_SORT_WIDTH = 20;

// Not a stable sort: the order in which it leaves equals is the one that operators know.
template <typename Item, typename OutOfOrder>
void exchange_sort(std::vector<Item>& items, OutOfOrder out_of_order) {
    for (auto first = items.begin(); first != items.end(); ++first) {
        for (auto later = first + 1; later != items.end(); ++later) {
            if (out_of_order(*first, *later)) std::swap(*first, *later);
        }
    }
}

}  // namespace

std::vector<Quotation> load_scheme_names(const ResultsTable& results, RateSet rate_set,
                                         char cover_letter) {
    std::vector<Quotation> named;
    for (const ResultsRow& row : results) {
        // A row whose scheme is not found still gets an entry, with its name left empty.
        Quotation& quotation = named.emplace_back();
        quotation.row = row;
        if (const Scheme* scheme = find_scheme(row.scheme_no)) {
            quotation.name = listed_name(*scheme, row, cover_letter);
            // The date is only a view, so the scheme's text has to outlive the quotation.
            quotation.rate_date = rate_set == RateSet::CURRENT ? scheme->current_rate_date
                                                               : scheme->previous_rate_date;
        }
    }
    return named;
}

void sort_results(std::vector<Quotation>& results, bool bonus_sort) {
    const auto key = bonus_sort ? &ResultsRow::protected_premium : &ResultsRow::premium;
    exchange_sort(results, [key](const Quotation& first, const Quotation& later) {
        // A zero never moves: as the later item it is refused here, and as the first it is not
        // greater than a positive figure. Premiums 300, 0, 200 become 200, 0, 300.
        return first.row.*key > later.row.*key && later.row.*key != 0;
    });
}

// The quotations are copied, so the list does not follow a later sort of the table until it is
// built again.
std::vector<Quotation> quoted_schemes(const std::vector<Quotation>& results) {
    std::vector<Quotation> quoted;
    for (const Quotation& quotation : results) {
        if (!quotation.name.empty() && has_premium(quotation.row)) quoted.push_back(quotation);
    }
    return quoted;
}

std::string quote_list_line(const Quotation& quotation) {
    const std::string mark = is_referred(quotation.row) ? " -> REFER" : "";
    std::string line = sys_pad(quotation.name + mark, QUOTE_LINE_WIDTH);
    for (const FigureColumn& column : FIGURE_COLUMNS) {
        const double figure = quotation.row.*column.figure;
        // A zero figure leaves its column as it is, blank or with the end of a long referred name
        // in it.
        if (figure == 0) continue;
        const std::string text = in_column(
            format_text("%*.*f", column.least_width, column.decimals, figure), column.width);
        // The replacement is as long as the text it covers, so the line keeps its length and the
        // other columns stay put. A premium of 245.5 becomes seven characters, with one leading
        // blank, that end at position 50.
        line.replace(column.end - text.size(), text.size(), text);
    }
    return line;
}

std::vector<std::string> refer_lines(const std::vector<Quotation>& results) {
    std::vector<std::string> lines;
    for (const Quotation& quotation : results) {
        if (quotation.name.empty() || has_premium(quotation.row)) continue;
        lines.push_back(sys_pad(quotation.name, REFER_NAME_WIDTH) +
                        std::string(reason_text(quotation.row.status)));
    }
    // Only the first 20 characters are compared, so names that differ later count as equal, and
    // their order depends on the table's last sort.
    exchange_sort(lines, [](const std::string& first, const std::string& later) {
        return slice(first, 0, REFER_SORT_WIDTH) > slice(later, 0, REFER_SORT_WIDTH);
    });
    for (std::string& line : lines) line = sys_rtrim(line);
    return lines;
}

std::string ncd_text(const ResultsRow& row) {
    const std::string figure = money_text(row.ncd_percent);
    const std::size_t point = figure.find('.');
    // A 0 after the point drops the decimals: 60.00 gives 60%, while 62.50 keeps them.
    if (char_at(figure, point + 1) == '0') return figure.substr(0, point) + "%";
    return format_text("%-5s%%", figure.c_str());
}

std::string excess_text(double excess) {
    // Rounded before the test for nothing, so 0.4 also reads Nil.
    const std::string pounds = format_text("%.0f", excess);
    return to_int(pounds) == 0 ? "Nil" : pounds;
}
