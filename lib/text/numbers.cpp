#include "lib/text/numbers.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Below this an amount has bits after its binary point, which is what to_pence relies on.
constexpr double LARGEST_AMOUNT = 1e15;

// Rounded from the amount's exact binary value, ties to even, as printf does. Multiplying the
// double by 100 would round twice and be a penny out now and then.
std::uint64_t to_pence(double amount) {
    constexpr int FRACTION_BITS = 52;
    constexpr int EXPONENT_BIAS = 1023;
    constexpr std::uint64_t HIDDEN_BIT = std::uint64_t{1} << FRACTION_BITS;
    if (amount < 0.004) return 0;

    const auto bits = std::bit_cast<std::uint64_t>(amount);
    const int binary_places =
        EXPONENT_BIAS + FRACTION_BITS - static_cast<int>(bits >> FRACTION_BITS);
    const std::uint64_t scaled = (bits % HIDDEN_BIT + HIDDEN_BIT) * 100;
    const std::uint64_t pence = scaled >> binary_places;
    const std::uint64_t rest = scaled - (pence << binary_places);
    const std::uint64_t half = std::uint64_t{1} << (binary_places - 1);
    return pence + (rest > half || (rest == half && pence % 2 == 1));
}

}  // namespace

double sys_round(double value, int places) {
    double scale = 1;
    for (int place = 0; place < places; ++place) scale *= 10;
    const double scaled = value * scale;
    return (scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5)) / scale;
}

std::string money_text(double value, int width) {
    std::string text;
    append_money(text, value);
    if (std::ssize(text) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

void append_money(std::string& text, double value) {
    if (!(std::abs(value) < LARGEST_AMOUNT)) {
        text += format_text("%.2f", value);
        return;
    }
    const std::uint64_t pence = to_pence(std::abs(value));
    std::array<char, 24> digits;
    char* end = digits.data();
    if (value < 0 && pence > 0) *end++ = '-';
    end = std::to_chars(end, end + 16, pence / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + pence / 10 % 10);
    *end++ = static_cast<char>('0' + pence % 10);
    text.append(digits.data(), end - digits.data());
}
