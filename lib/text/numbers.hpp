// Numbers held as text. Reading skips leading blanks and stops at the first character that does
// not belong to the number; a text without a number reads as 0.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "lib/text/text.hpp"

constexpr int to_int(std::string_view text) {
    constexpr long long LARGEST = 999'999'999;
    text = slice(text, text.find_first_not_of(' '));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    long long value = 0;
    for (const char c : text) {
        if (!is_digit(c)) break;
        value = std::min(value * 10 + (c - '0'), LARGEST);
    }
    return static_cast<int>(negative ? -value : value);
}

// Digits with at most one decimal point. Up to 15 digits the one division rounds exactly as the
// compiler rounds the same figure in source.
constexpr double to_real(std::string_view text) {
    text = slice(text, text.find_first_not_of(' '));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    double digits = 0;
    double scale = 1;
    bool after_point = false;
    for (const char c : text.substr(0, 40)) {
        if (c == '.' && !after_point) {
            after_point = true;
            continue;
        }
        if (!is_digit(c)) break;
        digits = digits * 10 + (c - '0');
        if (after_point) scale *= 10;
    }
    return (negative ? -digits : digits) / scale;
}

// Rounds halves away from zero.
double sys_round(double value, int places);

// Two decimals, right-aligned in at least `width` characters, and never "-0.00".
std::string money_text(double value, int width = 0);

// Adds the same text, at its natural width, and far faster than printf would.
void append_money(std::string& text, double value);
