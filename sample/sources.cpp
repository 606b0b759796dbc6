/*
 * Reads the sample's text files and cuts them into lines, fields, words and settings.
 * SampleSources::read gives the bytes unchanged, so it is source_lines that takes off the '\r' of
 * a CRLF ending, along with comments and blank lines. A line without "=" is passed over by
 * settings_in, while leading_words leaves it to the caller to notice a short line.
 */
#include "sample/sources.hpp"

#include <fstream>
#include <sstream>

#include "lib/text/text.hpp"
#include "platform/failure.hpp"

std::vector<std::string> source_lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string line : split(text, '\n')) {
        // A "#" further along the line, even after blanks, is part of the text.
        if (line.starts_with('#')) continue;
        if (line.ends_with('\r')) line.pop_back();
        line = sys_rtrim(line);
        if (!is_blank(line)) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> bar_fields(std::string_view line) {
    std::vector<std::string> fields;
    for (const std::string& field : split(line, '|')) fields.push_back(trimmed(field));
    return fields;
}

std::vector<std::string> leading_words(std::string_view line, std::size_t count) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (words.size() < count) {
        at = line.find_first_not_of(' ', at);
        // A short line gives just the words it has, so count + 1 items tell the caller that all
        // the words were there, even when the rest is empty.
        if (at == std::string_view::npos) return words;
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.emplace_back(line.substr(at, end - at));
        at = end;
    }
    at = line.find_first_not_of(' ', at);
    words.push_back(at == std::string_view::npos ? std::string() : trimmed(line.substr(at)));
    return words;
}

std::vector<Setting> settings_in(std::string_view text) {
    std::vector<Setting> settings;
    for (const std::string& line : source_lines(text)) {
        // The first "=" divides: "a = b=c" has the value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        settings.push_back({trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))});
    }
    return settings;
}

std::string SampleSources::read(const std::string& name) const {
    std::ifstream file(folder_ / name, std::ios::binary);
    if (!file) throw Failure("Cannot read", (folder_ / name).string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
