// The control codes of the two built-in printers, and the notation that codes are written in.
#pragma once

#include <string>
#include <string_view>

#include "lib/config/settings.hpp"

// Stands for a NUL in a code, and goes to the printer as 0.
inline constexpr char PRINTER_CODE_NUL = '\xff';

// Each code is the bytes to send.
struct PrinterCodeTable {
    std::string name;
    std::string port;  // two bytes: 0 parallel or 1 serial, then 0 the first port or 1 the second
    std::string pitch_10;
    std::string pitch_12;
    std::string pitch_17;
    std::string letter_quality_on;
    std::string letter_quality_off;
    std::string pound_sign;
    std::string underline_on;
    std::string underline_off;
    std::string box_characters;
};

// The bytes of a list of decimal numbers and ranges, "27,45,1, " or "176-223, ". The list ends at
// a blank or TAB that follows a comma.
std::string cfg_parse_codes(std::string_view text);

PrinterCodeTable matrix_printer_codes(const Settings& settings, std::string_view install_code);
PrinterCodeTable laser_printer_codes(const Settings& settings, std::string_view install_code);
