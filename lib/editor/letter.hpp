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

struct Letter {
    std::size_t width = 73;
    // Up to the last line that holds text, each without its trailing blanks.
    std::vector<std::string> lines;
};

// A missing file is an empty letter. One that is too long for the editor throws Failure.
Letter edit_load(const std::string& path, int width);

// Replaces the file in one step, or throws Failure.
void edit_save(const Letter& letter, const std::string& path);

// The lines of a letter file as they stand, but for TABs.
std::vector<std::string> letter_file_lines(std::string_view text);

// Widens the gaps, from the right, until the line fills the width. A line with fewer than two
// blanks stays as it is.
std::string edit_justify(std::string_view line, std::size_t width);
