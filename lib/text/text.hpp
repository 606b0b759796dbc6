// Texts as the suite keeps them: bytes of code page 437, padded with blanks to a field's width.
//
// Nothing here fails on a text that is too short: what lies beyond its end reads as blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char POUND_SIGN = '\x9c';

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_capital(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr char upper_case(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char lower_case(char c) {
    return is_capital(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool is_one_of(char c, std::string_view characters) {
    for (const char other : characters) {
        if (c == other) return true;
    }
    return false;
}

constexpr char char_at(std::string_view text, std::size_t position) {
    return position < text.size() ? text[position] : ' ';
}

// As much of the stretch as the text holds.
constexpr std::string_view slice(std::string_view text, std::size_t offset,
                                 std::size_t width = std::string_view::npos) {
    return offset < text.size() ? text.substr(offset, width) : std::string_view{};
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string upper_case(std::string_view text);

// Every letter but the first of each word goes into lower case: "O'brien-jones", "De La Mare".
std::string title_case(std::string_view text);

// Filled with blanks, or cut, to the width.
std::string sys_pad(std::string_view text, std::size_t width);

// Without its trailing blanks.
std::string sys_rtrim(std::string_view text);

// Without blanks at either end.
std::string trimmed(std::string_view text);

// Every piece between separators, the empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
