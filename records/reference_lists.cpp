#include "records/reference_lists.hpp"

#include "lib/text/numbers.hpp"
#include "platform/files.hpp"

namespace {

constexpr std::size_t CODE_WIDTH = 3;  // of an occupation or a disability
constexpr std::size_t INSURER_CODE_WIDTH = 4;
constexpr std::size_t POINTS_WIDTH = 2;
constexpr std::size_t OFFENCE_CODE_WIDTH = 4;
constexpr std::size_t YEAR_WIDTH = 2;

int disability_number(std::string_view text) {
    return to_int(slice(text, 0, CODE_WIDTH));
}

}  // namespace

std::vector<std::string> read_reference_list(const std::string& file) {
    const std::string text = platform::read_text_file(file).value_or("");
    std::vector<std::string> lines = split(text.substr(0, text.find('\0')), '\n');
    std::erase_if(lines, is_blank);
    return lines;
}

void write_reference_list(const std::string& file, std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    platform::replace_text_file(file, text);
}

std::string occupation_in_line(std::string_view line) {
    return sys_pad(line, CODE_WIDTH) + "000";
}

std::string disability_in_line(std::string_view line) {
    return sys_pad(format_text("%02d-", disability_number(line)), CODE_WIDTH);
}

std::string insurer_in_line(std::string_view line) {
    return sys_pad(line, INSURER_CODE_WIDTH);
}

std::string conviction_code_in_line(std::string_view line) {
    return sys_pad(slice(line, POINTS_WIDTH), OFFENCE_CODE_WIDTH);
}

std::string conviction_points_in_line(std::string_view line) {
    return sys_pad(trimmed(slice(line, 0, POINTS_WIDTH)), POINTS_WIDTH);
}

std::string car_year_in_line(std::string_view line) {
    const std::string text = sys_rtrim(line);
    const std::size_t year_offset = std::max(text.size(), YEAR_WIDTH) - YEAR_WIDTH;
    return sys_pad(slice(text, year_offset), YEAR_WIDTH) + char_at(line, 0);
}

std::optional<std::string> occupation_description(std::string_view occupation) {
    for (const std::string& line : read_reference_list(OCCUPATION_LIST)) {
        if (occupation_in_line(line) == occupation_in_line(occupation)) {
            return trimmed(slice(line, CODE_WIDTH + 1));
        }
    }
    return std::nullopt;
}

std::optional<std::string> disability_description(std::string_view disability) {
    for (const std::string& line : read_reference_list(DISABILITY_LIST)) {
        if (disability_number(line) == disability_number(disability)) {
            return trimmed(slice(line, CODE_WIDTH));
        }
    }
    return std::nullopt;
}
