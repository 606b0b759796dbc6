/*
 * Reads and writes the office's details by position, one line to a field: the name, the address
 * lines, then the telephone number. Both functions must keep to that order.
 */
#include "lib/config/user_details.hpp"

#include "lib/text/text.hpp"
#include "platform/files.hpp"

namespace {

constexpr std::string_view USER_DETAILS_FILE = "UDETS.DAT";

}  // namespace

std::optional<UserDetails> read_user_details() {
    const std::optional<std::string> text = platform::read_text_file(USER_DETAILS_FILE);
    if (!text) return std::nullopt;

    const std::vector<std::string> lines = split(*text, '\n');
    auto line = lines.begin();
    // Moves on by one line at each call, so the calls must follow the order of the file.
    const auto next_line = [&](std::size_t width) {
        return line == lines.end() ? std::string() : sys_rtrim(slice(*line++, 0, width));
    };

    UserDetails details;
    details.name = next_line(UserDetails::NAME_WIDTH);
    for (std::string& part : details.address) part = next_line(UserDetails::ADDRESS_WIDTH);
    details.telephone = next_line(UserDetails::TELEPHONE_WIDTH);
    return details;
}

// The widths are not applied here: a name of 60 characters is written whole and cut to 55 when it
// is next read.
void write_user_details(const UserDetails& details) {
    std::string text = sys_rtrim(details.name) + '\n';
    for (const std::string& part : details.address) text += sys_rtrim(part) + '\n';
    text += sys_rtrim(details.telephone) + '\n';
    platform::replace_text_file(USER_DETAILS_FILE, text);
}
