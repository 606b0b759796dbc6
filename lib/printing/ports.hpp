// Bytes to and from the office's parallel and serial ports. The settings parallel_port_1,
// parallel_port_2, serial_port_1 and serial_port_2 say what stands behind each (platform/port.hpp).
// Once a printer has been chosen with F4, the setting printer_<its code>, when it is set, stands
// behind the first parallel port instead, so that "printer_03 = lp -d front-desk -o raw" sends the
// jobs to the printer listed with the code 03 in MULTPRN.DAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/config/printer_codes.hpp"
#include "platform/port.hpp"

enum class Channel { PARALLEL, SERIAL };

struct PortAddress {
    Channel channel = Channel::PARALLEL;
    int number = 0;  // 0 is the first
};

struct PrinterPort {
    Channel channel;
    platform::Port port;
};

enum class PrinterStatus {
    READY,
    NOT_RESPONDING,  // not set up, or it cannot be opened
    TIMED_OUT,       // there, but taking nothing
};

PortAddress port_of(const PrinterCodeTable& codes);

PrinterStatus con_printer_status(int parallel_port);

// A serial port is set to 9600 baud, 8 bits, no parity and one stop bit.
std::optional<PrinterPort> con_printer_open(PortAddress address);
std::optional<PrinterPort> con_serial_init(int serial_port, const platform::SerialLine& line);

// A parallel port is waited for as long as it takes. A serial port obeys XOFF, and gives false when
// it times out.
[[nodiscard]] bool con_printer_putc(PrinterPort& printer, char byte);
// Sends PRINTER_CODE_NUL as 0.
[[nodiscard]] bool con_printer_puts(PrinterPort& printer, std::string_view bytes);
std::string with_nuls(std::string_view bytes);

// One try, with PRINTER_CODE_NUL sent as 0.
bool con_printer_putc_lpt1(char byte);
bool con_printer_putc_lpt2(char byte);

// What arrives up to a CR, in seven bits and without blanks. Nothing if a key is pressed first.
std::optional<std::string> con_serial_read_line(PrinterPort& serial);

// Sends the keys and shows what arrives, until Esc.
void con_serial_terminal(PrinterPort& serial);
