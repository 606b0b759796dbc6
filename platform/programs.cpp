#include "platform/programs.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "platform/signal_hold.hpp"
#include "platform/terminal.hpp"
#include "platform/terminal_mode.hpp"

namespace platform {
namespace {

constexpr std::string_view EXTENSION = ".EXE";
constexpr const char* SUITE_PROGRAMS[] = {"OBUREX", "QENT", "RATEA", "RATEB", "QENT2", "QENTR"};

std::string without_extension(const std::string& name) {
    const std::size_t length = name.size() - std::min(name.size(), EXTENSION.size());
    const bool has_it = strcasecmp(name.c_str() + length, EXTENSION.data()) == 0;
    return has_it ? name.substr(0, length) : name;
}

bool is_program(const std::filesystem::path& path) {
    std::error_code ignored;
    return is_regular_file(path, ignored) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> find_program(const std::string& name) {
    const std::string stem = without_extension(name);
    if (stem.empty()) return std::nullopt;

    for (const std::string& candidate : {stem, stem + EXTENSION.data()}) {
        const std::filesystem::path path = std::filesystem::path(".") / host_path(candidate);
        if (is_program(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> find_command(const Command& command) {
    if (command.empty()) return std::nullopt;
    if (auto installed = find_program(command.front())) return installed;

    const char* search_path = std::getenv("PATH");
    std::istringstream folders(search_path != nullptr ? search_path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path path = std::filesystem::path(folder) / command.front();
        if (is_program(path)) return path;
    }
    return std::nullopt;
}

// Only our own programs can carry on with the terminal. A script of the same name cannot.
bool belongs_to_suite(const std::string& name, const std::string& path) {
    const std::string stem = without_extension(name);
    const auto is_it = [&](const char* program) { return strcasecmp(program, stem.c_str()) == 0; };
    if (std::ranges::none_of(SUITE_PROGRAMS, is_it)) return false;

    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    char first = 0;
    const bool is_binary = read(file, &first, 1) == 1 && first == '\x7f';
    close(file);
    return is_binary;
}

std::vector<char*> argument_vector(const std::string& name,
                                   const std::vector<std::string>& arguments) {
    std::vector<char*> pointers{const_cast<char*>(name.c_str())};
    for (const std::string& argument : arguments) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// They close only once the start has succeeded, so a start that fails loses nothing.
void sys_close_files() {
    std::fflush(nullptr);
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
}

// The station's lock file, open in this program, or -1. Only a program of the suite that replaces
// this one inherits it, and so the lock, which the system lets go once nothing has the file open.
int station_lock = -1;
constexpr char STATION_LOCK_VARIABLE[] = "DROVANTINE_STATION";
constexpr mode_t ANYONE_MAY_WRITE = 0666;  // as far as the umask allows

// While it lives, the program of the suite that replaces this one inherits the station's lock.
class StationBequest {
public:
    StationBequest() {
        if (station_lock < 0) return;
        fcntl(station_lock, F_SETFD, 0);
        hand_down(STATION_LOCK_VARIABLE, std::to_string(station_lock));
    }
    ~StationBequest() {
        if (station_lock < 0) return;
        fcntl(station_lock, F_SETFD, FD_CLOEXEC);
        unsetenv(STATION_LOCK_VARIABLE);
    }
    StationBequest(const StationBequest&) = delete;
    StationBequest& operator=(const StationBequest&) = delete;
};

bool is_same_file(int descriptor, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// What the program before this one handed down, if anything. A lock on a file that no longer has
// the name keeps nobody out, and goes.
void accept_station_lock(const std::string& path) {
    const std::string number = handed_down(STATION_LOCK_VARIABLE);
    unsetenv(STATION_LOCK_VARIABLE);
    int descriptor = -1;
    std::from_chars(number.data(), number.data() + number.size(), descriptor);
    if (descriptor <= STDERR_FILENO) return;

    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    if (is_same_file(descriptor, path)) {
        station_lock = descriptor;
    } else {
        close(descriptor);
    }
}

// A station that may only read the file can still share the office. Without O_NONBLOCK a pipe at
// the file's name would be waited for.
int open_station_lock(const std::string& path, const std::string& name) {
    constexpr int FLAGS = O_CLOEXEC | O_NONBLOCK;
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | FLAGS, ANYONE_MAY_WRITE);
    if (descriptor < 0 && errno == EACCES) descriptor = open(path.c_str(), O_RDONLY | FLAGS);
    if (descriptor < 0) throw system_failure("Cannot open", name, errno);
    return descriptor;
}

// The terminal as it was found, for a program that is not ours.
class TerminalLoan {
public:
    TerminalLoan() { release_terminal(); }
    ~TerminalLoan() {
        if (was_taken_) take_terminal();
    }

private:
    bool was_taken_ = terminal_is_taken();
};

class SignalAction {
public:
    SignalAction(int signal, void (*handler)(int)) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigaction(signal_, &action, &previous_);
    }
    ~SignalAction() { sigaction(signal_, &previous_, nullptr); }
    SignalAction(const SignalAction&) = delete;
    SignalAction& operator=(const SignalAction&) = delete;

private:
    int signal_;
    struct sigaction previous_ {};
};

std::optional<pid_t> spawn(const std::string& path, const std::vector<char*>& arguments,
                           const posix_spawn_file_actions_t* files = nullptr) {
    sigset_t usual;
    sigemptyset(&usual);
    for (const int signal : {SIGINT, SIGQUIT, SIGXFSZ}) sigaddset(&usual, signal);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &usual);
    const sigset_t mask = SignalHold::mask_outside_holds();
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, path.c_str(), files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::optional<int> exit_status(std::optional<pid_t> child) {
    if (!child) return std::nullopt;

    int status = 0;
    while (waitpid(*child, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

void begin_suite_program() {
    signal(SIGXFSZ, SIG_IGN);
}

void replace_program(const std::string& name, const std::vector<std::string>& arguments) {
    if (stand_in) return stand_in->replace_program(name, arguments);

    const std::optional<std::string> path = find_program(name);
    if (!path) return;

    const auto start = [&] {
        const sigset_t mask = SignalHold::mask_outside_holds();
        sigset_t mask_now;
        sigprocmask(SIG_SETMASK, &mask, &mask_now);
        execv(path->c_str(), argument_vector(name, arguments).data());
        sigprocmask(SIG_SETMASK, &mask_now, nullptr);
    };
    // Before the bequest, which keeps the station's lock open across the start.
    sys_close_files();
    if (belongs_to_suite(name, *path)) {
        const TerminalBequest terminal;
        const StationBequest station;
        start();
    } else {
        const TerminalLoan loan;
        const SignalAction usual_file_size_limit(SIGXFSZ, SIG_DFL);
        start();
    }
}

std::optional<int> run_and_wait(const std::string& name,
                                const std::vector<std::string>& arguments) {
    if (name.empty()) return std::nullopt;

    const TerminalLoan loan;
    // While we wait, the interrupt keys are meant for the other program.
    const SignalAction interrupt(SIGINT, SIG_IGN);
    const SignalAction quit(SIGQUIT, SIG_IGN);
    sys_close_files();
    return exit_status(spawn(find_program(name).value_or(name), argument_vector(name, arguments)));
}

bool hold_station_lock(const std::string& lock_file, StationLock kind) {
    const std::string path = host_path(lock_file);
    if (station_lock < 0) accept_station_lock(path);
    if (kind == StationLock::NONE) {
        if (station_lock >= 0) close(std::exchange(station_lock, -1));
        return true;
    }
    if (station_lock < 0) station_lock = open_station_lock(path, lock_file);

    struct flock byte {};
    byte.l_type = kind == StationLock::EXCLUSIVE ? F_WRLCK : F_RDLCK;
    byte.l_whence = SEEK_SET;
    byte.l_len = 1;
    if (fcntl(station_lock, F_OFD_SETLK, &byte) == 0) return true;
    if (errno == EAGAIN || errno == EACCES) return false;
    // A file that may only be read cannot be held alone.
    throw system_failure("Cannot lock", lock_file, errno == EBADF ? EACCES : errno);
}

bool can_run(const Command& command) {
    return find_command(command).has_value();
}

bool run_quietly(const Command& command, std::string_view input) {
    const std::optional<std::string> path = find_command(command);
    // A file and not a pipe, so that a command that reads nothing cannot hold us up.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    if (!path || !file) return false;
    if (pwrite(fileno(file.get()), input.data(), input.size(), 0) != std::ssize(input))
        return false;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, fileno(file.get()), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const std::vector<std::string> arguments(command.begin() + 1, command.end());
    const auto child = spawn(*path, argument_vector(command.front(), arguments), &files);
    posix_spawn_file_actions_destroy(&files);
    return exit_status(child) == 0;
}

void hand_down(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
}

std::string handed_down(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

std::uint64_t free_memory() {
    struct sysinfo system {};
    sysinfo(&system);
    return static_cast<std::uint64_t>(system.freeram) * system.mem_unit;
}

}  // namespace platform
