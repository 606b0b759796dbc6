// Inside the platform layer: holding the terminal in raw mode on its alternate screen, through
// signals and from one program of the suite to the next.
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

namespace platform {

bool terminal_is_taken();
bool is_linux_console();
void send_to_terminal(std::string_view bytes);

// True once after each resize or resume, when the terminal no longer shows what it was sent.
bool terminal_was_disturbed();

// Bytes that have been read and not yet made into a key.
std::string& unread_input();

// While it lives, a program of the suite that replaces this one carries on with the terminal as it
// is. Signals wait meanwhile, as nobody could put the terminal back.
class TerminalBequest {
public:
    TerminalBequest();
    ~TerminalBequest();
    TerminalBequest(const TerminalBequest&) = delete;
    TerminalBequest& operator=(const TerminalBequest&) = delete;

private:
    sigset_t previous_mask_;
};

}  // namespace platform
