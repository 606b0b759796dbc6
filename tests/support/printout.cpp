/*
 * Sends print jobs to files and reads them back as plain text. Each reader builds on the one
 * before: printouts collects the files, printed_text joins them and printed_lines cuts the result
 * into lines.
 */
#include "tests/support/printout.hpp"

#include <set>

#include "lib/config/config.hpp"
#include "lib/text/text.hpp"

void print_to_files(const ScratchOffice& office) {
    office.write("PRINTER.PDF", "F65NN0573\r\nF65NN0573\r\nF65NN0573\r\n");
    suite_config().printer_kind = PRINTER_FILE;
}

std::vector<std::string> printouts(const ScratchOffice& office) {
    // A directory is listed in no fixed order, so the set sorts by name. That is order of age only
    // while later jobs get later names.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(office.path())) {
        if (entry.path().extension() == ".PRN") names.insert(entry.path().filename());
    }
    std::vector<std::string> texts;
    for (const std::string& name : names) texts.push_back(without_printer_codes(office.read(name)));
    return texts;
}

std::string printed_text(const ScratchOffice& office) {
    std::string text;
    for (const std::string& printout : printouts(office)) text += printout;
    return text;
}

std::vector<std::string> printed_lines(const ScratchOffice& office) {
    std::vector<std::string> lines = split(printed_text(office), '\n');
    // A final newline leaves one empty piece after it, which is no line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string without_printer_codes(std::string_view bytes) {
    constexpr char ESCAPE = '\033';
    constexpr std::string_view CODES_WITH_A_VALUE = "x-";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char byte = bytes[at];
        if (byte == ESCAPE) {
            // Together with the loop's own step this skips three bytes for a code with a value and
            // two for the others: ESC, x, 1, A leaves "A".
            at += is_one_of(char_at(bytes, at + 1), CODES_WITH_A_VALUE) ? 2 : 1;
        } else if (static_cast<unsigned char>(byte) >= ' ' || is_one_of(byte, "\n\f\t")) {
            text += byte;
        }
    }
    return text;
}
