// Starting other programs, never through a shell.
//
// "QENT.EXE", "qent.exe" and "QENT" all find QENT or QENT.EXE in the install directory. A started
// program inherits no open file, and gets the keys that were typed ahead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Replaces this program, so no destructor runs. It returns only if the start fails.
void replace_program(const std::string& name, const std::vector<std::string>& arguments);

// Lends the terminal to a program, which may also lie on the PATH, until it ends. Gives its exit
// status, or nothing if it could not be started.
std::optional<int> run_and_wait(const std::string& name,
                                const std::vector<std::string>& arguments = {});

// In bytes.
std::uint64_t free_memory();

}  // namespace platform
