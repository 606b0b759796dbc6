// Files, by the names that the suite uses for them.
//
// A name matches without regard to case, and a backslash separates folders. A relative name, or
// one under "\MBUREX\", lies in the install directory, which is the current one. A missing file
// is an ordinary answer; whatever else goes wrong throws a Failure that names the file.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The operating system's path for a name. What does not exist yet keeps its spelling.
std::string host_path(std::string_view name);

// True when the name can only mean a file of the folder that it is looked for in.
bool is_bare_name(std::string_view name);

bool file_exists(std::string_view name);

// Whether the name, spelt just as on the disk, is taken, or may be: a name that cannot be looked at
// counts as taken. No folder is read for the name in another letter case.
bool name_is_taken_as_spelt(std::string_view name);

// The names of the files in a folder, which is empty or ends in its backslash, in no order.
std::vector<std::string> list_files(std::string_view folder);

// Every byte of the file, or nothing when it is missing.
std::optional<std::string> read_file(std::string_view name);

// The same with CR LF read as LF, up to the first Ctrl-Z.
std::optional<std::string> read_text_file(std::string_view name);

// Every byte of the file at a name spelt just as on the disk, or nothing when it is missing. Only a
// file itself is read: a symbolic link, a file with another name too, a folder or a pipe at the
// name is a failure. An empty file is read whatever its permissions.
std::optional<std::string> read_file_as_spelt(std::string_view name);

// Creates or replaces the file in one step: a reader, or a failure, finds the old bytes or the new.
void replace_file(std::string_view name, std::string_view bytes);

// The same with LF written as CR LF.
void replace_text_file(std::string_view name, std::string_view text);

// Adds all of the bytes or none, to a file that is created if need be.
void append_file(std::string_view name, std::string_view bytes);

// False, with nothing written, when the name is taken. Others find the whole file or none.
[[nodiscard]] bool create_new_file(std::string_view name, std::string_view bytes = {});

// The same, with the file and its name on the disk itself when it returns true.
[[nodiscard]] bool create_new_file_on_disk(std::string_view name, std::string_view bytes);

// A missing file is no failure.
void remove_file(std::string_view name);

// The same, with the removal on the disk itself when it returns.
void remove_file_on_disk(std::string_view name);

// Eight characters to which a work file's extension is added, different for every call on every
// station. It leaves no file behind.
std::string sys_unique_name();

// Eight characters that stay the same while the programs replace one another at this terminal, and
// differ from those of every other station.
std::string station_name();

struct DiskSpace {
    std::uint64_t free_bytes;
    std::uint64_t free_clusters;
    std::uint64_t total_bytes;
};

DiskSpace disk_space(std::string_view folder = ".");

// What tells one state of a file from another: any write, or another file in its place, changes it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;

    bool operator==(const FileIdentity&) const = default;
};

// An open file, read and written in place.
class File {
public:
    // Nothing when it is missing. A file that may not be written is opened for reading alone.
    static std::optional<File> open(std::string_view name);
    // The same for a name spelt just as on the disk, which costs no search when it is missing.
    // Only a file itself is opened, as by read_file_as_spelt.
    static std::optional<File> open_as_spelt(std::string_view name);
    // Makes a new file where nothing, not even a dangling link, has the name, with the permissions
    // and group of `like`, whatever the umask.
    static File create_new_as_spelt(std::string_view name, const File& like);
    // The same under `name` with ".NEW" added, for a file that is to have that name only once it
    // is whole (take_name), and that only the holder of a lock makes: a draft that another maker
    // left there, dying, is removed first.
    static File create_draft(std::string_view name, const File& like);
    static File open_or_create(std::string_view name);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    const std::string& name() const { return name_; }
    bool is_writable() const { return writable_; }
    std::size_t size() const;
    FileIdentity identity() const;

    // False in a process forked after the file was opened, which shares its locks with its parent.
    bool opened_in_this_process() const;

    // Fewer bytes where the file ends.
    std::string read(std::size_t offset, std::size_t length) const;
    void write(std::size_t offset, std::string_view bytes);
    void truncate(std::size_t size);

    // A shared directory may find its disk full only now.
    void flush();

    // Puts what was written on the disk itself, where a power cut cannot take it back.
    void sync();

    // Gives the file a name spelt just so, where nothing has it yet, and takes its old name away.
    // The name is on the disk itself after the next sync of its folder. Where the disk cannot do
    // that in one step, no other station may be making the name meanwhile.
    void take_name(std::string_view name);

    // Sleeps until no other station or File holds the byte, then holds it for as long as this
    // object lives. Files opened for reading alone keep out writers but not each other.
    void lock_byte(std::size_t offset);

private:
    File(int descriptor, std::string_view name, bool writable);

    int descriptor_;
    std::string name_;
    bool writable_;
    int opening_process_;

    friend class FileSystem;
};

// Puts the names that were made or removed in the folder of `name` on the disk itself.
void sync_folder_of(std::string_view name);

// Whether files may be made and removed in the folder of `name`.
bool may_make_files_beside(std::string_view name);

// The operating system's path from the root for a path of it, which may be given from the current
// directory.
std::string path_from_root(std::string_view path);

// For tests: while it lives, one write fails part way as on a full disk, or the process dies there
// as if killed or switched off: with some of the write made, as its Tear says, or just after the
// whole of it. That is the write to a file whose name holds `name_part` that comes after
// `writes_allowed` such writes. Of the kind FAILED_SYNC it is instead a sync, of such a file or of
// its folder, that fails as a disk that cannot be written does. Several may live at once, one
// within another's scope, each counting for itself.
class WriteFault {
public:
    enum Kind { FULL_DISK, DEATH_TORN, DEATH_AFTER, FAILED_SYNC };

