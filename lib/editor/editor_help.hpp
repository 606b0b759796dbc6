// The letter editor's help, from "KEYHELP.DAT" in the install directory.
//
// A section of that file begins with a line of its letter and a "/", and ends at a line that begins
// with "/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The menus, then the chosen section until Enter. Without the file no section is shown.
void edit_help();

// The file is taken to end at a line that is not text or is longer than 198 characters.
std::vector<std::string> help_section(std::string_view file_text, char letter);
