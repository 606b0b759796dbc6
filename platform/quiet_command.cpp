/*
 * Runs an outside command with its input in a temporary file and its output discarded, and reduces
 * the outcome to true or false. Both public functions share one search, so they agree on which
 * program a name means. A run searches, fills the file, spawns the child and waits for it, and a
 * failure at any step gives false.
 */
#include "platform/quiet_command.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/files.hpp"

namespace platform {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The first match wins. With PATH "/usr/bin:/bin", the name "lpr" is tried as host_path gives it,
// then with ".EXE", then as /usr/bin/lpr and /bin/lpr.
std::optional<std::string> find_command(const Command& command) {
    if (command.empty()) return std::nullopt;
    const std::string& name = command.front();
    std::vector<std::string> places{host_path(name), host_path(name + ".EXE")};
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        places.push_back(folder + "/" + name);
    }
    for (const std::string& place : places) {
        // A directory can pass the X_OK test too, so the file type is checked as well.
        if (access(place.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(place))
            return place;
    }
    return std::nullopt;
}

// The command is a copy because the argument array needs writable pointers, and they must last
// until posix_spawn returns.
std::optional<pid_t> spawn(const std::string& program, Command command, int input) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in the order added, so standard output already leads to /dev/null here.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace

bool can_run(const Command& command) {
    return find_command(command).has_value();
}

bool run_quietly(const Command& command, std::string_view input) {
    const std::optional<std::string> program = find_command(command);
    // A file and not a pipe, so that a command that reads nothing cannot hold us up or break it.
    const std::unique_ptr<std::FILE, CloseFile> file(std::tmpfile());
    if (!program || !file) return false;
    const int descriptor = fileno(file.get());
    // pwrite leaves the file offset at 0, and the child shares that offset, so it reads from the
    // start without a rewind.
    if (pwrite(descriptor, input.data(), input.size(), 0) != std::ssize(input)) return false;

    const std::optional<pid_t> child = spawn(*program, command, descriptor);
    if (!child) return false;
    int status = 0;
    while (waitpid(*child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
