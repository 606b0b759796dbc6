/*
 * Counts the live holds for the whole process, so that only the first blocks the signals and saves
 * the earlier mask, and only the last puts it back.
 */
#include "platform/signal_hold.hpp"

#include <initializer_list>

namespace platform {
namespace {

int holds_alive = 0;
sigset_t mask_before_holds;

}  // namespace

SignalHold::SignalHold() {
    if (holds_alive++ > 0) return;
    sigset_t held;
    sigemptyset(&held);
    for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held, number);
    sigprocmask(SIG_BLOCK, &held, &mask_before_holds);
}

SignalHold::~SignalHold() {
    if (--holds_alive == 0) sigprocmask(SIG_SETMASK, &mask_before_holds, nullptr);
}

sigset_t SignalHold::mask_outside_holds() {
    sigset_t mask;
    if (holds_alive > 0) return mask_before_holds;
    // With no new set given, sigprocmask changes nothing and just reports the current mask.
    sigprocmask(SIG_SETMASK, nullptr, &mask);
    return mask;
}

}  // namespace platform
