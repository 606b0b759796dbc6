/*
 * Turns a job's text and settings into the control codes of a matrix printer, a laser printer or a
 * print file, all behind the PrintDevice interface. The open functions take a code table from the
 * configuration, build the device and send the job's settings; the caller then emits text and ends
 * with finish. The devices part at emit_plain: a printer sends the bytes to its port at once,
 * while a print file gathers them in memory until finish. A null device means that the printer was
 * not ready, whereas a port that cannot be opened or written to throws Failure.
 */
#include "lib/printing/printers.hpp"

#include "lib/config/config.hpp"
#include "lib/printing/ports.hpp"
#include "lib/printing/printer_services.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace {

constexpr char UNDERLINE_MARK = '|';
constexpr char DOUBLE_WIDTH_MARK = '^';
constexpr char BOLD_MARK = '@';

// Unlike underline and bold this has no matching code for off here, so each mark in a text sends
// the same two bytes.
constexpr std::string_view DOUBLE_WIDTH = "\033\016";

// The codes that an installation cannot change.
struct FixedCodes {
    std::string_view reset;
    std::string_view bold_on;
    std::string_view bold_off;
};

constexpr FixedCodes MATRIX_CODES{"\033@", "\033E", "\033F"};
// The matrix printer's bold is the laser's reset, and would throw the page out.
constexpr FixedCodes LASER_CODES{"\033E", "\033(s3B", "\033(s0B"};

// Any pitch other than ten or twelve gets the code for seventeen. The reference points into the
// table, so no text is copied.
const std::string& pitch_code(const PrinterCodeTable& codes, Pitch pitch) {
    if (pitch == Pitch::TEN) return codes.pitch_10;
    return pitch == Pitch::TWELVE ? codes.pitch_12 : codes.pitch_17;
}

const std::string& quality_code(const PrinterCodeTable& codes, const PrintJob& job) {
    return job.letter_quality ? codes.letter_quality_on : codes.letter_quality_off;
}

// Holds the table by reference, so the table must outlive the device. Its codes go out through
// emit_plain, which leaves their destination to the derived class.
class CodedDevice : public PrintDevice {
public:
    explicit CodedDevice(const PrinterCodeTable& codes) : codes_(codes) {}

    void pound() override { emit_plain(codes_.pound_sign); }
    void underline(bool on) override {
        emit_plain(on ? codes_.underline_on : codes_.underline_off);
    }

private:
    const PrinterCodeTable& codes_;
};

class Printer : public CodedDevice {
public:
    Printer(PrinterPort port, const PrinterCodeTable& codes, const FixedCodes& fixed)
        : CodedDevice(codes), printer_(std::move(port)), fixed_(fixed) {}

    // The marks are swallowed and replaced by codes: "@Total@" sends bold on, the five letters and
    // bold off. Both states start as off in each call, so a pair of marks must open and close
    // within one text.
    void emit(std::string_view text) override {
        bool underlined = false;
        bool bold = false;
        for (const char character : text) {
            switch (character) {
                case UNDERLINE_MARK:
                    underlined = !underlined;
                    underline(underlined);
                    break;
                case BOLD_MARK:
                    bold = !bold;
                    emit_plain(bold ? fixed_.bold_on : fixed_.bold_off);
                    break;
                case DOUBLE_WIDTH_MARK: emit_plain(DOUBLE_WIDTH); break;
                case POUND_SIGN: pound(); break;
                default: emit_plain({&character, 1});
            }
        }
    }

    void emit_plain(std::string_view text) override {
        if (!con_printer_puts(printer_, text)) {
            throw Failure("Cannot print to", printer_.port.destination());
        }
    }

    void reset() override { emit_plain(fixed_.reset); }

    // The reset has to come before the close, since it is sent through the same port.
    void finish() override {
        reset();
        printer_.port.close();
    }

private:
    PrinterPort printer_;
    FixedCodes fixed_;
};

// A renewal listing leaves hundreds of print files, so the numbers taken are passed in strides.
std::string create_print_file() {
    // With PRN00001 to PRN00437 present, the stride of 400 brings taken to 400 and that of 20 to
    // 420; single steps then find 438 free. Gaps below a number reached by a stride are passed
    // over.
    const auto name = [](int number) { return format_text("PRN%05d.PRN", number); };
    int taken = 0;
    for (const int stride : {400, 20}) {
        while (platform::file_exists(name(taken + stride))) taken += stride;
    }
    while (!platform::create_new_file(name(taken + 1))) ++taken;
    // A successful creation ends the loop before taken is raised, so this is the name just
    // created.
    return name(taken + 1);
}

class PrintFile : public CodedDevice {
public:
    PrintFile() : CodedDevice(suite_config().matrix_codes) {}

    void emit_plain(std::string_view text) override { bytes_ += with_nuls(text); }
    void finish() override { platform::append_file(name_, bytes_); }

private:
    // Constructing the device already creates the file and so claims its number, but the contents
    // arrive only with finish.
    std::string name_ = create_print_file();
    std::string bytes_;
};

// Only a parallel port is waited for; any other channel is opened directly. The reset clears what
// an earlier job may have left set, so pitch and quality must be sent after it.
std::unique_ptr<PrintDevice> open_printer(const PrinterCodeTable& codes, const FixedCodes& fixed) {
    const PortAddress address = port_of(codes);
    if (address.channel == Channel::PARALLEL && !sys_wait_printer(address.number)) return nullptr;
    std::optional<PrinterPort> port = con_printer_open(address);
    if (!port) throw Failure("Cannot open the printer's port");
    auto printer = std::make_unique<Printer>(std::move(*port), codes, fixed);
    printer->reset();
    return printer;
}

bool has_timed_out(PortAddress address) {
    return address.channel == Channel::PARALLEL &&
           con_printer_status(address.number) == PrinterStatus::TIMED_OUT;
}

}  // namespace

std::unique_ptr<PrintDevice> open_matrix_printer(const PrintJob& job) {
    const PrinterCodeTable& codes = suite_config().matrix_codes;
    std::unique_ptr<PrintDevice> printer = open_printer(codes, MATRIX_CODES);
    if (printer) printer->emit_plain(pitch_code(codes, job.pitch) + quality_code(codes, job));
    return printer;
}

std::unique_ptr<PrintDevice> open_laser_printer(const PrintJob& job) {
    const PrinterCodeTable& codes = suite_config().laser_codes;
    // This test comes before open_printer so that a timed-out laser is refused without the
    // operator seeing the waiting box.
    if (refuses_timed_out_laser && has_timed_out(port_of(codes))) return nullptr;
    std::unique_ptr<PrintDevice> printer = open_printer(codes, LASER_CODES);
    if (!printer) return nullptr;
    // Pitches ten and twelve send no code here and leave the laser at the pitch it has after its
    // reset.
    if (job.pitch == Pitch::SEVENTEEN) printer->emit_plain(codes.pitch_17);
    printer->emit_plain(quality_code(codes, job));
    return printer;
}

std::unique_ptr<PrintDevice> open_print_file(const PrintJob& job) {
    const PrinterCodeTable& codes = suite_config().matrix_codes;
    auto file = std::make_unique<PrintFile>();
    file->emit_plain(pitch_code(codes, job.pitch) + quality_code(codes, job));
    return file;
}
