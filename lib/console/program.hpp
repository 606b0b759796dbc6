// How a program of the suite begins, and how it hands over to the next.
//
//     int main(int argc, char** argv) { return run_program(argc, argv, "QENT.EXE", run_entry); }
#pragma once

#include <functional>
#include <string>
#include <vector>

// What follows the program's name on the command line.
using Arguments = std::vector<std::string>;

inline constexpr char MENU_PROGRAM[] = "OBUREX.EXE";

// Loads the configuration, takes the station's place in the office, opens a window over the whole
// screen and runs the body. Where another station at work in the office keeps this one out, that is
// one line on the standard error and the program ends. A Failure that comes out of the body is
// shown in the error box, and the next key leads back to the menu; a FatalFailure is shown on a
// cleared screen, and the next key ends the program with a failing status. Without a terminal or a
// configuration either is one line on the standard error. A write beyond the file-size limit is
// such a failure. Gives the exit status.
int run_program(int argc, char** argv, const std::string& current_program,
                const std::function<void(const Arguments&)>& body);

// Replaces this program, closing its files; no destructor runs. Returns only if the start fails.
void sys_start_program(const std::string& name, const Arguments& arguments = {""});

// The same where there is no carrying on: a start that fails is a Failure.
[[noreturn]] void sys_hand_over(const std::string& name, const Arguments& arguments = {""});
