// Where a print job's text goes: a printer, a print file or the page preview.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view PRINT_LINE_END = "\r\n";
inline constexpr std::string_view PRINT_FORM_FEED = "\f";

class PrintDevice {
public:
    PrintDevice();
    virtual ~PrintDevice();
    PrintDevice(const PrintDevice&) = delete;
    PrintDevice& operator=(const PrintDevice&) = delete;

    // The device of the job under way, if any. The hot keys interrupt a job and reach it here.
    static PrintDevice* running();

    // Text in which a printer obeys the in-line marks.
    virtual void emit(std::string_view text) { emit_plain(text); }
    virtual void emit_plain(std::string_view text) = 0;
    virtual void pound() = 0;
    virtual void underline(bool on) = 0;
    // Brackets the page header and footer.
    virtual void heading(bool /*on*/) {}
    virtual void reset() {}
    // Throws Failure when the printout did not arrive whole.
    virtual void finish() = 0;

    // The rows of the program's screen, even while the device covers it.
    virtual std::vector<std::string> screen_rows() const;

    // Set when the operator chooses another printer: the job then starts again on that one.
    bool printer_changed = false;

private:
    PrintDevice* interrupted_;
};
