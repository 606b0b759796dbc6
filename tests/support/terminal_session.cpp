/*
 * Runs a program in a child process behind a pseudo-terminal and plays the terminal to it through
 * libvterm. Typed bytes go into the master end; what the program writes comes back there, is kept
 * in full, and is fed to the emulator a frame at a time. That feeding happens inside wait_until,
 * on which the other waits rest, so new output does not show on the screen without a wait. The
 * exit status is collected there too, and is consulted before the child is signalled or killed.
 */
#include "tests/support/terminal_session.hpp"

#include <fcntl.h>
#include <glob.h>
#include <poll.h>
#include <pty.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <chrono>
#include <stdexcept>

#include "platform/code_page.hpp"
#include "tests/support/key_script.hpp"

namespace {

constexpr std::chrono::seconds PATIENCE{30};
constexpr int POLL_MILLISECONDS = 10;
constexpr std::string_view BEGIN_FRAME = "\x1b[?2026h";
constexpr std::string_view END_FRAME = "\x1b[?2026l";

// The braces try /usr/lib, /usr/lib64 and each directory directly below /usr/lib. The first match
// is copied out before globfree releases it.
std::string faketime_library() {
    glob_t found{};
    glob("/usr/lib{,64,/*}/faketime/libfaketime.so.1", GLOB_BRACE, nullptr, &found);
    const std::string path = found.gl_pathc > 0 ? found.gl_pathv[0] : "";
    globfree(&found);
    if (path.empty()) throw std::runtime_error("faketime is not installed");
    return path;
}

std::vector<std::string> environment_for(const SessionOptions& options) {
    std::vector<std::string> settings{"TERM=xterm-256color", "NO_COLOR="};
    if (!options.date.empty()) {
        // The sanitizer does not come first among the libraries, and must not ask a faked clock
        // for the time while it allocates.
        settings.insert(settings.end(),
                        {"LD_PRELOAD=" + faketime_library(), "FAKETIME=@" + options.date,
                         "ASAN_OPTIONS=verify_asan_link_order=0:"
                         "allocator_release_to_os_interval_ms=-1"});
    }
    // The caller's settings go last: become() hands them to putenv in order, and a later value
    // replaces an earlier one of the same name.
    settings.insert(settings.end(), options.environment.begin(), options.environment.end());
    return settings;
}

[[noreturn]] void become(std::vector<std::string> command, std::vector<std::string> environment,
                         const std::filesystem::path& directory) {
    // Ignored signals stay ignored across exec, so whatever the test runner was started with is
    // undone here.
    for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP}) signal(number, SIG_DFL);
    // putenv keeps the pointer instead of copying, so the strings must live until execv, which
    // copies them for the new program.
    for (std::string& setting : environment) putenv(setting.data());
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (chdir(directory.c_str()) == 0) execv(arguments[0], arguments.data());
    _exit(127);
}

// The terminal's red, green and blue bits in the PC's order.
int pc_colour(const VTermColor& colour, int by_default) {
    // Bits 1 and 3, green and bright, keep their places, while bits 0 and 2 change over. Terminal
    // red 1 becomes 4, and bright blue 12 becomes 8 | 1 = 9.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return by_default;
    const int index = colour.indexed.idx;
    return (index & 0b1010) | (index & 1) << 2 | (index & 4) >> 2;
}

}  // namespace

// The callbacks carry this object's address, so it must not move; the session keeps it on the
// heap.
struct TerminalSession::Emulator {
    Emulator(int columns, int rows) : terminal(vterm_new(rows, columns), vterm_free) {
        // Static because libvterm keeps the pointer to the table, not a copy of it.
        static const VTermScreenCallbacks CALLBACKS{.settermprop = on_property, .bell = on_bell};
        vterm_set_utf8(terminal.get(), true);
        vterm_screen_set_callbacks(screen, &CALLBACKS, this);
        vterm_screen_enable_altscreen(screen, true);
        vterm_screen_reset(screen, true);
    }

    static int on_property(VTermProp property, VTermValue* value, void* self) {
        auto& emulator = *static_cast<Emulator*>(self);
        if (property == VTERM_PROP_ALTSCREEN) emulator.on_alternate_screen = value->boolean;
        if (property == VTERM_PROP_CURSORVISIBLE) emulator.cursor_shown = value->boolean;
        return true;
    }

    static int on_bell(void* self) { return ++static_cast<Emulator*>(self)->bells; }

