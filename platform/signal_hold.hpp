// While a SignalHold lives, hang-up, interrupt, quit and terminate wait, so that a change made in
// several writes is never left half done.
//
// Holds may overlap in any order, as two databases' locks do: the signals wait until the last of
// them ends.
#pragma once

#include <csignal>

namespace platform {

class SignalHold {
public:
    SignalHold();
    ~SignalHold();
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

    // The signal mask as it is while no hold lives, for a program that is started meanwhile.
    static sigset_t mask_outside_holds();
};

}  // namespace platform
