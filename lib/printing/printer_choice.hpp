// The printers that F4 offers from MULTPRN.DAT (sys_choose_printer shows them).
#pragma once

#include <optional>
#include <string_view>

// The kind of printer that F4 gives with the printer of this code, as MULTPRN.DAT lists them now:
// a code past the list's printers is not available, of kind 0 as when F4 chooses it. Nothing when
// the file is missing or names no such code.
std::optional<char> kind_of_printer(std::string_view code);
