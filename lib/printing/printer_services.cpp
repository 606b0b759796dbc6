#include "lib/printing/printer_services.hpp"

#include <algorithm>
#include <array>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "lib/printing/ports.hpp"
#include "lib/printing/print_job.hpp"
#include "platform/failure.hpp"

namespace {

constexpr Area WARNING_BOX{20, 9, 60, 14};
constexpr std::array<std::string_view, WARNING_BOX.height()> WARNING{
    "                                         ",  //
    "    ERROR: PRINTER IS NOT RESPONDING     ",  //
    "                                         ",  //
    "   Please Check Printer is ON & ONLINE   ",  //
    "       Press Any Key To Continue         ",  //
    "                                         ",
};

KeyEvent warn_not_responding() {
    const SavedArea under(with_shadow(WARNING_BOX));
    sys_buzz();
    sys_buzz();
    const ColourScheme& colours = suite_config().colours;
    const Attribute colour = suite_config().is_colour() ? colours.normal_on_alert() : colours.bar;
    int row = WARNING_BOX.top;
    for (const std::string_view line : WARNING)
        con_put_cells({WARNING_BOX.left, row++}, line, colour);
    sys_shadow(with_shadow(WARNING_BOX));
    return sys_get_key();
}

// The screen's arrows and other signs below the blank are commands to a printer.
bool is_printer_command(char character) {
    return static_cast<unsigned char>(character) < ' ';
}

void print_screen_on(PrintDevice& device) {
    for (std::string& row : device.screen_rows()) {
        std::ranges::replace_if(row, is_printer_command, ' ');
        device.emit_plain(row.append(PRINT_LINE_END));
    }
}

// A failure is shown here: a hot key must not cost the operator the screen that is being filled in.
void print_screen_as_a_job() try {
    PrintJob job;
    job.pitch = Pitch::TWELVE;
    if (!prn_start(job)) return;
    print_screen_on(*job.device);
    prn_end(job);
} catch (const Failure& failure) {
    show_error_and_wait(failure.what());
}

}  // namespace

// Through the job's own device, whichever kind it is, never straight to the first parallel port.
void sys_print_screen(bool own_job) {
    if (!own_job) return print_screen_as_a_job();
    if (PrintDevice* device = PrintDevice::running()) print_screen_on(*device);
}

bool sys_wait_printer(int port) {
    while (con_printer_status(port) != PrinterStatus::READY) {
        if (warn_not_responding() == KEY_ESC) return false;
    }
    return true;
}

void sys_show_printer_kind() {
    if (printer_kind_col == 0) return;
    const bool laser = suite_config().printer_kind == PRINTER_LASER;
    con_cursor_hide();
    con_put_cells(con_absolute({printer_kind_col, printer_kind_row}),
                  laser ? "Printer Selected : Laser " : "Printer Selected : Matrix",
                  suite_config().colours.bright);
}
