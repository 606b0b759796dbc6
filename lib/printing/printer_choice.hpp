// The printers that F4 offers from MULTPRN.DAT (sys_choose_printer shows them).
#pragma once

#include <optional>
#include <string_view>

// The kind that F4 sets when it chooses the printer of this code, as MULTPRN.DAT lists it now: 0
// for 00, the code of the menu's items that are not available. Nothing when the file is missing or
// has no printer of that code.
std::optional<char> kind_of_printer(std::string_view code);