    // False if nothing came. Whole frames are shown one at a time, so that a caller sees a screen
    // that the next frame replaces at once; a frame that has begun is held back until it ends.
    bool take_output(int milliseconds) {
        // Output already received may hold further frames, and these are shown before anything
        // more is read.
        if (show_next_frame()) return true;
        pollfd readable{master, POLLIN, 0};
        // After hang_up the descriptor is -1, which poll ignores, so the call just times out.
        if (poll(&readable, 1, milliseconds) <= 0) return false;
        std::array<char, 4096> bytes;
        const ssize_t count = read(master, bytes.data(), bytes.size());
        if (count <= 0) return false;
        output.append(bytes.data(), count);
        // The result is dropped on purpose: bytes that only lengthen an unfinished frame still
        // count as output that came.
        show_next_frame();
        return true;
    }

    // Emulates what came before the next frame, or else the next whole frame.
    bool show_next_frame() {
        // With "ab", a begin mark, "cd" and an end mark waiting, the first call emulates the 2
        // bytes before the frame, and the second the 8 + 2 + 8 = 18 bytes of the frame with its
        // marks.
        const std::string_view fresh = std::string_view(output).substr(emulated);
        if (fresh.empty()) return false;
        std::size_t shown = fresh.find(BEGIN_FRAME);
        if (shown == fresh.npos) {
            shown = fresh.size();
        } else if (shown == 0) {
            const std::size_t end = fresh.find(END_FRAME);
            if (end == fresh.npos) return false;
            shown = end + END_FRAME.size();
        }
        vterm_input_write(terminal.get(), fresh.data(), shown);
        emulated += shown;
        return true;
    }

    void note_exit() {
        int status = 0;
        // A child can be reaped only once, so a known status is kept. WNOHANG makes this return at
        // once while the program still runs.
        if (exit_status || waitpid(child, &status, WNOHANG) != child) return;
        // A program killed by SIGKILL, signal 9, gives 128 + 9 = 137.
        exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    VTermScreenCell cell(int column, int row) const {
        VTermScreenCell found{};
        vterm_screen_get_cell(screen, {.row = row - 1, .col = column - 1}, &found);
        return found;
    }

    std::unique_ptr<VTerm, void (*)(VTerm*)> terminal;
    // Initialized from terminal, so it must stay declared after it.
    VTermScreen* screen = vterm_obtain_screen(terminal.get());
    int master = -1;
    int slave = -1;  // held open, so that the terminal's mode outlives the program
    pid_t child = 0;
    std::optional<int> exit_status;
    std::string output;
    std::size_t emulated = 0;
    int bells = 0;
    bool on_alternate_screen = false;
    bool cursor_shown = true;
};

TerminalSession::TerminalSession(const ScratchOffice& office, const std::string& program,
                                 const SessionOptions& options)
    : emulator_(std::make_unique<Emulator>(options.columns, options.rows)) {
    const std::filesystem::path directory = office.has(program) ? office.path() : PROGRAM_DIRECTORY;
    std::vector<std::string> command{directory / program};
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());
    // Worked out before the fork, so that a missing faketime throws in the test and not in the
    // child.
    const std::vector<std::string> environment = environment_for(options);

    Emulator& emulator = *emulator_;
    if (openpty(&emulator.master, &emulator.slave, nullptr, nullptr, nullptr) != 0) {
        throw std::runtime_error("Cannot open a terminal");
    }
    // The program gets the terminal as its three standard streams alone: dup2 in the child makes
    // copies without this flag, and exec closes the originals.
    for (const int end : {emulator.master, emulator.slave}) fcntl(end, F_SETFD, FD_CLOEXEC);
    // Sized before the fork, so the program finds the right size from its first look.
    resize(options.columns, options.rows);

    emulator.child = fork();
    if (emulator.child < 0) throw std::runtime_error("Cannot start " + program);
    if (emulator.child > 0) return;

    // Only a session leader without a terminal can take one as its controlling terminal, so setsid
    // has to come before TIOCSCTTY.
    setsid();
    ioctl(emulator.slave, TIOCSCTTY, 0);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        dup2(emulator.slave, stream);
    }
    become(command, environment, office.path());
}

TerminalSession::~TerminalSession() {
    // A status means the child has been reaped and its id may belong to another process by now, so
    // it is killed only without one.
    if (!emulator_->exit_status) {
        kill(emulator_->child, SIGKILL);
        waitpid(emulator_->child, nullptr, 0);
    }
    hang_up();

    // What faketime leaves behind would be in the way of a later process with the same id.
    const std::string id = std::to_string(emulator_->child);
    sem_unlink(("/faketime_sem_" + id).c_str());
    shm_unlink(("/faketime_shm_" + id).c_str());
}

