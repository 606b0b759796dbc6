#include "lib/printing/ports.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/console/console.hpp"
#include "lib/text/text.hpp"

namespace {

using namespace std::chrono_literals;

constexpr auto TIME_OUT = 1000ms;
constexpr auto BETWEEN_KEY_POLLS = 50ms;
constexpr int SERIAL_ATTEMPTS = 11;
constexpr char XOFF = '\x13';

char seven_bits(char byte) {
    return static_cast<char>(byte & 0x7f);
}

std::string_view destination_of(PortAddress address) {
    const SuiteConfig& config = suite_config();
    const bool is_first_parallel = address.channel == Channel::PARALLEL && address.number == 0;
    if (is_first_parallel && !config.printer_code.empty()) {
        const std::string_view chosen = config.settings.value("printer_" + config.printer_code);
        if (!chosen.empty()) return chosen;
    }
    return config.settings.value(
        format_text("%s_port_%d", address.channel == Channel::SERIAL ? "serial" : "parallel",
                    address.number + 1));
}

std::optional<PrinterPort> open_port(PortAddress address) {
    std::optional<platform::Port> port = platform::Port::open(destination_of(address));
    if (!port) return std::nullopt;
    return PrinterPort{address.channel, std::move(*port)};
}

bool send_serial(platform::Port& port, char byte) {
    if (seven_bits(port.receive(0ms).value_or('\0')) == XOFF) {
        while (!port.receive(TIME_OUT)) continue;
    }
    for (int attempt = 0; attempt < SERIAL_ATTEMPTS; ++attempt) {
        if (port.send(byte, TIME_OUT)) return true;
    }
    return false;
}

bool send_once(int parallel_port, char byte) {
    std::optional<PrinterPort> printer = open_port({Channel::PARALLEL, parallel_port});
    if (!printer || !printer->port.send(byte == PRINTER_CODE_NUL ? '\0' : byte, TIME_OUT)) {
        return false;
    }
    printer->port.close();
    return true;
}

}  // namespace

PortAddress port_of(const PrinterCodeTable& codes) {
    return {codes.port.at(0) == 0 ? Channel::PARALLEL : Channel::SERIAL, codes.port.at(1)};
}

PrinterStatus con_printer_status(int parallel_port) {
    const std::optional<PrinterPort> printer = open_port({Channel::PARALLEL, parallel_port});
    if (!printer) return PrinterStatus::NOT_RESPONDING;
    return printer->port.is_ready_within(TIME_OUT) ? PrinterStatus::READY
                                                   : PrinterStatus::TIMED_OUT;
}

std::optional<PrinterPort> con_printer_open(PortAddress address) {
    if (address.channel == Channel::SERIAL) return con_serial_init(address.number, {});
    return open_port(address);
}

std::optional<PrinterPort> con_serial_init(int serial_port, const platform::SerialLine& line) {
    std::optional<PrinterPort> serial = open_port({Channel::SERIAL, serial_port});
    if (serial && !serial->port.set_line(line)) return std::nullopt;
    return serial;
}

bool con_printer_putc(PrinterPort& printer, char byte) {
    if (printer.channel == Channel::SERIAL) return send_serial(printer.port, byte);
    while (!printer.port.send(byte, TIME_OUT)) continue;
    return true;
}

bool con_printer_puts(PrinterPort& printer, std::string_view bytes) {
    return std::ranges::all_of(with_nuls(bytes),
                               [&](char byte) { return con_printer_putc(printer, byte); });
}

std::string with_nuls(std::string_view bytes) {
    std::string sent(bytes);
    std::ranges::replace(sent, PRINTER_CODE_NUL, '\0');
    return sent;
}

bool con_printer_putc_lpt1(char byte) {
    return send_once(0, byte);
}

bool con_printer_putc_lpt2(char byte) {
    return send_once(1, byte);
}

std::optional<std::string> con_serial_read_line(PrinterPort& serial) {
    std::string line;
    while (con_poll_key() == KEY_NONE) {
        const char character = seven_bits(serial.port.receive(BETWEEN_KEY_POLLS).value_or(' '));
        if (character == '\r') return line;
        if (character != ' ') line += character;
    }
    return std::nullopt;
}

void con_serial_terminal(PrinterPort& serial) {
    for (KeyEvent key = KEY_NONE; key != KEY_ESC; key = con_poll_key()) {
        const char typed = character_of(key);
        if (typed != '\0' && !serial.port.send(typed, TIME_OUT)) return;
        if (const auto arrived = serial.port.receive(BETWEEN_KEY_POLLS)) {
            con_puts(std::string(1, *arrived));
        }
    }
}
