// The screen that the engine shows while it calculates, and on which the results program then
// lists the quotations. Each part is drawn in the current attribute.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.hpp"
#include "records/program_args.hpp"
#include "records/proposal_file.hpp"

// The row of menu bars, prompts and progress messages.
inline constexpr int PROMPT_ROW = 23;

// The cover and the voluntary excess that the quotations are for, which the results program
// writes over while the engine rates them again with others.
inline constexpr Position SUMMARY_COVER_FIELD{49, 3};
inline constexpr Position SUMMARY_EXCESS_FIELD{49, 4};

// "FORD - 1300cc"
std::string make_and_size(const ProposalFile& proposal);

// The maker's own offices go by the maker's name, not the product's.
bool is_makers_installation(std::string_view install_code);

// Row 1: the date, the office's name and the rate version.
void show_title_line(std::string_view rate_version);

// The lines, and the product's banner for this installation.
void show_summary_frame(std::string_view install_code);

void show_summary_labels();

// The car, the cover and the main driver in the top boxes, and the client's name under them.
void show_summary_values(const ProposalFile& proposal, const CoverAndExcess& rated_with);

// On the prompt line, blinking whatever the current attribute, and sent to the terminal at once.
void show_busy_message(int column, std::string_view message);
