#include "lib/printing/printer_def.hpp"

#include "lib/text/text.hpp"
#include "platform/files.hpp"

namespace {

constexpr std::string_view PRINTER_DEF_FILE = "PRINTER.PDF";

PrinterDefs parse_definitions(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    lines.resize(PRINTER_USES);
    PrinterDefs definitions;
    for (std::size_t use = 0; use < PRINTER_USES; ++use) {
        for (const PrinterDefField& field : PRINTER_DEF_FIELDS) {
            definitions[use].*field.text = sys_pad(slice(lines[use], field.offset), field.width);
        }
    }
    return definitions;
}

}  // namespace

PrinterDefs default_printer_defs() {
    return parse_definitions("M66NY0573\nM65NN0573\nM33NN0573");
}

std::optional<PrinterDefs> read_printer_defs() {
    const std::optional<std::string> text = platform::read_text_file(PRINTER_DEF_FILE);
    if (!text) return std::nullopt;
    return parse_definitions(*text);
}

void write_printer_defs(const PrinterDefs& definitions) {
    std::string text;
    for (const PrinterDef& definition : definitions) {
        for (const PrinterDefField& field : PRINTER_DEF_FIELDS) {
            text += sys_pad(definition.*field.text, field.width);
        }
        text += '\n';
    }
    platform::replace_text_file(PRINTER_DEF_FILE, text);
}