    // How much of the write is made before it fails or the process dies, from its start: `share`
    // of its bytes and `bytes` more, but always one byte at least and one fewer than all, so that
    // every tear falls inside a short write as inside a long one. A write of one byte is not made.
    struct Tear {
        double share;
        std::ptrdiff_t bytes;

        std::size_t made_of(std::size_t length) const;
    };
    static constexpr Tear HALF_WAY{.share = 0.5};

    explicit WriteFault(std::string name_part = "", int writes_allowed = 0, Kind kind = FULL_DISK,
                        Tear tear = HALF_WAY);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

    bool has_struck() const { return writes_allowed_ < 0; }

private:
    // The fault for which this write or sync to the file of that name is the one to fail, if any.
    static const WriteFault* striking(std::string_view name, bool is_sync);

    std::string name_part_;
    int writes_allowed_;
    Kind kind_;
    Tear tear_;
    WriteFault* outer_;

    friend class File;
    friend void sync_folder_of(std::string_view name);
};

// For tests: while it lives, a file's identity tells its times only in whole steps, as a shared
// folder that keeps coarse times does, so that writes within one step leave them as they were. Its
// first step begins half a step before it does, so that all that a short test does falls within
// one step. The innermost of those that live is the one that counts.
class CoarseTimes {
public:
    explicit CoarseTimes(std::chrono::nanoseconds step = std::chrono::seconds(2));
    ~CoarseTimes();
    CoarseTimes(const CoarseTimes&) = delete;
    CoarseTimes& operator=(const CoarseTimes&) = delete;

private:
    std::int64_t coarsened(std::int64_t time_ns) const;

    std::int64_t step_ns_;
    std::int64_t first_step_ns_;
    CoarseTimes* outer_;

    friend class File;
};

// For tests: while it lives, the power fails just after the event that comes after
// `events_allowed` such events on files whose names hold `name_part`. An event is a write, a
// truncation, a sync, a file made, linked, renamed or removed, or a sync of a folder that holds
// such a file, by whatever name. The process then dies at once, as if switched off, and of what it
// did to those files since the PowerCut began, only what reached the disk itself survives, as
// `survivor` says.
//
// On the disk itself a file's bytes and length are as at its last sync, or as at its first event,
// or empty for a file made since, and of the writes and truncations since then those that the
// survivor keeps; which file a name stands for, if any, is as at the last sync of its folder, or
// as the names were made. The dying process puts the names and files back so, and a test then
// finds them as a power cut would have left them. A WriteFault may live beside a PowerCut.
class PowerCut {
public:
    // What reaches the disk of a file's writes and truncations since its last sync.
    enum class Bytes {
        NONE,
        ALL,
        WHOLE_WRITES,  // some of them, each whole, made in their order over the synced bytes
        // Each page or sector that they touched holds its bytes as at some moment since the sync,
        // chosen unit by unit, and the length is as at some moment too. Beyond the synced end a
        // unit that holds nothing of the writes holds zeros.
        PAGES,
        SECTORS,
    };
    static constexpr std::size_t PAGE_SIZE = 4096;
    static constexpr std::size_t SECTOR_SIZE = 512;

    // Which of a file's writes reach the disk whole, or which of the units that they touched, in
    // the order of the file, hold their last bytes, while the others hold their bytes as synced
    // and the file has its last length. RANDOM instead chooses, from the seed, each write, or each
    // unit's moment and the length's from that of the sync to the last.
    enum class Pattern {
        ALL_BUT_LAST,
        ONLY_FIRST,
        FIRST_AND_EVERY_OTHER,
        SECOND_AND_EVERY_OTHER,
        RANDOM
    };

    struct Survivor {
        Bytes bytes;
        bool names_as_made;  // or as at their folder's last sync
        Pattern pattern;     // of WHOLE_WRITES, PAGES and SECTORS
        unsigned seed;       // of RANDOM

        // For a test's trace: "sectors, at random (seed 2), names as made".
        std::string name() const;
        bool operator==(const Survivor&) const = default;
    };
    static const Survivor NOTHING_UNSYNCED;
    static const Survivor NAMES_NOT_BYTES;
    static const Survivor BYTES_NOT_NAMES;

    PowerCut(std::string name_part, int events_allowed, Survivor survivor = NOTHING_UNSYNCED);
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

private:
    struct Disk;

    // What the file functions tell of a change to a file whose name holds the part: before it,
    // the names and the open file that it touches; after it, what it wrote, and that it was made.
    static PowerCut* following(std::string_view name);
    void follow_names(std::initializer_list<std::string_view> paths);
    void follow_file(int descriptor);
    void file_written(int descriptor, std::size_t offset, std::string_view bytes);
    void file_truncated(int descriptor, std::size_t size);
    void event_made();
    void file_synced(int descriptor);
    // Any folder sync, while a PowerCut lives.
    static void folder_synced(const std::string& folder, std::string_view name);

    [[noreturn]] void strike();

    std::string name_part_;
    int events_allowed_;
    Survivor survivor_;
    std::unique_ptr<Disk> disk_;

    friend class File;
    friend class FileSystem;
};

inline constexpr PowerCut::Survivor PowerCut::NOTHING_UNSYNCED{.bytes = Bytes::NONE,
                                                               .names_as_made = false};
inline constexpr PowerCut::Survivor PowerCut::NAMES_NOT_BYTES{.bytes = Bytes::NONE,
                                                              .names_as_made = true};
inline constexpr PowerCut::Survivor PowerCut::BYTES_NOT_NAMES{.bytes = Bytes::ALL,
                                                              .names_as_made = false};

}  // namespace platform
