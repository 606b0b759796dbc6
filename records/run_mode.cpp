#include "records/run_mode.hpp"

#include "lib/text/numbers.hpp"

namespace {

constexpr std::size_t KIND_POSITION = 5;
constexpr std::size_t RATES_POSITION = 6;  // or the insurer index

}  // namespace

std::string mode_text(const RunMode& mode) {
    std::string text = mode.vary_run ? "Vent-" : "qent-";
    text += static_cast<char>(mode.kind);
    if (mode.insurer_index) return text + std::to_string(*mode.insurer_index);
    return text + static_cast<char>(mode.rate_set);
}

RunMode parse_mode(std::string_view text) {
    const auto kind = static_cast<RunKind>(char_at(text, KIND_POSITION));
    const auto rate_set = static_cast<RateSet>(char_at(text, RATES_POSITION));
    if (text.starts_with('V')) {
        return {.rate_set = rate_set == RateSet::CURRENT ? RateSet::CURRENT : RateSet::PREVIOUS,
                .vary_run = true};
    }

    RunMode mode;
    if (rate_set == RateSet::PREVIOUS) mode.rate_set = rate_set;
    if (kind == RunKind::RENEWAL || kind == RunKind::LISTING) {
        mode.kind = kind;
        const std::string_view index = slice(text, RATES_POSITION);
        if (is_digit(char_at(index, 0))) mode.insurer_index = to_int(index);
    }
    return mode;
}
