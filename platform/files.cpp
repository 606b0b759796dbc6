/*
 * Maps the suite's DOS-style names onto the host's file system, and reads, writes, locks, creates
 * and replaces files there. Names pass through literal_path or host_path, then FileSystem opens
 * them or changes them, and File works on the open descriptor. Whole files are written as a draft
 * beside their final name and moved into place in one step. Failed system calls leave their reason
 * in errno, which fail turns into a Failure, so nothing may disturb errno in between. Live
 * WriteFault and CoarseTimes objects change how writes and syncs end and which times are reported.
 */
#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/failure.hpp"
#include "platform/signal_hold.hpp"

namespace platform {
namespace {

// Taken off the front of a name in any letter case, so what lies under it is looked for from the
// current folder.
constexpr std::string_view INSTALL_FOLDER = "\\MBUREX\\";
constexpr char END_OF_TEXT = '\x1a';
constexpr mode_t ANYONE_MAY_WRITE = 0666;  // as far as the umask allows
constexpr mode_t PERMISSION_BITS = 0777;

// Head of a list linked through outer_. Each new object puts itself in front and its destructor
// puts the previous head back.
WriteFault* write_fault = nullptr;  // the innermost of those that live
CoarseTimes* coarse_times = nullptr;

// The default argument is evaluated at each call, so it is the errno of the system call that has
// just failed. Where clean-up comes first, the caller saves the number and passes it in.
[[noreturn]] void fail(const std::string& what_failed, std::string_view name, int error = errno) {
    throw system_failure(what_failed, name, error);
}

[[noreturn]] void fail(const std::string& what_failed, std::string_view name,
                       std::string_view reason) {
    throw Failure(what_failed, std::string(name) + " - " + std::string(reason));
}

// What is read or written by a name spelt just so is that file alone: another name of it, or a
// link to some other file, could be anything of the office's.
void refuse_all_but_a_file(const struct stat& status, std::string_view name) {
    // Only a status from lstat can show a link. open_as_spelt takes its status from the open file
    // and relies on O_NOFOLLOW instead.
    if (S_ISLNK(status.st_mode)) fail("Cannot open", name, "Is a symbolic link");
    if (!S_ISREG(status.st_mode)) fail("Cannot open", name, "Is not a plain file");
    if (status.st_nlink > 1) fail("Cannot open", name, "Has another name too");
}

// Fails with EEXIST where `to` is taken. Where the disk cannot refuse in the same step, the name
// is looked for first.
int rename_without_replacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These three errors can mean that the flag is not supported. Any other, EEXIST among them, is
    // the real answer and goes back to the caller.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
    struct stat taken {};
    if (lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

// ENOTDIR arises when a part of the path that should be a folder is a file, so there can be
// nothing under that name either.
bool is_missing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

bool path_exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// In the host's notation, but still in the caller's spelling.
std::string literal_path(std::string_view name) {
    // "C:\MBUREX\DATA\A.DAT" loses its drive, then the install folder, and becomes "DATA/A.DAT".
    // "C:\TEMP\X" keeps its leading slash and becomes "/TEMP/X".
    const bool has_drive = name.size() > 2 && name.substr(1, 2) == ":\\";
    if (has_drive) name.remove_prefix(2);
    if (name.size() >= INSTALL_FOLDER.size() &&
        strncasecmp(name.data(), INSTALL_FOLDER.data(), INSTALL_FOLDER.size()) == 0) {
        name.remove_prefix(INSTALL_FOLDER.size());
    }
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return path;
}

// "." or ends in its slash.
std::string folder_of(std::string_view name) {
    // "DATA\A.DAT" gives "DATA/" and plain "A.DAT" gives ".".
    const std::string path = literal_path(name);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// `folder` is empty or ends in its slash.
std::string spelling_on_disk(const std::string& folder, const std::string& entry) {
    // The exact spelling wins, then the first entry that differs only in letter case. With no
    // match the caller's spelling is returned, which is how a new file gets its name.
    if (path_exists(folder + entry)) return entry;
    // The added "." makes an empty folder mean the current one. A folder that cannot be opened
    // counts as one without a match.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir((folder + ".").c_str()), closedir);
    while (const dirent* found = listing ? readdir(listing.get()) : nullptr) {
        if (strcasecmp(found->d_name, entry.c_str()) == 0) return found->d_name;
    }
    return entry;
}

// Each of the eight characters takes five bits, as there are 32 to choose from, so the lowest 40
// bits are used and the rest ignored. The number 33 gives "BBAAAAAA".
std::string name_from(std::uint64_t bits) {
    constexpr std::string_view CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string name(8, ' ');
    for (char& character : name) {
        character = CHARACTERS[bits % CHARACTERS.size()];
        bits /= CHARACTERS.size();
    }
    return name;
}

}  // namespace

// The one place where files are opened and names made or removed, so that a PowerCut sees each
// change. What the system refuses leaves its reason in errno.
class FileSystem {
public:
    // Empty when the system refuses, with errno left for the caller to judge. `name` is the
    // suite's name for the file, kept for messages and for matching, while `path` is what is
    // opened.
    static std::optional<File> open_path(const std::string& path, int flags,
                                         std::string_view name) {
        // Only an open that may create a file can change names, so a PowerCut is looked up for
        // those alone.
        PowerCut* const cut = (flags & O_CREAT) != 0 ? PowerCut::following(name) : nullptr;
        if (cut) cut->follow_names({path});
        // Without O_NONBLOCK a pipe that stands in a file's place would be waited for.
        const int descriptor =
            ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, ANYONE_MAY_WRITE);
        if (descriptor < 0) return std::nullopt;
        if (cut) {
            cut->follow_file(descriptor);
            cut->event_made();
        }
        // Derived from the flags, so that a File opened read-only refuses writes itself.
        return File(descriptor, name, (flags & O_ACCMODE) != O_RDONLY);
    }

    static bool link(const std::string& from, const std::string& to, std::string_view name) {
        return change_names(name, {from, to}, [&] { return ::link(from.c_str(), to.c_str()); });
    }

    static bool rename(const std::string& from, const std::string& to, std::string_view name) {
        return change_names(name, {from, to}, [&] { return ::rename(from.c_str(), to.c_str()); });
    }

    static bool rename_new(const std::string& from, const std::string& to, std::string_view name) {
        return change_names(name, {from, to}, [&] { return rename_without_replacing(from, to); });
    }

    static bool unlink(const std::string& path, std::string_view name) {
        return change_names(name, {path}, [&] { return ::unlink(path.c_str()); });
    }

    // `folder` is "." or ends in its slash.
    static bool sync_folder(const std::string& folder, std::string_view name) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return false;
        const int synced = fsync(descriptor);
        // close may change errno, and the caller's message needs the one from fsync.
        const int error = errno;
        close(descriptor);
        errno = error;
        if (synced != 0) return false;
        PowerCut::folder_synced(folder, name);
        return true;
    }

