/*
 * Connects the screen grid and the keyboard to the real terminal. Reading a key first shows the
 * screen, then collects bytes in the shared unread input until they decode to one key. Bytes
 * beyond that key stay there for the next call. Showing the screen sends the painter's changes,
 * and a bell rung earlier goes out with them.
 */
#include "platform/terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/clock.hpp"
#include "platform/key_decoder.hpp"
#include "platform/screen_painter.hpp"
#include "platform/terminal_mode.hpp"

namespace platform {
namespace {

using std::chrono::milliseconds;

// How long the rest of a key's bytes may take: too short to notice after a lone Esc, and long
// enough for a slow line once a sequence has plainly begun.
constexpr milliseconds AFTER_ESC{25};
constexpr milliseconds WITHIN_SEQUENCE{250};

constexpr std::string_view CLEAR_SCREEN = "\x1b[0m\x1b[2J";

bool bell_rung = false;

std::string_view environment_value(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// If the size cannot be asked for, or is reported as zero, the traits keep their default of 80 by
// 25.
TerminalTraits terminal_traits() {
    TerminalTraits traits{.colour = terminal_has_colour(), .linux_console = is_linux_console()};
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        traits.columns = size.ws_col;
        traits.rows = size.ws_row;
    }
    return traits;
}

enum class Input { Byte, Silence, Interrupted, Ended };

// A byte at a time, so that whatever else was typed is still there for the next program.
Input read_byte(milliseconds patience) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(patience.count()));
    if (ready == 0) return Input::Silence;

    char byte = 0;
    const ssize_t count = ready > 0 ? read(STDIN_FILENO, &byte, 1) : -1;
    // errno may come from poll or from read, as read is skipped when poll fails. Either way an
    // interruption is kept apart from the end of input.
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return Input::Interrupted;
    if (count <= 0) return Input::Ended;
    unread_input() += byte;
    return Input::Byte;
}

// The key that the unread input begins.
KeyEvent complete_key() {
    std::string& bytes = unread_input();
    DecodedKey decoded = decode_key(bytes, true);
    while (decoded.length == 0) {
        const Input input = read_byte(bytes.size() == 1 ? AFTER_ESC : WITHIN_SEQUENCE);
        // After silence or the end of input, decode_key is told that no more bytes are coming. A
        // lone Esc thus waits 25 ms and is then decoded as it stands. An interruption only makes
        // the loop wait again.
        decoded = decode_key(bytes, input == Input::Byte || input == Input::Interrupted);
    }
    bytes.erase(0, decoded.length);
    return decoded.key;
}

}  // namespace

bool has_terminal() {
    return stand_in || isatty(STDOUT_FILENO);
}

bool terminal_has_colour() {
    const std::string_view name = environment_value("TERM");
    // "vt100" counts as monochrome, but names that begin with "vte" do not. An empty NO_COLOR is
    // the same as an unset one.
    const bool monochrome = name.empty() || name == "dumb" || name.ends_with("-m") ||
                            name.ends_with("-mono") ||
                            (name.starts_with("vt") && !name.starts_with("vte"));
    return !monochrome && environment_value("NO_COLOR").empty();
}

void show_screen() {
    if (!terminal_is_taken()) return;

    static ScreenPainter painter(terminal_traits());
    std::string bytes;
    if (terminal_was_disturbed()) {
        // A new painter remembers no screen, so every cell that fits is sent again, and the
        // terminal's size is read afresh.
        painter = ScreenPainter(terminal_traits());
        bytes = CLEAR_SCREEN;
    }
    if (std::exchange(bell_rung, false)) bytes += '\a';
    send_to_terminal(bytes + painter.paint(screen()));
}

void ring_bell() {
    if (stand_in) return stand_in->ring_bell();
    bell_rung = true;
}

KeyEvent read_key(milliseconds patience) {
    if (stand_in) return stand_in->read_key(patience);

    show_screen();
    if (unread_input().empty()) {
        const Input input = read_byte(patience);
        // With zero patience the caller is only polling, so the end of input gives KEY_NONE there.
        if (input == Input::Ended && patience > milliseconds::zero()) std::exit(EXIT_SUCCESS);
        if (input != Input::Byte) return KEY_NONE;
    }
    return complete_key();
}

void discard_typed_ahead() {
    if (!terminal_is_taken()) return;
    // Typed keys can wait in two places, the bytes already read and the terminal's own queue, and
    // both must be emptied.
    unread_input().clear();
    tcflush(STDIN_FILENO, TCIFLUSH);
}

void pause(milliseconds time) {
    if (!terminal_is_taken()) return;
    show_screen();
    sleep_for(time);
}

}  // namespace platform
