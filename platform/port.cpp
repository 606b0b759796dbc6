/*
 * Carries a print job byte by byte to a device, a file or a spooler command. Port::open decides
 * which: a filled spooler_ means a command, otherwise descriptor_ is open. For a command, send
 * only gathers bytes and close runs it with them; for the rest, send waits with poll and writes at
 * once. The job must end with close, since the destructor just releases the descriptor and reports
 * nothing.
 */
#include "platform/port.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace platform {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds LAST_BYTE_PATIENCE{10'000};

// An empty result means that the destination is no command. Words are split at white space alone,
// so quotes have no effect: "lp -o raw" gives three words. The "|" is what lets a single word be a
// command.
Command command_in(std::string_view destination) {
    if (destination.starts_with('|')) {
        destination.remove_prefix(1);
    } else if (destination.starts_with('/') || destination.find(' ') == std::string_view::npos) {
        return {};
    }
    std::istringstream words{std::string(destination)};
    return {std::istream_iterator<std::string>(words), {}};
}

int open_for_printing(const std::string& path) {
    // Without O_NONBLOCK a busy device could hold up a write past the caller's patience. O_NOCTTY
    // keeps a serial line from becoming the controlling terminal.
    constexpr int FLAGS = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    std::error_code missing;
    if (std::filesystem::is_character_file(path, missing)) {
        // Reading as well is needed for receive. A device that refuses it is opened for writing
        // alone below.
        const int two_way = ::open(path.c_str(), FLAGS | O_RDWR);
        if (two_way >= 0) return two_way;
    }
    // An unplugged printer's device must not be replaced by a file.
    const int create = path.starts_with("/dev/") ? 0 : O_CREAT;
    return ::open(path.c_str(), FLAGS | O_WRONLY | create, 0666);
}

// poll ignores a negative descriptor and merely sleeps, so the answer is then false after the full
// wait. An error or hang-up on the descriptor counts as ready, and the read or write that follows
// meets it.
bool wait_for(int descriptor, short event, milliseconds patience) {
    pollfd watched{descriptor, event, 0};
    return poll(&watched, 1, static_cast<int>(patience.count())) > 0;
}

// Call it straight after the failed read or write, before anything else can change errno.
bool may_try_again() {
    return errno == EAGAIN || errno == EINTR;
}

std::optional<speed_t> speed_of(int baud) {
    static const std::map<int, speed_t> speeds{{110, B110},   {150, B150},   {300, B300},
                                               {600, B600},   {1200, B1200}, {2400, B2400},
                                               {4800, B4800}, {9600, B9600}};
    return speeds.contains(baud) ? std::optional(speeds.at(baud)) : std::nullopt;
}

}  // namespace

std::optional<Port> Port::open(std::string_view destination) {
    if (destination.empty() || destination == "|") return std::nullopt;
    Port port(destination);
    port.spooler_ = command_in(destination);
    if (!port.spooler_.empty()) {
        if (!can_run(port.spooler_)) return std::nullopt;
        return port;
    }
    // A path from the root is used as it stands; other names go through host_path.
    port.descriptor_ = open_for_printing(destination.starts_with('/') ? port.destination_
                                                                      : host_path(destination));
    if (port.descriptor_ < 0) return std::nullopt;
    port.is_terminal_ = isatty(port.descriptor_) != 0;
    return port;
}

// The moved-from port gets -1, so that its destructor does not close the descriptor now held here.
Port::Port(Port&& other) noexcept
    : destination_(std::move(other.destination_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      is_terminal_(other.is_terminal_),
      spooler_(std::move(other.spooler_)),
      spooled_(std::move(other.spooled_)) {}

Port::~Port() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool Port::set_line(const SerialLine& line) {
    // Files and commands have no line, so there is nothing to fail.
    if (!is_terminal_) return true;
    const std::optional<speed_t> speed = speed_of(line.baud);
    termios settings{};
    if (!speed || tcgetattr(descriptor_, &settings) != 0) return false;
    cfmakeraw(&settings);
    // The new settings are only added by "or", so old bits must go first. PARENB is not listed
    // because cfmakeraw has cleared it already.
    settings.c_cflag &= ~(CSIZE | CSTOPB | PARODD);
    settings.c_cflag |= CLOCAL | CREAD | (line.seven_bits ? CS7 : CS8);
    if (line.two_stop_bits) settings.c_cflag |= CSTOPB;
    if (line.parity != SerialLine::Parity::NONE) settings.c_cflag |= PARENB;
    if (line.parity == SerialLine::Parity::ODD) settings.c_cflag |= PARODD;
    cfsetspeed(&settings, *speed);
    return tcsetattr(descriptor_, TCSANOW, &settings) == 0;
}

std::optional<char> Port::receive(milliseconds patience) {
    // What is no terminal waits out its patience and receives nothing.
    if (!wait_for(is_terminal_ ? descriptor_ : -1, POLLIN, patience)) return std::nullopt;
    char byte = 0;
    const ssize_t count = read(descriptor_, &byte, 1);
    if (count == 1) return byte;
    // A count of 0, the end of input, is not excused here and throws as an error does.
    if (count < 0 && may_try_again()) return std::nullopt;
    throw Failure("Cannot read", destination_);
}

bool Port::is_ready_within(milliseconds patience) const {
    return !spooler_.empty() || wait_for(descriptor_, POLLOUT, patience);
}

bool Port::send(char byte, milliseconds patience) {
    if (!spooler_.empty()) {
        spooled_ += byte;
        return true;
    }
    if (!is_ready_within(patience)) return false;
    const ssize_t count = write(descriptor_, &byte, 1);
    if (count < 0 && !may_try_again()) throw Failure("Cannot print to", destination_);
    // False means that the byte was not taken, so the caller still has it to send again.
    return count == 1;
}

void Port::close() {
    // The descriptor is swapped for -1 before closing, so the destructor cannot close it twice. If
    // the wait runs out, it stays in place and the destructor closes it.
    const bool delivered = spooler_.empty() ? is_ready_within(LAST_BYTE_PATIENCE) &&
                                                  ::close(std::exchange(descriptor_, -1)) == 0
                                            : run_quietly(spooler_, std::exchange(spooled_, {}));
    if (!delivered) throw Failure("Cannot print to", destination_);
}

}  // namespace platform
