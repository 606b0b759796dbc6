/*
 * Turns a letter file into lines no wider than the letter and writes such lines back. Loading cuts
 * the raw text into lines, flows those that are too long into justified paragraphs, and then trims
 * the result in make_letter. The editor uses the same justifying and word-breaking functions, so
 * typed and loaded paragraphs break alike.
 */
#include "lib/editor/letter.hpp"

#include <algorithm>

#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace {

constexpr std::size_t TAB_BLANKS = 8;

// Adds the text to the last line, and starts a new one each time that is full. True if it did so.
bool flow_into(std::vector<std::string>& lines, std::string_view text, std::size_t width) {
    const std::size_t lines_before = lines.size();
    for (const char character : text) {
        if (lines.back().size() == width) {
            // Runs only when one more character arrives, so a line that is exactly full stays
            // whole. At width 10, "a bc de fghij" fills up as "a bc de fg"; the "h" then leaves "a
            // bc   de" behind and goes on after "fg". The copy is needed because lines.back() is
            // overwritten before the rest is taken from it.
            const std::string full = lines.back();
            const std::size_t word = start_of_wrapped_word(full, width);
            lines.back() = edit_justify(sys_rtrim(slice(full, 0, word)), width);
            lines.emplace_back(slice(full, word));
        }
        lines.back() += character;
    }
    return lines.size() > lines_before;
}

// The line after one that ran over carries its paragraph on, unless it is empty.
std::vector<std::string> wrapped(const std::vector<std::string>& file_lines, std::size_t width) {
    std::vector<std::string> lines;
    bool ran_over = false;
    for (const std::string& text : file_lines) {
        const bool continued = ran_over && !text.empty();
        if (!continued) lines.emplace_back();
        // A continued line that fits without starting another ends the paragraph, and the next
        // file line stands alone.
        ran_over = flow_into(lines, continued ? " " + text : text, width);
    }
    return lines;
}

}  // namespace

Letter make_letter(std::vector<std::string> lines, std::size_t width) {
    for (std::string& line : lines) line = sys_rtrim(line);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return {width, std::move(lines)};
}

Letter edit_load(const std::string& path, int width) {
    const std::size_t columns =
        width > 1 ? std::min<std::size_t>(width, LETTER_MAX_WIDTH) : LETTER_MAX_WIDTH;
    const std::string text = platform::read_text_file(path).value_or("");
    Letter letter = make_letter(wrapped(letter_file_lines(text), columns), columns);
    // Counted after wrapping and without the empty lines at the end, since these are the lines the
    // editor has to hold.
    if (letter.lines.size() > LETTER_MAX_LINES) throw Failure("Too long for the editor:", path);
    return letter;
}

void edit_save(const Letter& letter, const std::string& path) {
    std::string text;
    for (const std::string& line : letter.lines) text += line + '\n';
    platform::replace_text_file(path, text + "\f\n");
}

std::vector<std::string> letter_file_lines(std::string_view text) {
    std::string plain;
    // With neither end mark present both searches give npos, and the whole text is taken.
    for (const char character : text.substr(0, std::min(text.find('\f'), text.find("\n\r")))) {
        if (character == '\t') {
            plain.append(TAB_BLANKS, ' ');
        } else if (character != '\r') {
            plain += character;
        }
    }
    std::vector<std::string> lines = split(plain, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) line = sys_rtrim(line);
    return lines;
}

std::string edit_justify(std::string_view line, std::size_t width) {
    std::string text(line);
    // Also keeps the loop below from running for ever on a line without a blank, which no pass
    // could lengthen.
    if (std::ranges::count(text, ' ') < 2) return text;
    while (text.size() < width) {
        for (std::size_t at = text.size(); at-- > 0 && text.size() < width;) {
            if (text[at] == ' ') text.insert(at, 1, ' ');
        }
    }
    return text;
}

std::size_t start_of_wrapped_word(std::string_view line, std::size_t width) {
    const std::size_t blank = line.rfind(' ');
    return blank == std::string_view::npos ? width : blank + 1;
}
