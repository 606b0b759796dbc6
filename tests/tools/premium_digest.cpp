// Prints what every scheme makes of a run of random proposals, a line for each results row and
// each breakdown step, so that two builds of the raters can be compared line by line.
//
//     premium-digest-a [PROPOSALS [FIRST-SEED [YYYY-MM-DD]]]
//
// A line starts with the proposal's seed and the scheme number. Figures are printed in full, so
// that a change in the last place of a premium shows too.
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scheme_loop.hpp"
#include "tests/support/random_risk.hpp"

namespace {

constexpr unsigned DEFAULT_PROPOSALS = 3000;

// The shortest text that reads back as the same double.
class Line {
public:
    Line(unsigned seed, int scheme_no, std::string_view kind)
        : text_(std::to_string(seed) + ' ' + std::to_string(scheme_no) + ' ' + std::string(kind)) {}

    Line& number(double value) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_ += ' ';
        text_.append(digits, end);
        return *this;
    }

    void print() {
        text_ += '\n';
        std::fwrite(text_.data(), 1, text_.size(), stdout);
    }

private:
    std::string text_;
};

void print_scheme(const RatingContext& rating, unsigned seed, int scheme_no) {
    const ResultsRow& row = rating.results[scheme_no];
    Line(seed, scheme_no, "row")
        .number(row.status)
        .number(row.premium)
        .number(row.protected_premium)
        .number(row.ncd_percent)
        .number(row.excess)
        .number(row.protected_excess)
        .number(row.restriction_code)
        .number(row.endorsement_code)
        .print();
    for (const BreakdownStep& step : rating.breakdowns[scheme_no]) {
        Line(seed, scheme_no, "step")
            .number(step.code)
            .number(step.value)
            .number(step.running)
            .print();
    }
}

std::optional<unsigned> whole_number(const char* text) {
    unsigned value = 0;
    const std::string_view digits(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Date> given_date(const char* text) {
    Date date{};
    if (std::sscanf(text, "%4d-%2d-%2d", &date.year, &date.month, &date.day) != 3) return {};
    if (!is_valid(date)) return std::nullopt;
    return date;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<unsigned> proposals = DEFAULT_PROPOSALS;
    std::optional<unsigned> first_seed = 0;
    std::optional<Date> today = current_date();
    if (argc > 1) proposals = whole_number(argv[1]);
    if (argc > 2) first_seed = whole_number(argv[2]);
    if (argc > 3) today = given_date(argv[3]);
    if (argc > 4 || !proposals || !first_seed || !today) {
        std::fprintf(stderr, "usage: %s [PROPOSALS [FIRST-SEED [YYYY-MM-DD]]]\n", argv[0]);
        return 2;
    }

    for (unsigned seed = *first_seed; seed - *first_seed < *proposals; ++seed) {
        const auto rating = random_rating_context(seed, *today);
        rate_all_schemes(*rating, RatingScope::ALL_SCHEMES);
        for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
            if (has_rater(scheme_no)) print_scheme(*rating, seed, scheme_no);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