    // Most names are spelt as on the disk, and cost no search.
    static std::optional<File> open_existing(std::string_view name, int flags) {
        std::optional<File> file = open_path(literal_path(name), flags, name);
        // Only a missing name is worth a second look by letter case. Any other refusal goes back
        // at once with its errno intact.
        if (file || !is_missing(errno)) return file;
        return open_path(host_path(name), flags, name);
    }

private:
    // The paths are the names changed; `name` is the suite's, by which a PowerCut follows them.
    static bool change_names(std::string_view name, std::initializer_list<std::string_view> paths,
                             const auto& system_call) {
        // The names are reported before the change and the event after it, and only if it
        // succeeded. On failure nothing follows the system call, so errno reaches the caller
        // unchanged.
        PowerCut* const cut = PowerCut::following(name);
        if (cut) cut->follow_names(paths);
        const bool changed = system_call() == 0;
        if (changed && cut) cut->event_made();
        return changed;
    }
};

namespace {

// False when the path is taken. A file that cannot be filled is not left behind.
bool write_new_file(const std::string& path, std::string_view name, std::string_view bytes,
                    bool on_disk = false) {
    // O_EXCL makes the test for an existing file and its creation a single step, so two stations
    // cannot both make the same file.
    std::optional<File> file = FileSystem::open_path(path, O_WRONLY | O_CREAT | O_EXCL, name);
    if (!file && errno == EEXIST) return false;
    if (!file) fail("Cannot write", name);
    try {
        file->write(0, bytes);
        file->flush();
        if (on_disk) file->sync();
    } catch (const Failure&) {
        FileSystem::unlink(path, name);
        throw;
    }
    return true;
}

}  // namespace

// Finds the spelling on the disk for a name given in any letter case. It always returns a path:
// parts that are not found keep the caller's spelling.
std::string host_path(std::string_view name) {
    const std::string literal = literal_path(name);
    if (path_exists(literal)) return literal;

    std::string path;
    // Goes folder by folder, since each part is looked up within the parts already resolved. If
    // the disk holds "DATA/Clients.DB1", then "data/clients.db1" grows from "DATA/" to the full
    // path. A path from the root has an empty first part, which stays empty and keeps the slash in
    // front.
    for (std::size_t start = 0; start < literal.size();) {
        const std::size_t end = std::min(literal.find('/', start), literal.size());
        path += spelling_on_disk(path, literal.substr(start, end - start));
        if (end < literal.size()) path += '/';
        start = end + 1;
    }
    return path;
}

// Accepts a name without folder, drive or control characters that has more in it than dots and
// spaces: "A.DAT" passes, while "", ".." and "C:X" do not.
bool is_bare_name(std::string_view name) {
    const auto is_plain = [](unsigned char c) {
        return c >= ' ' && c != '/' && c != '\\' && c != ':';
    };
    return name.find_first_not_of(". ") != std::string_view::npos &&
           std::ranges::all_of(name, is_plain);
}

bool file_exists(std::string_view name) {
    // Most names are spelled as on disk, and need not be looked up letter case by letter case.
    struct stat status {};
    const bool found = stat(literal_path(name).c_str(), &status) == 0 ||
                       stat(host_path(name).c_str(), &status) == 0;
    return found && !S_ISDIR(status.st_mode);
}

// Uses lstat, so a link that leads nowhere still takes the name. If the system cannot tell, for
// lack of permission for instance, the name counts as taken.
bool name_is_taken_as_spelt(std::string_view name) {
    struct stat status {};
    return lstat(literal_path(name).c_str(), &status) == 0 || !is_missing(errno);
}

std::vector<std::string> list_files(std::string_view folder) {
    // `folder` must be empty or end in its slash, since entry names are added straight to it. A
    // folder that is missing gives an empty list and no failure.
    const std::string path = host_path(folder);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir((path + ".").c_str()), closedir);
    if (!listing && !is_missing(errno)) fail("Cannot read", folder);

