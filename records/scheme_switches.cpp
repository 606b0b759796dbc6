#include "records/scheme_switches.hpp"

#include "lib/text/numbers.hpp"
#include "platform/files.hpp"
#include "records/scheme_results.hpp"

namespace {

// A NUL or a Ctrl-Z ends the text.
constexpr std::string_view TEXT_ENDS{"\0\x1a", 2};

// A line ends with CR LF, or with either alone.
std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text = slice(text, text.starts_with("\r\n") ? 2 : 1);
    return line;
}

}  // namespace

std::string scheme_switches_text(const SchemeSwitchFile& file) {
    return file.scheme_switches + "\r\n" + money_text(file.legal_expenses_charge) + "\r\n" +
           file.default_postcode + "\r\n";
}

SchemeSwitchFile parse_scheme_switches(std::string_view text) {
    text = text.substr(0, text.find_first_of(TEXT_ENDS));
    SchemeSwitchFile file;
    file.scheme_switches = take_line(text).substr(0, SCHEME_COUNT);
    file.legal_expenses_charge = static_cast<float>(to_real(take_line(text)));
    file.default_postcode = sys_rtrim(take_line(text));
    return file;
}

SchemeSwitchFile read_scheme_switches() {
    return parse_scheme_switches(platform::read_file(SCHEME_SWITCH_FILE).value_or(""));
}

void write_scheme_switches(const SchemeSwitchFile& file) {
    platform::replace_file(SCHEME_SWITCH_FILE, scheme_switches_text(file));
}
