// An open parallel or serial port. What stands behind it is a device ("/dev/usb/lp0"), a file that
// is added to ("LPT1.OUT"), or a spooler command that is given the whole job ("lp -o raw").
//
// A destination is a command if it begins with "|", or has arguments and does not begin with "/".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/programs.hpp"

namespace platform {

struct SerialLine {
    enum class Parity { NONE, ODD, EVEN };

    int baud = 9600;  // 110 to 9600
    Parity parity = Parity::NONE;
    bool seven_bits = false;
    bool two_stop_bits = false;
};

class Port {
public:
    // Nothing when the destination is empty or cannot be opened.
    static std::optional<Port> open(std::string_view destination);

    Port(Port&& other) noexcept;
    ~Port();

    const std::string& destination() const { return destination_; }

    // Only a terminal device has a line to set, and only it ever receives anything.
    bool set_line(const SerialLine& line);
    std::optional<char> receive(std::chrono::milliseconds patience);

    bool is_ready_within(std::chrono::milliseconds patience) const;

    // False if the port does not take the byte in time. An error throws Failure.
    [[nodiscard]] bool send(char byte, std::chrono::milliseconds patience);

    // Ends the job; only now does a spooler get it. Throws Failure if it was not delivered.
    void close();

private:
    explicit Port(std::string_view destination) : destination_(destination) {}

    std::string destination_;
    int descriptor_ = -1;
    bool is_terminal_ = false;
    Command spooler_;
    std::string spooled_;
};

}  // namespace platform