    std::vector<std::string> names;
    while (const dirent* found = listing ? readdir(listing.get()) : nullptr) {
        // Drops "." and ".." as well, because they are folders.
        if (file_exists(path + found->d_name)) names.emplace_back(found->d_name);
    }
    return names;
}

std::optional<std::string> read_file(std::string_view name) {
    const std::optional<File> file = FileSystem::open_existing(name, O_RDONLY);
    if (file) return file->read(0, file->size());
    // errno is still that of the failed open. Only a missing file gives an empty result, and every
    // other refusal throws.
    if (!is_missing(errno)) fail("Cannot read", name);
    return std::nullopt;
}

// Returns the text with bare line feeds, up to the first end-of-text byte. "A\r\nB\x1a" followed
// by anything gives "A\nB", and a carriage return without a line feed after it is kept.
std::optional<std::string> read_text_file(std::string_view name) {
    const std::optional<std::string> bytes = read_file(name);
    if (!bytes) return std::nullopt;
    std::string text;
    for (const char c : *bytes) {
        if (c == END_OF_TEXT) break;
        if (c == '\n' && text.ends_with('\r')) text.pop_back();
        text += c;
    }
    return text;
}

std::optional<std::string> read_file_as_spelt(std::string_view name) {
    const std::string path = literal_path(name);
    struct stat status {};
    // lstat looks at the name itself, so a link is refused here and not followed.
    if (lstat(path.c_str(), &status) != 0) {
        if (is_missing(errno)) return std::nullopt;
        fail("Cannot open", name);
    }
    refuse_all_but_a_file(status, name);
    if (status.st_size == 0) return "";
    const std::optional<File> file = File::open_as_spelt(name);
    // The file may go between the look above and this open, which then counts as missing.
    if (!file) return std::nullopt;
    return file->read(0, file->size());
}

