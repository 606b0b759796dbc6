/*
 * Changes case, pads, trims, splits and formats texts, returning new strings and leaving the
 * argument as it was.
 */
#include "lib/text/text.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upper_case(c);
    return result;
}

std::string title_case(std::string_view text) {
    std::string words(text);
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Only a blank starts a new word, and a small first letter is not raised.
        if (words[i - 1] != ' ' && is_capital(words[i])) words[i] += 'a' - 'A';
    }
    return words;
}

std::string sys_pad(std::string_view text, std::size_t width) {
    std::string result(text);
    result.resize(width, ' ');
    return result;
}

std::string sys_rtrim(std::string_view text) {
    // For a blank text the search gives npos, and adding 1 wraps it to 0, so the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string trimmed(std::string_view text) {
    return sys_rtrim(slice(text, text.find_first_not_of(' ')));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The test includes the end, so an empty text gives one empty piece and "a/" gives "a" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string format_text(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The first pass only measures. It uses up the argument list, which must therefore be started
    // again for the second.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string result(static_cast<std::size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}
