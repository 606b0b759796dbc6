// PRINTER.PDF: the office's three printer definitions, a line of nine characters each.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The lines of the file, in their order.
enum PrinterUse : std::size_t { DEFAULT_PRINTER, QUOTES_PRINTER, NOTES_PRINTER, PRINTER_USES };

// The fields are kept as the operator typed them, so any of them may be blank.
struct PrinterDef {
    std::string kind = " ";            // M matrix, L laser, F print file, S screen preview
    std::string page_length = "  ";    // lines
    std::string form_feed = " ";       // Y or N
    std::string letter_quality = " ";  // Y or N
    std::string left_margin = "  ";    // columns
    std::string line_width = "  ";     // characters

    bool operator==(const PrinterDef&) const = default;
};

struct PrinterDefField {
    std::string PrinterDef::*text;
    std::size_t offset;
    std::size_t width;
};

inline constexpr std::array<PrinterDefField, 6> PRINTER_DEF_FIELDS{{
    {&PrinterDef::kind, 0, 1},
    {&PrinterDef::page_length, 1, 2},
    {&PrinterDef::form_feed, 3, 1},
    {&PrinterDef::letter_quality, 4, 1},
    {&PrinterDef::left_margin, 5, 2},
    {&PrinterDef::line_width, 7, 2},
}};

using PrinterDefs = std::array<PrinterDef, PRINTER_USES>;

// What the printer configuration starts from while there is no file.
PrinterDefs default_printer_defs();

// Nothing when the file is missing. A line that the file lacks is blank.
std::optional<PrinterDefs> read_printer_defs();

// Replaces the file in one step, or throws Failure.
void write_printer_defs(const PrinterDefs& definitions);