// Readers see either the old contents or the new, never a part, because the finished draft takes
// the name in a single rename.
void replace_file(std::string_view name, std::string_view bytes) {
    const std::string path = host_path(name);
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0;
    // A rename needs write permission on the folder only, so without this test a read-only file
    // would be replaced.
    if (replacing && access(path.c_str(), W_OK) != 0) fail("Cannot write", name);

    // In force from before the draft exists until it has been renamed or deleted.
    const SignalHold hold;
    // The draft stands in the same folder because a rename cannot cross from one file system to
    // another.
    const std::string draft = path + "." + sys_unique_name();
    if (!write_new_file(draft, name, bytes)) fail("Cannot write", name, EEXIST);
    // The draft was created with default permissions, so those of the old file are carried over
    // before it takes the name.
    if (replacing) chmod(draft.c_str(), old.st_mode & PERMISSION_BITS);
    if (!FileSystem::rename(draft, path, name)) {
        // Saved first, as the unlink below may change errno.
        const int error = errno;
        FileSystem::unlink(draft, name);
        fail("Cannot write", name, error);
    }
}

// The text must have bare line feeds: every one gains a carriage return, so "\r\n" would come out
// as "\r\r\n".
void replace_text_file(std::string_view name, std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    replace_file(name, bytes);
}

void append_file(std::string_view name, std::string_view bytes) {
    File file = File::open_or_create(name);
    // The size must be read under the lock, or two stations could append at the same offset. The
    // lock goes when `file` is closed at the return.
    file.lock_byte(0);
    const SignalHold hold;
    const std::size_t old_size = file.size();
    try {
        file.write(old_size, bytes);
        file.flush();
    } catch (const Failure&) {
        // Cuts off whatever part was written, so a failed append leaves the file at its old
        // length.
        file.truncate(old_size);
        throw;
    }
}

namespace {

// The file is written aside and linked in whole, so that a station that dies while writing it
// leaves no part of it under its name. Where the disk has no links it is written in place.
bool create_new(std::string_view name, std::string_view bytes, bool on_disk) {
    const SignalHold hold;
    const std::string path = host_path(name);
    const std::string draft = path + "." + sys_unique_name();
    if (!write_new_file(draft, name, bytes, on_disk)) fail("Cannot write", name, EEXIST);
    // link refuses a name that is taken, whereas rename would silently replace the file there.
    const bool linked = FileSystem::link(draft, path, name);
    // Kept for the tests below, as removing the draft may change errno. The draft's name goes in
    // either case: once linked, the file lives on under its proper name.
    const int error = errno;
    FileSystem::unlink(draft, name);
    if (!linked && (error == EPERM || error == EOPNOTSUPP)) {
        if (!write_new_file(path, name, bytes, on_disk)) return false;
    } else if (!linked) {
        if (error == EEXIST) return false;
        fail("Cannot write", name, error);
    }
    // The bytes were synced when the file was written. The folder has to be synced too before the
    // new name is sure to last.
    if (on_disk) sync_folder_of(name);
    return true;
}

}  // namespace

bool create_new_file(std::string_view name, std::string_view bytes) {
    return create_new(name, bytes, false);
}

bool create_new_file_on_disk(std::string_view name, std::string_view bytes) {
    return create_new(name, bytes, true);
}

// A file that is already gone is no failure.
void remove_file(std::string_view name) {
    if (!FileSystem::unlink(host_path(name), name) && !is_missing(errno)) {
        fail("Cannot delete", name);
    }
}

void remove_file_on_disk(std::string_view name) {
    remove_file(name);
    sync_folder_of(name);
}

// Forty random bits: stations need not agree on anything, and a name is not used again as soon as
// it is free, while files with its other extensions may still be in use.
std::string sys_unique_name() {
    std::uint64_t random = 0;
    if (getentropy(&random, sizeof random) != 0) fail("Cannot name", "a work file");
    return name_from(random);
}

// A program that replaces another keeps its process number.
std::string station_name() {
    std::array<char, 256> host{};
    // The array starts as zeros and its last byte is never offered, so the name ends in a null
    // even if it is cut short.
    gethostname(host.data(), host.size() - 1);
    // The process number alone could occur on two machines at once, so the host's name is hashed
    // with it.
    return name_from(std::hash<std::string>{}(std::to_string(getpid()) + '@' + host.data()));
}

