// Printouts as text that a test can compare.
//
//     print_to_files(office);
//     ... print, in this process or in a program ...
//     EXPECT_THAT(printed_lines(office), Contains("     Premium 250.00"));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch_office.hpp"

// Sends every job to a print file: writes a PRINTER.PDF whose three definitions are "F65NN0573"
// (65 lines, no form feeds, margin 5, width 73) and makes that this process's kind of printer too.
void print_to_files(const ScratchOffice& office);

// The text of each print file, oldest first.
std::vector<std::string> printouts(const ScratchOffice& office);

// All of them together.
std::string printed_text(const ScratchOffice& office);
std::vector<std::string> printed_lines(const ScratchOffice& office);

// What was sent to a matrix printer, less its control codes and carriage returns. Form feeds stay.
std::string without_printer_codes(std::string_view bytes);
