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
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
    throw system_failure("Cannot follow", path, errno);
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

// A write, or a truncation to the offset, since the file's last sync.
struct Change {
    std::size_t offset;
    std::optional<std::string> bytes;  // nothing for a truncation

    void make_on(std::string& file) const {
        if (!bytes) {
            file.resize(offset);
            return;
        }
        // Beyond the end the file has a hole, which reads as zeros.
        if (file.size() < offset + bytes->size()) file.resize(offset + bytes->size());
        file.replace(offset, bytes->size(), *bytes);
    }

    // The bytes that it may have changed, from where to where, in a file of that length.
    std::pair<std::size_t, std::size_t> reach(std::size_t length) const {
        if (!bytes) return std::minmax(offset, length);
        return {offset, offset + bytes->size()};
    }
};

// A file since its last sync, as the power finds it.
struct Unsynced {
    std::size_t number;  // in the order in which the files were first followed
    const std::string& synced;
    const std::vector<Change>& changes;
};

// A repeatable choice of a number below `count`, for a seed, a file and a thing of that file.
std::size_t chosen(unsigned seed, std::size_t file, std::size_t thing, std::size_t count) {
    std::uint64_t bits = (std::uint64_t{seed} << 48) ^ (std::uint64_t{file} << 32) ^ thing;
    // SplitMix64's finaliser.
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    return static_cast<std::size_t>(bits % count);
}

// Whether a pattern other than RANDOM keeps the thing of that number of a file's things.
bool keeps(PowerCut::Pattern pattern, std::size_t thing, std::size_t things) {
    switch (pattern) {
        case PowerCut::Pattern::ALL_BUT_LAST: return thing + 1 != things;
        case PowerCut::Pattern::ONLY_FIRST: return thing == 0;
        case PowerCut::Pattern::FIRST_AND_EVERY_OTHER: return thing % 2 == 0;
        case PowerCut::Pattern::SECOND_AND_EVERY_OTHER: return thing % 2 == 1;
        case PowerCut::Pattern::RANDOM: break;
    }
    std::abort();
}

std::string name_of(PowerCut::Pattern pattern, unsigned seed) {
    switch (pattern) {
        case PowerCut::Pattern::ALL_BUT_LAST: return "all but the last";
        case PowerCut::Pattern::ONLY_FIRST: return "only the first";
        case PowerCut::Pattern::FIRST_AND_EVERY_OTHER: return "the first and every other";
        case PowerCut::Pattern::SECOND_AND_EVERY_OTHER: return "the second and every other";
        case PowerCut::Pattern::RANDOM: break;
    }
    return "at random (seed " + std::to_string(seed) + ")";
}

std::string with_whole_writes(const Unsynced& file, const PowerCut::Survivor& survivor) {
    std::string bytes = file.synced;
    const std::size_t count = file.changes.size();
    for (std::size_t change = 0; change < count; ++change) {
        const bool kept = survivor.pattern == PowerCut::Pattern::RANDOM
                              ? chosen(survivor.seed, file.number, change, 2) == 1
                              : keeps(survivor.pattern, change, count);
        if (kept) file.changes[change].make_on(bytes);
    }
    return bytes;
}

// The units that the changes touched, in the order of the file, and the file's length at each
// moment: at its sync (moment 0), then after each change.
struct Touched {
    std::vector<std::size_t> units;
    std::vector<std::size_t> lengths;
};

Touched touched_by(const Unsynced& file, std::size_t unit) {
    std::set<std::size_t> units;
    std::vector<std::size_t> lengths{file.synced.size()};
    for (const Change& change : file.changes) {
        const auto [from, to] = change.reach(lengths.back());
        for (std::size_t at = from / unit; at * unit < to; ++at) units.insert(at);
        lengths.push_back(change.bytes ? std::max(lengths.back(), to) : change.offset);
    }
    return {.units = {units.begin(), units.end()}, .lengths = lengths};
}

