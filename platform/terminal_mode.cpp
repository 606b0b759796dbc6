/*
 * Switches the terminal to raw mode on the alternate screen, and back when the program exits, is
 * suspended or gets a fatal signal that it handles. take_terminal saves the old mode in
 * found_mode, installs the handlers once and calls enter; release_terminal, the handlers and
 * atexit all go through leave. The flag taken says that the program holds the terminal,
 * on_our_screen that the screen is switched at this moment. Across an exec, the saved mode and
 * unread input travel as hex in environment variables, which accept_bequest reads.
 */
#include "platform/terminal_mode.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/terminal.hpp"

namespace platform {
namespace {

// With wrapping off, the bottom-right cell can be written without a scroll.
constexpr std::string_view ENTER_SCREEN = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[2J";
constexpr std::string_view LEAVE_SCREEN =
    "\x1b[?2026l\x1b[0m\x1b[2J\x1b[H\x1b[?7h\x1b[?1049l\x1b[?25h";

constexpr char MODE_VARIABLE[] = "DROVANTINE_TERMINAL";
constexpr char INPUT_VARIABLE[] = "DROVANTINE_TYPED";

// Each signal that would end the program, but for the real-time ones, whose numbers are known only
// as it runs. The file-size limit's is not among them, as the suite ignores it
// (begin_suite_program).
constexpr int FATAL_SIGNALS[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS,
                                 SIGFPE,  SIGILL,  SIGTRAP, SIGSYS,  SIGPIPE, SIGALRM, SIGVTALRM,
                                 SIGPROF, SIGXCPU, SIGUSR1, SIGUSR2, SIGIO,   SIGPWR,  SIGSTKFLT};

// The signal handlers use these.
termios found_mode;
std::string_view usual_cursor;
std::atomic<bool> taken;
std::atomic<bool> on_our_screen;
std::atomic<bool> disturbed;
std::array<struct sigaction, NSIG> previous_actions;

void enter() {
    termios raw = found_mode;
    raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    // ISIG stays as it was found, so Ctrl-C and Ctrl-Z can still arrive as signals.
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Set before the terminal changes, so that a fatal signal between these steps still makes
    // leave undo them. The old value stops ENTER_SCREEN from being sent twice, as when the SIGCONT
    // handler has already run inside the SIGTSTP one.
    const bool was_on_our_screen = on_our_screen.exchange(true);
    tcsetattr(STDOUT_FILENO, TCSANOW, &raw);  // at once, so as to keep what was typed ahead
    if (!was_on_our_screen) send_to_terminal(ENTER_SCREEN);
    disturbed = true;
}

void leave() {
    if (!on_our_screen) return;
    send_to_terminal(LEAVE_SCREEN);
    send_to_terminal(usual_cursor);
    tcsetattr(STDOUT_FILENO, TCSANOW, &found_mode);
    // Cleared last, so a fatal signal that interrupts this method runs the whole restoration
    // again.
    on_our_screen = false;
}

void on_fatal_signal(int signal) {
    leave();
    sigaction(signal, &previous_actions[signal], nullptr);
    // The signal is blocked while its handler runs, so this takes effect on return, under the
    // earlier action just put back.
    raise(signal);
}

void on_job_signal(int signal) {
    const int interrupted_errno = errno;
    if (signal == SIGTSTP) {
        leave();
        // The process stops inside this call and goes on from here once it is continued.
        raise(SIGSTOP);
    }
    if (signal != SIGWINCH && taken) enter();
    disturbed = true;
    errno = interrupted_errno;
}

void handle(int signal, void (*handler)(int)) {
    sigaction(signal, nullptr, &previous_actions[signal]);
    // A signal that was ignored at the start, as under nohup, stays ignored.
    if (previous_actions[signal].sa_handler == SIG_IGN) return;

    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_ONSTACK;
    sigaction(signal, &action, nullptr);
}

// A crash may be for want of stack.
void provide_signal_stack() {
    static std::array<char, 64 * 1024> memory;
    stack_t stack{};
    sigaltstack(nullptr, &stack);
    if (!(stack.ss_flags & SS_DISABLE)) return;
    stack = {.ss_sp = memory.data(), .ss_flags = 0, .ss_size = memory.size()};
    sigaltstack(&stack, nullptr);
}

// The signals above, and the real-time ones.
void for_each_fatal_signal(auto visit) {
    for (const int signal : FATAL_SIGNALS) visit(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal);
}

void guard_every_ending() {
    static bool guarded = false;
    if (std::exchange(guarded, true)) return;

    // leave sends this, so it is set before the handlers are installed.
    usual_cursor = is_linux_console() ? "\x1b[?0c" : "\x1b[0 q";
    provide_signal_stack();
    for_each_fatal_signal([](int signal) { handle(signal, on_fatal_signal); });
    for (const int signal : {SIGTSTP, SIGCONT, SIGWINCH}) handle(signal, on_job_signal);
    std::atexit(leave);
}

// Every signal that would end the program or stop it: the next program has yet to set up the
// handlers that put the terminal back.
sigset_t hand_over_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for_each_fatal_signal([&](int signal) { sigaddset(&signals, signal); });
    sigaddset(&signals, SIGTSTP);
    return signals;
}

void bequeath(const char* variable, std::string_view bytes) {
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    // An environment value cannot hold a zero byte, hence hex: 27 becomes 1b, from 27 / 16 = 1 and
    // 27 % 16 = 11.
    for (const unsigned char byte : bytes) hex += {DIGITS[byte / 16], DIGITS[byte % 16]};
    setenv(variable, hex.c_str(), 1);
}

std::string inherit(const char* variable) {
    const char* value = std::getenv(variable);
    const std::string_view hex = value ? value : "";
    std::string bytes;
    for (std::size_t i = 0; i + 2 <= hex.size(); i += 2) {
        unsigned char byte = 0;
        std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        bytes += static_cast<char>(byte);
    }
    // Once read it is removed, so a second call yields nothing and child processes do not get it.
    unsetenv(variable);
    return bytes;
}

void accept_bequest() {
    unread_input() += inherit(INPUT_VARIABLE);
    const std::string mode = inherit(MODE_VARIABLE);
    if (mode.size() != sizeof found_mode) return;

    std::memcpy(&found_mode, mode.data(), sizeof found_mode);
    guard_every_ending();
    taken = on_our_screen = true;
    // An exec keeps the signal mask, so the signals that TerminalBequest held back are let in
    // here, once the handlers and both flags are ready.
    const sigset_t signals = hand_over_signals();
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

}  // namespace

void take_terminal() {
    accept_bequest();
    // taken is tested before tcgetattr, which would otherwise overwrite found_mode with the raw
    // mode.
    if (taken || stand_in || tcgetattr(STDOUT_FILENO, &found_mode) != 0) return;
    guard_every_ending();
    taken = true;
    enter();
}

void release_terminal() {
    accept_bequest();
    // Cleared before leave, so that a SIGCONT arriving afterwards does not enter the screen again.
    taken = false;
    leave();
}

bool terminal_is_taken() {
    return taken;
}

bool is_linux_console() {
    const char* name = std::getenv("TERM");
    return name && std::string_view(name).starts_with("linux");
}

void send_to_terminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (sent > 0) {
            bytes.remove_prefix(sent);
        } else if (errno == EAGAIN) {
            pollfd output{STDOUT_FILENO, POLLOUT, 0};
            poll(&output, 1, -1);
        } else if (errno != EINTR) {
            return;  // the terminal has gone, as the next read will find
        }
    }
}

bool terminal_was_disturbed() {
    // Reading and clearing in one step keeps a signal that arrives in between from being lost.
    return disturbed.exchange(false);
}

std::string& unread_input() {
    static std::string bytes;
    return bytes;
}

TerminalBequest::TerminalBequest() {
    const sigset_t signals = hand_over_signals();
    // With a null set sigprocmask changes nothing and only stores the current mask, so the
    // destructor has a valid one to restore either way.
    sigprocmask(SIG_BLOCK, taken ? &signals : nullptr, &previous_mask_);
    if (taken) {
        bequeath(MODE_VARIABLE, {reinterpret_cast<const char*>(&found_mode), sizeof found_mode});
    }
    bequeath(INPUT_VARIABLE, unread_input());
}

TerminalBequest::~TerminalBequest() {
    // Reached when no other program took over: the variables go first, then the old mask lets in
    // the signals that waited.
    unsetenv(MODE_VARIABLE);
    unsetenv(INPUT_VARIABLE);
    sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
}

}  // namespace platform
