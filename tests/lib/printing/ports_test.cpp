/*
 * Tests the printer ports against real devices: a pseudo-terminal stands in for the serial cable,
 * and a full pipe for a printer that takes nothing more. The tests hold the far end, so they see
 * the exact bytes sent and choose what comes back.
 */
#include "lib/printing/ports.hpp"

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lib/console/scoped_value.hpp"
#include "lib/printing/printer_services.hpp"
#include "tests/lib/printing/printing_test.hpp"

namespace {

using namespace std::string_literals;

class Ports : public PrintingTest {
protected:
    ~Ports() override {
        // An end that was not opened is still -1, and closing that merely fails.
        close(far_end);
        close(near_end);
    }

    PrinterPort serial_cable() {
        EXPECT_EQ(openpty(&far_end, &near_end, nullptr, nullptr, nullptr), 0);
        connect("serial_port_2", ttyname(near_end));
        return con_printer_open({Channel::SERIAL, 1}).value();
    }

    void far_end_sends(std::string_view bytes) const {
        ASSERT_EQ(write(far_end, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    std::string far_end_receives(std::size_t count) const {
        std::string bytes;
        // The read blocks, so asking for more bytes than were sent hangs the test.
        for (char byte = 0; bytes.size() < count && read(far_end, &byte, 1) == 1;) bytes += byte;
        return bytes;
    }

    int far_end = -1;
    int near_end = -1;
};

TEST_F(Ports, ASerialLineCarriesBytesUnchanged) {
    PrinterPort serial = serial_cable();
    EXPECT_TRUE(con_printer_puts(serial, "\n\xff"));
    EXPECT_TRUE(con_printer_putc(serial, '\xff'));
    // In a string \xff stands for a zero byte, while a single character goes out as it is.
    EXPECT_EQ(far_end_receives(3), "\n\0\xff"s);

    // Spaces are dropped and the top bit is cleared, which turns \xc1 into A.
    far_end_sends("O K\xc1\r");
    EXPECT_EQ(con_serial_read_line(serial), "OKA");
}

TEST_F(Ports, AfterXoffNothingIsSentUntilTheNextCharacterHasCome) {
    PrinterPort serial = serial_cable();
    far_end_sends("\x93\x11next\r");
    // Waits for all seven bytes, so that the XOFF, \x93 without its top bit, is there before
    // anything is sent.
    for (int waiting = 0; waiting < 7;) ASSERT_EQ(ioctl(near_end, FIONREAD, &waiting), 0);
    EXPECT_TRUE(con_printer_putc(serial, 'A'));
    EXPECT_EQ(con_serial_read_line(serial), "next");
}

TEST_F(Ports, OnlyTheRenewalsRunRefusesATimedOutLaserWithoutWaiting) {
    ASSERT_EQ(mkfifo("JAMMED", 0600), 0);
    // Opening for both reading and writing needs no partner, and not blocking lets the loop below
    // end once the pipe is full.
    far_end = open("JAMMED", O_RDWR | O_NONBLOCK);
    while (write(far_end, "full", 4) > 0) continue;
    connect("parallel_port_1", "JAMMED");
    suite_config().printer_kind = PRINTER_LASER;

    console.type("{Esc}");
    EXPECT_FALSE(prn_start(job));
    EXPECT_FALSE(console.has_keys_left());

    const ScopedValue renewals(refuses_timed_out_laser, true);
    // This key must stay unread, which shows that neither call stopped to ask.
    console.type("{Esc}");
    EXPECT_FALSE(prn_start(job));
    sys_print_screen(false);
    EXPECT_TRUE(console.has_keys_left());
}

}  // namespace
