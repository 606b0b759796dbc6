// Starting other programs, never through a shell.
//
// "QENT.EXE", "qent.exe" and "QENT" all find QENT or QENT.EXE in the install directory. A started
// program inherits no open file, but for a program of the suite that replaces this one, which
// inherits the station's lock; and it gets the keys that were typed ahead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// First of all in a program of the suite: a write beyond the file-size limit fails like any other
// write, so that the program can say so and clear away what it was writing, in place of being
// ended with its terminal and files as they stood. The programs of the suite inherit this from one
// another; any other program is started with the limit's usual effect.
void begin_suite_program();

// Replaces this program, so no destructor runs. It returns only if the start fails. A program of
// the suite inherits the station's lock, and any other program does not.
void replace_program(const std::string& name, const std::vector<std::string>& arguments);

// How a station keeps other stations out of its install directory while it lives: not at all, as
// one of several that share it, or as the only one.
enum class StationLock { NONE, SHARED, EXCLUSIVE };

// Holds the lock file for this station as `kind` says: this program and each program of the suite
// that replaces it hold it in turn, and the hold goes with the last of them, however that ends. A
// hold already taken changes its kind. False, with the hold as it was, when another station's hold
// keeps this one out; a Failure when the file cannot be opened or locked at all.
[[nodiscard]] bool hold_station_lock(const std::string& lock_file, StationLock kind);

// Lends the terminal to a program, which may also lie on the PATH, until it ends. Gives its exit
// status, or nothing if it could not be started.
std::optional<int> run_and_wait(const std::string& name,
                                const std::vector<std::string>& arguments = {});

// A program's name, then its arguments. The program may also lie on the PATH.
using Command = std::vector<std::string>;

bool can_run(const Command& command);

// Feeds it the input, discards its output and waits for it. True if it ran and reported success.
bool run_quietly(const Command& command, std::string_view input = {});

// A value that this program and every program started after it can read, as a printer chosen in
// one program stays chosen in the next. Empty when nothing was handed down.
void hand_down(const std::string& name, const std::string& value);
std::string handed_down(const std::string& name);

// In bytes.
std::uint64_t free_memory();

}  // namespace platform