void TerminalSession::type(std::string_view script) {
    std::string bytes;
    for (const ScriptedKey& key : parse_key_script(script)) bytes += key.bytes;
    send_bytes(bytes);
}

void TerminalSession::send_bytes(std::string_view bytes) {
    EXPECT_EQ(write(emulator_->master, bytes.data(), bytes.size()), std::ssize(bytes));
}

void TerminalSession::send_signal(int signal) {
    if (!emulator_->exit_status) kill(emulator_->child, signal);
}

void TerminalSession::resize(int columns, int rows) {
    vterm_set_size(emulator_->terminal.get(), rows, columns);
    const winsize size{.ws_row = static_cast<unsigned short>(rows),
                       .ws_col = static_cast<unsigned short>(columns)};
    ioctl(emulator_->master, TIOCSWINSZ, &size);
    // While the constructor runs, child is still 0, and kill with 0 would signal the test's own
    // process group.
    if (emulator_->child > 0) send_signal(SIGWINCH);  // not every kernel does
}

void TerminalSession::hang_up() {
    for (int* end : {&emulator_->master, &emulator_->slave}) {
        // The -1 left behind lets the destructor call this again after a test has hung up.
        if (*end >= 0) close(std::exchange(*end, -1));
    }
}

testing::AssertionResult TerminalSession::wait_for(std::string_view part) {
    auto result = wait_until([&] { return shows(part); });
    return result ? result : result << "while waiting for \"" << part << '"';
}

testing::AssertionResult TerminalSession::wait_until_gone(std::string_view part) {
    auto result = wait_until([&] { return !shows(part); });
    return result ? result : result << "while waiting for \"" << part << "\" to go";
}

// The condition is tested before any reading, so a screen that already fits succeeds at once. Each
// turn then shows at most one frame, so the condition gets to see each of them.
testing::AssertionResult TerminalSession::wait_until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    bool output_has_ended = false;
    while (!condition()) {
        if (output_has_ended) {
            return testing::AssertionFailure()
                   << "The program ended with status " << *emulator_->exit_status << ":\n"
                   << text();
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return testing::AssertionFailure() << "Gave up at this screen:\n" << text();
        }
        // The exit is noted before the read. An empty read after it means that the output is used
        // up, whereas in the other order, output written just before the exit could be missed. The
        // condition is then tested once more on the final screen before the wait fails.
        emulator_->note_exit();
        output_has_ended = !emulator_->take_output(POLL_MILLISECONDS) && emulator_->exit_status;
    }
    return testing::AssertionSuccess();
}

// A condition that is never true keeps the output flowing, so the program cannot block on a full
// terminal, until it has ended or patience runs out.
std::optional<int> TerminalSession::wait_for_exit() {
    (void)wait_until([] { return false; });
    return emulator_->exit_status;
}

std::string TerminalSession::text_at(int column, int row, int width) const {
    std::string characters;
    for (int offset = 0; offset < width; ++offset) {
        // A cell that has not been written to holds 0 and reads as a blank.
        const char32_t character = emulator_->cell(column + offset, row).chars[0];
        characters += platform::to_utf8(character == 0 ? ' ' : character);
    }
    return characters;
}

Attribute TerminalSession::attribute_at(int column, int row) const {
    const VTermScreenCell cell = emulator_->cell(column, row);
    int foreground = pc_colour(cell.fg, ATTRIBUTE_PLAIN);
    int background = pc_colour(cell.bg, 0);
    // Swapped before packing, as the background takes the high four bits: colour 7 on 1 is 0x17,
    // and reversed 0x71.
    if (cell.attrs.reverse) std::swap(foreground, background);
    return background << 4 | foreground | (cell.attrs.bold ? ATTRIBUTE_INTENSE : 0) |
           (cell.attrs.blink ? ATTRIBUTE_BLINK : 0);
}

Position TerminalSession::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(emulator_->terminal.get()), &position);
    return {position.col + 1, position.row + 1};
}

int TerminalSession::bells() const {
    return emulator_->bells;
}

const std::string& TerminalSession::output() const {
    return emulator_->output;
}

// The screen and cursor flags date from the last output emulated, while the line mode is asked of
// the terminal now. Wait for the exit first to have both describe the same moment.
bool TerminalSession::is_restored() const {
    termios mode{};
    tcgetattr(emulator_->slave, &mode);
    return !emulator_->on_alternate_screen && emulator_->cursor_shown && (mode.c_lflag & ICANON) &&
           (mode.c_lflag & ECHO);
}

int TerminalSession::process_id() const {
    return emulator_->child;
}
