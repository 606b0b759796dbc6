// The office's letters, which are the ".LET" files of the letters directory: choosing and editing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The name without blanks, ending in ".LET".
std::string letter_file_name(std::string_view name);

std::string letter_path(std::string_view name);

// The letter that the operator picks from a list; nothing after Esc, or when there are none.
std::optional<std::string> select_letter();

// Edits until Esc, and saves. Throws Failure.
void edit_letter_file(const std::string& name, int line_width);
