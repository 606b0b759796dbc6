/*
 * Turns the decimal notation for printer codes into bytes, and builds the tables of the two
 * built-in printers with it. In each table one entry depends on the installation, so the tables
 * are right only for the settings and installation code passed in. Empty settings match no
 * installation and give the ordinary codes.
 */
#include "lib/config/printer_codes.hpp"

#include <algorithm>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"

std::string cfg_parse_codes(std::string_view text) {
    constexpr int LARGEST_BYTE = 255;
    std::string bytes;
    for (const std::string& item : split(text, ',')) {
        // This is what ends the notation: "27,45,1, " gives three bytes and stops at the blank. A
        // number after a blank is lost too, so "27, 45" gives one byte.
        if (is_one_of(char_at(item, 0), " \t")) break;
        const int first = to_int(item);
        const std::size_t dash = item.find('-');
        // A single number is a range that ends where it begins, and the loop below adds nothing to
        // it. "176-223" gives 48 bytes.
        const int last = dash == std::string::npos ? first : to_int(slice(item, dash + 1));
        bytes += static_cast<char>(first);
        // The cap keeps a range from running on into low byte values: "250-300" stops at 255 and
        // gives six bytes.
        for (int code = first + 1; code <= std::min(last, LARGEST_BYTE); ++code) {
            bytes += static_cast<char>(code);
        }
    }
    return bytes;
}

PrinterCodeTable matrix_printer_codes(const Settings& settings, std::string_view install_code) {
    const bool double_strike =
        settings.matches_code("matrix_letter_quality_installations", install_code);
    // The 255 at the end of the codes for switching off is PRINTER_CODE_NUL.
    return {.name = "EPSON/IBM",
            .port = cfg_parse_codes("0,0, "),
            .pitch_10 = cfg_parse_codes("18,27,80, "),
            .pitch_12 = cfg_parse_codes("18,27,77, "),
            .pitch_17 = cfg_parse_codes("27,80,15, "),
            .letter_quality_on = cfg_parse_codes(double_strike ? "27,71,1, " : "27,120,1, "),
            .letter_quality_off = cfg_parse_codes("27,120,255, "),
            .pound_sign = cfg_parse_codes("156, "),
            .underline_on = cfg_parse_codes("27,45,1, "),
            .underline_off = cfg_parse_codes("27,45,255, "),
            .box_characters = cfg_parse_codes("176-223, ")};
}

PrinterCodeTable laser_printer_codes(const Settings& settings, std::string_view install_code) {
    // The start of the installation code is enough here, whereas the matrix table asks for the
    // whole code.
    const bool other_pound = settings.matches_prefix("laser_pound_installations", install_code);
    return {.name = "HP LASERJET",
            .port = cfg_parse_codes("0,0, "),
            .pitch_10 = cfg_parse_codes("27,40,115,49,48,72, "),
            .pitch_12 = cfg_parse_codes("27,40,115,49,50,72, "),
            .pitch_17 = cfg_parse_codes("27,40,115,49,55,72, "),
            .letter_quality_on = cfg_parse_codes("27,40,115,48,83, "),
            .letter_quality_off = cfg_parse_codes("27,40,115,48,83, "),
            .pound_sign = cfg_parse_codes(other_pound ? "24, " : "187, "),
            .underline_on = cfg_parse_codes("27,38,100,48,68, "),
            .underline_off = cfg_parse_codes("27,38,100,64, "),
            .box_characters = cfg_parse_codes("176-223, ")};
}
