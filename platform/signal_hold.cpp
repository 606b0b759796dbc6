#include "platform/signal_hold.hpp"

#include <initializer_list>

namespace platform {

SignalHold::SignalHold() {
    sigset_t held;
    sigemptyset(&held);
    for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held, number);
    sigprocmask(SIG_BLOCK, &held, &held_before_);
}

SignalHold::~SignalHold() {
    sigprocmask(SIG_SETMASK, &held_before_, nullptr);
}

}  // namespace platform
