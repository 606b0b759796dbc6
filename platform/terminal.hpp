// The operator's terminal: it shows the screen grid and delivers keys.
//
// However the program ends, the terminal is put back as it was found. Without a terminal nothing
// is shown, and keys are read from whatever the standard input is.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/key.hpp"

namespace platform {

bool has_terminal();
bool terminal_has_colour();

// Takes the terminal, or carries on with it where the previous program of the suite left off.
void take_terminal();
void release_terminal();

// Sends the cells that have changed, and the bell if it has been rung since the last time.
void show_screen();
void ring_bell();

// Shows the screen and sleeps until a key comes; KEY_NONE if none has within `patience`.
// A program that waits for a key when the input has ended is itself ended.
KeyEvent read_key(std::chrono::milliseconds patience);

void discard_typed_ahead();

// Shows the screen and sleeps. Keys typed meanwhile are kept.
void pause(std::chrono::milliseconds time);

// Takes the place of the operator and of the other programs in a test.
class StandIn {
public:
    virtual ~StandIn() = default;
    virtual KeyEvent read_key(std::chrono::milliseconds patience) = 0;
    virtual void ring_bell() = 0;
    virtual void replace_program(const std::string& name,
                                 const std::vector<std::string>& arguments) = 0;
};

inline StandIn* stand_in = nullptr;

}  // namespace platform