DiskSpace disk_space(std::string_view folder) {
    const std::string path = host_path(folder);
    struct statvfs disk {};
    if (statvfs(path.empty() ? "." : path.c_str(), &disk) != 0) fail("Cannot measure", folder);
    // f_bavail counts the blocks open to ordinary users: 1,000 of them at 4,096 bytes give
    // 4,096,000 free bytes. Widening before the multiplication keeps the product from overflowing
    // a narrower type.
    return {.free_bytes = std::uint64_t{disk.f_bavail} * disk.f_frsize,
            .free_clusters = disk.f_bavail,
            .total_bytes = std::uint64_t{disk.f_blocks} * disk.f_frsize};
}

// Takes over the descriptor, which the destructor closes. The process number lets
// opened_in_this_process tell a File inherited through a fork from one opened here.
File::File(int descriptor, std::string_view name, bool writable)
    : descriptor_(descriptor), name_(name), writable_(writable), opening_process_(getpid()) {}

// The source is left with -1, so that its destructor does not close the descriptor that has moved
// here.
File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)),
      writable_(other.writable_),
      opening_process_(other.opening_process_) {}

// Swaps, so the file held before is closed, and its locks dropped, only when `other` is destroyed.
File& File::operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(name_, other.name_);
    std::swap(writable_, other.writable_);
    std::swap(opening_process_, other.opening_process_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<File> File::open(std::string_view name) {
    std::optional<File> file = FileSystem::open_existing(name, O_RDWR);
    // A file that cannot be opened for writing is tried again for reading alone. The File then
    // refuses writes with EACCES.
    if (!file && !is_missing(errno)) file = FileSystem::open_existing(name, O_RDONLY);
    if (!file && !is_missing(errno)) fail("Cannot open", name);
    return file;
}

std::optional<File> File::open_as_spelt(std::string_view name) {
    const std::string path = literal_path(name);
    std::optional<File> file = FileSystem::open_path(path, O_RDWR | O_NOFOLLOW, name);
    if (!file && !is_missing(errno))
        file = FileSystem::open_path(path, O_RDONLY | O_NOFOLLOW, name);
    // ELOOP is what O_NOFOLLOW gives when the last part of the path is a link.
    if (!file && errno == ELOOP) fail("Cannot open", name, "Is a symbolic link");
    if (!file && !is_missing(errno)) fail("Cannot open", name);
    if (!file) return std::nullopt;
    struct stat status {};
    // Asks about the open descriptor and not the name, so the file checked is the one that will be
    // used, even if the name has since been given to another.
    if (fstat(file->descriptor_, &status) != 0) fail("Cannot open", name);
    refuse_all_but_a_file(status, name);
    return file;
}

// Fails if the name is taken. `like` lends only its group and permissions, not its contents.
File File::create_new_as_spelt(std::string_view name, const File& like) {
    std::optional<File> file =
        FileSystem::open_path(literal_path(name), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, name);
    if (!file) fail("Cannot create", name);
    struct stat model {};
    if (fstat(like.descriptor_, &model) != 0) fail("Cannot read", like.name_);
    // A user outside the group cannot give the file to it, and leaves it in the user's own.
    [[maybe_unused]] const int group_given = fchown(file->descriptor_, -1, model.st_gid);
    // Unlike the mode given to open, this one is not cut down by the umask.
    if (fchmod(file->descriptor_, model.st_mode & PERMISSION_BITS) != 0)
        fail("Cannot create", name);
    return std::move(*file);
}

// Only one maker at a time, under a lock, makes a draft of the name: one found there was left by a
// maker that died, and goes.
File File::create_draft(std::string_view name, const File& like) {
    const std::string draft = std::string(name) + ".NEW";
    // "A.DB1" has the draft "A.DB1.NEW". A leftover has to go first, as create_new_as_spelt
    // refuses a name that exists.
    if (!FileSystem::unlink(literal_path(draft), draft) && !is_missing(errno)) {
        fail("Cannot delete", draft);
    }
    return create_new_as_spelt(draft, like);
}

File File::open_or_create(std::string_view name) {
    std::optional<File> file = open(name);
    // Without O_EXCL, a file that another station makes after the first attempt is simply opened.
    if (!file) file = FileSystem::open_path(host_path(name), O_RDWR | O_CREAT, name);
    if (!file) fail("Cannot create", name);
    return std::move(*file);
}

std::size_t File::size() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) fail("Cannot read", name_);
    // A folder can be opened for reading, and is caught here when its size is asked for.
    if (S_ISDIR(status.st_mode)) fail("Cannot read", name_, EISDIR);
    return static_cast<std::size_t>(status.st_size);
}

