// A printout, from prn_start to prn_end, on the current kind of printer. The job counts lines and
// pages and prints each page's header and footer.
//
//     PrintJob job;
//     prn_load_printer_def(job, QUOTES_PRINTER);
//     job.pitch = Pitch::TWELVE;
//     if (!prn_start(job)) return;
//     prn_text_at(job, 5, "Premium");
//     prn_new_line(job);
//     prn_end(job);
//
// A printer obeys marks in the text: |underlined|, ^double width^ and @bold@. What cannot be
// written throws Failure. Once the operator has left the preview, the rest of the job is dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lib/printing/print_device.hpp"
#include "lib/printing/printer_def.hpp"

// Characters per inch.
enum class Pitch { TEN, TWELVE, SEVENTEEN };

inline constexpr int USUAL_LINE_WIDTH = 73;

struct PrintJob {
    Pitch pitch = Pitch::SEVENTEEN;
    bool letter_quality = false;
    bool form_feed = true;  // after each page's footer
    int page_length = 65;

    // For the caller's own layout.
    int left_margin = 0;
    int line_width = USUAL_LINE_WIDTH;

    // How prn_text prints.
    bool underline = false;
    bool trim = false;  // leaves out trailing blanks

    int head_before = 2;  // blank lines
    std::string header_text;
    int head_after = 2;
    std::string second_header;  // emptied by prn_start

    int foot_before = 2;
    int footer_indent = 0;
    std::string footer_text;
    bool page_numbers = true;
    int foot_after = 2;

    int page_number = 0;
    int line = 0;    // 0 at the top of a page, before its header
    int column = 0;  // characters printed on this line
    std::unique_ptr<PrintDevice> device;
};

// The renewals program gives up at once on a laser printer whose port has timed out, in its own
// jobs and in the print of the screen alike; the others wait for it as for any printer that is not
// ready.
inline bool refuses_timed_out_laser = false;

// Takes the page layout and the kind of printer from PRINTER.PDF. What the file leaves blank or
// lacks stays as it is.
void prn_load_printer_def(PrintJob& job, PrinterUse use);

// False when the printer is not ready and the operator gives up.
[[nodiscard]] bool prn_start(PrintJob& job);

void prn_text(PrintJob& job, std::string_view text);

// Blanks, at least one, until `column` characters are on the line; then the text.
void prn_text_at(PrintJob& job, int column, std::string_view text);

// The same blanks, then the pound sign.
void prn_advance_to(PrintJob& job, int column);
void prn_pound(PrintJob& job);

// Sends the text, line ends and form feeds included, without counting it and without a header.
void prn_emit(PrintJob& job, std::string_view text);

void prn_new_line(PrintJob& job, int count = 1);

// Prints the header if the job is at the top of a page. Every text and new line does this first.
void prn_page_header(PrintJob& job);

// Fills the page and prints its footer.
void prn_form_feed(PrintJob& job);

void prn_reset(PrintJob& job);

// Delivers the printout. The preview waits for a key and then puts the screen back.
void prn_end(PrintJob& job);
