// The text lists in the install directory from which the operator picks an answer, one a line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char OCCUPATION_LIST[] = "JOBS.DAT";    // "A01 ACCOUNTANT"
inline constexpr char DISABILITY_LIST[] = "DISAB.DAT";   // "004 DIABETES"
inline constexpr char INSURER_LIST[] = "NAMES.DAT";      // "ANSV ANSVAR"
inline constexpr char CONVICTION_LIST[] = "CONVIC.DAT";  // " 3SP30 SPEEDING": points, code, text
inline constexpr char MAKE_LIST[] = "CARS.DAT";          // a key of "MODELS"
inline constexpr char CAR_YEAR_LIST[] = "CYEARS.DAT";    // "H  AUG 90": letter first, year last

// The lines that are not blank. A missing file is an empty list.
std::vector<std::string> read_reference_list(const std::string& file);

// Throws Failure.
void write_reference_list(const std::string& file, std::span<const std::string> lines);

// The answer that a line of each list stands for, as a proposal holds it.
std::string occupation_in_line(std::string_view line);         // "A01000"
std::string disability_in_line(std::string_view line);         // "04-"
std::string insurer_in_line(std::string_view line);            // "ANSV"
std::string conviction_code_in_line(std::string_view line);    // "SP30"
std::string conviction_points_in_line(std::string_view line);  // "3 "
std::string car_year_in_line(std::string_view line);           // "90H"

// What the list calls such an answer, without blanks at either end.
std::optional<std::string> occupation_description(std::string_view occupation);
std::optional<std::string> disability_description(std::string_view disability);
