// While a SignalHold lives, hang-up, interrupt, quit and terminate wait, so that a change made in
// several writes is never left half done.
#pragma once

#include <csignal>

namespace platform {

class SignalHold {
public:
    SignalHold();
    ~SignalHold();
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

private:
    sigset_t held_before_;
};

}  // namespace platform
