// What the disk itself holds of the files that a PowerCut follows, and how the dying process
// leaves them so.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace platform {
namespace {

PowerCut* power_cut = nullptr;

// A file by its device and inode, whatever it is named.
using FileNumber = std::pair<dev_t, ino_t>;

FileNumber number_of(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

std::optional<FileNumber> number_at(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return number_of(status);
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

[[noreturn]] void cannot_follow(const std::string& path) {
    throw Failure("Cannot follow", path + " - " + std::strerror(errno));
}

// What goes wrong while the power fails is not met in a test that could go on.
void or_abort(bool done) {
    if (!done) std::abort();
}

std::string bytes_of(int descriptor) {
    struct stat status {};
    or_abort(fstat(descriptor, &status) == 0);
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count =
            pread(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        or_abort(count > 0);
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

void put_bytes(int descriptor, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count =
            pwrite(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        or_abort(count > 0);
        done += static_cast<std::size_t>(count);
    }
    or_abort(ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0);
}

}  // namespace

struct PowerCut::Disk {
    struct FollowedFile {
        int descriptor;      // of its own, that reads the file whatever becomes of its names
        std::string synced;  // its bytes on the disk itself
    };
    struct FollowedName {
        FileNumber folder;
        std::optional<FileNumber> synced;  // the file that it names on the disk itself
    };

    Disk() = default;
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    ~Disk() {
        for (const auto& [number, file] : files) close(file.descriptor);
    }

    // The file open at the path, from now on, with its bytes as they are now on the disk itself.
    FileNumber follow_file_at(const std::string& path) {
        int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) cannot_follow(path);
        const auto [followed, is_new] = files.try_emplace(number_of(status), descriptor);
        if (is_new) {
            followed->second.synced = bytes_of(descriptor);
        } else {
            close(descriptor);
        }
        return followed->first;
    }

    std::optional<FileNumber> follow_file_named(const std::string& path) {
        if (!number_at(path)) return std::nullopt;
        return follow_file_at(path);
    }

    FollowedFile& follow_open_file(int descriptor) {
        struct stat status {};
        if (fstat(descriptor, &status) != 0) cannot_follow("an open file");
        const auto found = files.find(number_of(status));
        if (found != files.end()) return found->second;
        // Its own name would not reach it once the file is renamed or removed.
        return files.at(follow_file_at("/proc/self/fd/" + std::to_string(descriptor)));
    }

    bool has_name_in(FileNumber folder) const {
        return std::ranges::any_of(names,
                                   [&](const auto& name) { return name.second.folder == folder; });
    }

    std::map<FileNumber, FollowedFile> files;
    std::map<std::string, FollowedName> names;  // by path
};

PowerCut::PowerCut(std::string name_part, int events_allowed, Survivor survivor)
    : name_part_(std::move(name_part)),
      events_allowed_(events_allowed),
      survivor_(survivor),
      disk_(std::make_unique<Disk>()) {
    power_cut = this;
}

PowerCut::~PowerCut() {
    power_cut = nullptr;
}

PowerCut* PowerCut::following(std::string_view name) {
    if (power_cut == nullptr || name.find(power_cut->name_part_) == std::string_view::npos) {
        return nullptr;
    }
    return power_cut;
}

void PowerCut::follow_names(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path_view : paths) {
        const std::string path(path_view);
        const std::optional<FileNumber> folder = number_at(folder_of(path));
        // Where there is no folder the change fails, as it would without the PowerCut.
        if (!folder || disk_->names.contains(path)) continue;
        disk_->names[path] = {.folder = *folder, .synced = disk_->follow_file_named(path)};
    }
}

void PowerCut::follow_file(int descriptor) {
    disk_->follow_open_file(descriptor);
}

void PowerCut::event_made() {
    if (events_allowed_-- == 0) strike();
}

void PowerCut::file_synced(int descriptor) {
    Disk::FollowedFile& file = disk_->follow_open_file(descriptor);
    file.synced = bytes_of(file.descriptor);
    event_made();
}

// Whatever name it is synced by, a folder puts all of its names on the disk.
void PowerCut::folder_synced(const std::string& folder, std::string_view name) {
    if (power_cut == nullptr) return;
    const std::optional<FileNumber> synced = number_at(folder);
    if (!synced) return;
    Disk& disk = *power_cut->disk_;
    if (!following(name) && !disk.has_name_in(*synced)) return;
    for (auto& [path, followed] : disk.names) {
        if (followed.folder == *synced) followed.synced = disk.follow_file_named(path);
    }
    power_cut->event_made();
}

// The files first, so that a name put back can be copied from the bytes that its file keeps.
void PowerCut::strike() {
    if (survivor_ != BYTES_NOT_NAMES) {
        for (const auto& [number, file] : disk_->files) {
            if (bytes_of(file.descriptor) != file.synced) put_bytes(file.descriptor, file.synced);
        }
    }
    if (survivor_ != NAMES_NOT_BYTES) {
        for (const auto& [path, name] : disk_->names) {
            const std::optional<FileNumber> now = number_at(path);
            if (now == name.synced) continue;
            if (now) or_abort(unlink(path.c_str()) == 0);
            if (!name.synced) continue;
            const int from = disk_->files.at(*name.synced).descriptor;
            struct stat status {};
            or_abort(fstat(from, &status) == 0);
            const int copy =
                open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777);
            or_abort(copy >= 0);
            put_bytes(copy, bytes_of(from));
            close(copy);
        }
    }
    raise(SIGKILL);
    std::abort();
}

}  // namespace platform
