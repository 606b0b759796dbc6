// A letter as the editor holds it, and its file.
//
// A letter file is lines of text ended by a form feed. Lines too long for the letter's width are
// loaded as justified paragraphs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t LETTER_MAX_LINES = 100;
inline constexpr std::size_t LETTER_MAX_WIDTH = 73;

struct Letter {
    std::size_t width = LETTER_MAX_WIDTH;
    // Up to the last line that holds text, each without its trailing blanks.
    std::vector<std::string> lines;
};

// The letter of these lines, less the blanks that trail them.
Letter make_letter(std::vector<std::string> lines, std::size_t width);

// A missing file is an empty letter. One that is too long for the editor throws Failure.
Letter edit_load(const std::string& path, int width);

// Replaces the file in one step, or throws Failure.
void edit_save(const Letter& letter, const std::string& path);

// The lines of a letter file, not wrapped: TABs become blanks, and trailing blanks go.
std::vector<std::string> letter_file_lines(std::string_view text);

// Widens the gaps, from the right, until the line fills the width. A line with fewer than two
// blanks stays as it is.
std::string edit_justify(std::string_view line, std::size_t width);

// Where a full line breaks: after its last blank, or at the width if it has none.
std::size_t start_of_wrapped_word(std::string_view line, std::size_t width);