bool File::opened_in_this_process() const {
    return opening_process_ == getpid();
}

FileIdentity File::identity() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) fail("Cannot read", name_);
    const auto nanoseconds = [](const timespec& time) {
        // The seconds are widened to 64 bits before the multiplication. The count of nanoseconds
        // then fits until the year 2262.
        const std::int64_t exact = std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
        return coarse_times ? coarse_times->coarsened(exact) : exact;
    };
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = static_cast<std::uint64_t>(status.st_size),
            .modified_ns = nanoseconds(status.st_mtim),
            .changed_ns = nanoseconds(status.st_ctim)};
}

// Makes a single read, so the result can be shorter than asked: ten bytes wanted five before the
// end give five, and from the end onwards the result is empty. Callers that need the full length
// must check it.
std::string File::read(std::size_t offset, std::size_t length) const {
    std::string bytes(length, '\0');
    const ssize_t count = pread(descriptor_, bytes.data(), length, static_cast<off_t>(offset));
    if (count < 0) fail("Cannot read", name_);
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

void File::write(std::size_t offset, std::string_view bytes) {
    if (!writable_) fail("Cannot write", name_, EACCES);
    // Asked once for each call, because asking also counts the write against every matching fault.
    const WriteFault* const fault = WriteFault::striking(name_, false);
    // DEATH_AFTER lets all the bytes through. The other kinds shorten them here, so the loop below
    // writes only the torn part.
    if (fault && fault->kind_ != WriteFault::DEATH_AFTER) {
        bytes = bytes.substr(0, fault->tear_.made_of(bytes.size()));
    }
    PowerCut* const cut = PowerCut::following(name_);
    if (cut) cut->follow_file(descriptor_);

    // pwrite may take fewer bytes than offered, so the rest is offered again from where it
    // stopped.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(offset + done));
        if (count <= 0) fail("Cannot write", name_);
        done += static_cast<std::size_t>(count);
    }
    if (cut) cut->file_written(descriptor_, offset, bytes);
    // The order matters: the bytes are on their way and reported to the PowerCut before the fault
    // acts. FULL_DISK ends in a Failure, any other kind kills the process on the spot, and only a
    // write without a fault counts as an event.
    if (fault && fault->kind_ != WriteFault::FULL_DISK) raise(SIGKILL);
    if (fault) fail("Cannot write", name_, ENOSPC);
    if (cut) cut->event_made();
}

void File::truncate(std::size_t size) {
    if (!writable_) fail("Cannot write", name_, EACCES);
    PowerCut* const cut = PowerCut::following(name_);
    if (cut) cut->follow_file(descriptor_);
    if (ftruncate(descriptor_, static_cast<off_t>(size)) != 0) fail("Cannot write", name_);
    if (cut) {
        cut->file_truncated(descriptor_, size);
        cut->event_made();
    }
}

// Closing any copy of the descriptor sends a network file's bytes, and costs a local one nothing.
void File::flush() {
    // If dup fails, it gives -1, which close refuses, so that is reported as well.
    if (close(dup(descriptor_)) != 0) fail("Cannot write", name_);
}

void File::sync() {
    // A fault strikes before the real sync, so nothing is reported as synced.
    if (WriteFault::striking(name_, true)) fail("Cannot write", name_, EIO);
    // Covers the file's contents and what is needed to read them back. A new name needs
    // sync_folder_of besides.
    if (fdatasync(descriptor_) != 0) fail("Cannot write", name_);
    if (PowerCut* const cut = PowerCut::following(name_)) cut->file_synced(descriptor_);
}

// Gives a finished draft its proper name, and fails if that name is taken. name_ changes only
// after the rename, since later messages, faults and PowerCuts go by it.
void File::take_name(std::string_view name) {
    if (!FileSystem::rename_new(literal_path(name_), literal_path(name), name)) {
        fail("Cannot create", name);
    }
    name_ = name;
}