// Each unit that a change touched holds its bytes as at one moment, and the file's length is as
// at one moment. Where no unit was touched the bytes are the same at every moment.
std::string unit_by_unit(const Unsynced& file, const PowerCut::Survivor& survivor,
                         std::size_t unit) {
    const Touched touched = touched_by(file, unit);
    const std::size_t last = file.changes.size();
    const bool at_random = survivor.pattern == PowerCut::Pattern::RANDOM;
    const auto moment_at_random = [&](std::size_t thing) {
        return chosen(survivor.seed, file.number, thing, last + 1);
    };
    const std::size_t count = touched.units.size();
    std::vector<std::vector<std::size_t>> units_at(last + 1);  // by moment
    for (std::size_t order = 0; order < count; ++order) {
        const std::size_t moment = at_random                               ? moment_at_random(order)
                                   : keeps(survivor.pattern, order, count) ? last
                                                                           : 0;
        units_at[moment].push_back(touched.units[order]);
    }
    // A unit that no change touched holds its synced bytes, or zeros beyond the synced end.
    std::string on_disk = file.synced;
    on_disk.resize(touched.lengths[at_random ? moment_at_random(count) : last]);

    std::string bytes = file.synced;
    for (std::size_t moment = 0; moment <= last; ++moment) {
        if (moment > 0) file.changes[moment - 1].make_on(bytes);
        for (const std::size_t at : units_at[moment]) {
            for (std::size_t byte = at * unit; byte < (at + 1) * unit && byte < on_disk.size();
                 ++byte) {
                on_disk[byte] = byte < bytes.size() ? bytes[byte] : '\0';
            }
        }
    }
    return on_disk;
}

}  // namespace

struct PowerCut::Disk {
    struct FollowedFile {
        int descriptor;      // of its own, that reads the file whatever becomes of its names
        std::size_t number;  // in the order in which the files were first followed
        std::string synced;  // its bytes on the disk itself
        std::vector<Change> unsynced;

        // Its bytes as the survivor leaves them on the disk.
        std::string on_disk(const Survivor& survivor) const {
            const Unsynced file{.number = number, .synced = synced, .changes = unsynced};
            switch (survivor.bytes) {
                case Bytes::NONE: return synced;
                case Bytes::ALL: return bytes_of(descriptor);
                case Bytes::WHOLE_WRITES: return with_whole_writes(file, survivor);
                case Bytes::PAGES: return unit_by_unit(file, survivor, PAGE_SIZE);
                case Bytes::SECTORS: return unit_by_unit(file, survivor, SECTOR_SIZE);
            }
            std::abort();
        }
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
        const auto [followed, is_new] =
            files.try_emplace(number_of(status), descriptor, files.size());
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

std::string PowerCut::Survivor::name() const {
    if (bytes == Bytes::NONE) return names_as_made ? "names, not bytes" : "nothing unsynced";
    if (bytes == Bytes::ALL) return names_as_made ? "everything" : "bytes, not names";
    const std::string kind = bytes == Bytes::WHOLE_WRITES ? "whole writes"
                             : bytes == Bytes::PAGES      ? "pages"
                                                          : "sectors";
    return kind + ", " + name_of(pattern, seed) + ", " +
           (names_as_made ? "names as made" : "names as synced");
}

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

void PowerCut::file_written(int descriptor, std::size_t offset, std::string_view bytes) {
    disk_->follow_open_file(descriptor).unsynced.push_back({offset, std::string(bytes)});
}

void PowerCut::file_truncated(int descriptor, std::size_t size) {
    disk_->follow_open_file(descriptor).unsynced.push_back({size, std::nullopt});
}

void PowerCut::event_made() {
    if (events_allowed_-- == 0) strike();
}

void PowerCut::file_synced(int descriptor) {
    Disk::FollowedFile& file = disk_->follow_open_file(descriptor);
    file.synced = bytes_of(file.descriptor);
    file.unsynced.clear();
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
    for (const auto& [number, file] : disk_->files) {
        const std::string on_disk = file.on_disk(survivor_);
        if (bytes_of(file.descriptor) != on_disk) put_bytes(file.descriptor, on_disk);
    }
    if (!survivor_.names_as_made) {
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
