// The sample office's text sources: lines with "#" comments, and fields in columns or between "|".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The lines that hold something, without comments or trailing blanks.
std::vector<std::string> source_lines(std::string_view text);

// The fields between "|", each without blanks at either end.
std::vector<std::string> bar_fields(std::string_view line);

// The words of a line that are separated by blanks, and after the last of them the rest of the
// line as it stands: leading_words("A01  -  BANK CLERK", 2) is {"A01", "-", "BANK CLERK"}.
std::vector<std::string> leading_words(std::string_view line, std::size_t count);

// "name = value", or nothing when the line is not so.
struct Setting {
    std::string name;
    std::string value;
};
std::vector<Setting> settings_in(std::string_view text);

// The folder of the sources, read whole. Throws Failure when a file is missing.
class SampleSources {
public:
    explicit SampleSources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string read(const std::string& name) const;

private:
    std::filesystem::path folder_;
};