// The lock belongs to this open file and not to the process, so that closing another File of the
// same name does not drop it.
void File::lock_byte(std::size_t offset) {
    // The zeros matter: this kind of lock requires l_pid to be 0.
    struct flock byte {};
    // An exclusive lock needs a descriptor open for writing, so a read-only File takes a shared
    // one.
    byte.l_type = writable_ ? F_WRLCK : F_RDLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = static_cast<off_t>(offset);
    byte.l_len = 1;
    // Waits as long as another holder has the byte. A signal that interrupts the wait only starts
    // it again.
    while (fcntl(descriptor_, F_OFD_SETLKW, &byte) != 0) {
        if (errno != EINTR) fail("Cannot lock", name_);
    }
}

// Takes a path in the host's notation, as literal_path is not applied, and the file need not
// exist.
std::string path_from_root(std::string_view path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) throw Failure("Cannot find the folder of", std::string(path));
    return full.string();
}

bool may_make_files_beside(std::string_view name) {
    // Making an entry in a folder needs permission both to write to it and to pass through it.
    return access(folder_of(name).c_str(), W_OK | X_OK) == 0;
}

void sync_folder_of(std::string_view name) {
    const std::string folder = folder_of(name);
    // A folder's sync counts against faults under the name of the file it is done for.
    if (WriteFault::striking(name, true)) fail("Cannot write", name, EIO);
    if (!FileSystem::sync_folder(folder, name)) fail("Cannot write", name);
}

// Steps are counted from half a step before now, which puts the present in the middle of one. With
// a step of two seconds, times from one second ago to just under one second ahead all come out
// equal.
CoarseTimes::CoarseTimes(std::chrono::nanoseconds step)
    : step_ns_(step.count()),
      first_step_ns_(std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count() -
                     step_ns_ / 2),
      outer_(coarse_times) {
    coarse_times = this;
}

// Puts back the head it found, so these objects must be destroyed in the reverse order of their
// making.
CoarseTimes::~CoarseTimes() {
    coarse_times = outer_;
}

std::int64_t CoarseTimes::coarsened(std::int64_t time_ns) const {
    const std::int64_t since = time_ns - first_step_ns_;
    // Division drops towards zero, so a time before the first step needs one more step down. With
    // steps of 10 from 100, a time of 95 gives 0 - 1 steps and becomes 90, while 90 itself divides
    // evenly and stays.
    const std::int64_t steps = since / step_ns_ - (since % step_ns_ < 0 ? 1 : 0);
    return first_step_ns_ + steps * step_ns_;
}

// Says how many bytes of a torn write are made, never all and, from two bytes up, never none. For
// ten bytes, a share of 0.5 gives 5, and a share of 1 gives 10, cut back to 9.
std::size_t WriteFault::Tear::made_of(std::size_t length) const {
    if (length < 2) return 0;
    const auto made = static_cast<std::ptrdiff_t>(share * static_cast<double>(length)) + bytes;
    return static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(made, 1, static_cast<std::ptrdiff_t>(length) - 1));
}

// Joins the front of the list, so that the newest fault is asked first.
WriteFault::WriteFault(std::string name_part, int writes_allowed, Kind kind, Tear tear)
    : name_part_(std::move(name_part)),
      writes_allowed_(writes_allowed),
      kind_(kind),
      tear_(tear),
      outer_(write_fault) {
    write_fault = this;
}

WriteFault::~WriteFault() {
    write_fault = outer_;
}

// Returns the innermost fault whose turn has come, or null. Syncs count only for FAILED_SYNC and
// writes only for the other kinds, and an empty name part matches every name.
const WriteFault* WriteFault::striking(std::string_view name, bool is_sync) {
    const WriteFault* struck = nullptr;
    for (WriteFault* fault = write_fault; fault != nullptr; fault = fault->outer_) {
        const bool counts = (fault->kind_ == FAILED_SYNC) == is_sync &&
                            name.find(fault->name_part_) != std::string_view::npos;
        // The loop goes on after a hit so that outer faults count this call too. With two writes
        // allowed, the third strikes, after which the count is below zero and that fault stays
        // quiet.
        if (counts && fault->writes_allowed_-- == 0 && !struck) struck = fault;
    }
    return struck;
}

}  // namespace platform
