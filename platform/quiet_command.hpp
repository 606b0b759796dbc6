// Outside commands that are run out of the operator's sight, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program's name, then its arguments. The program lies in the install directory or on the PATH.
using Command = std::vector<std::string>;

bool can_run(const Command& command);

// Feeds it the input, discards its output and waits for it. True if it ran and reported success.
bool run_quietly(const Command& command, std::string_view input = {});

}  // namespace platform
