#include "lib/printing/print_job.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/printing/preview_device.hpp"
#include "lib/printing/printers.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"

namespace {

// A kind that we do not know is shown to the operator as a matrix printer, so it prints as one.
std::unique_ptr<PrintDevice> open_device(const PrintJob& job, char kind) {
    switch (kind) {
        case PRINTER_SCREEN: return open_preview();
        case PRINTER_FILE: return open_print_file(job);
        case PRINTER_LASER: return open_laser_printer(job);
        default: return open_matrix_printer(job);
    }
}

void emit_line_ends(PrintJob& job, int count) {
    for (int line = 0; line < count; ++line) prn_emit(job, PRINT_LINE_END);
}

void emit_blanks(PrintJob& job, int count) {
    prn_emit(job, std::string(std::max(count, 0), ' '));
}

void emit_heading(PrintJob& job, std::string_view text) {
    if (job.device) job.device->heading(true);
    prn_emit(job, text);
    if (job.device) job.device->heading(false);
}

void move_to_column(PrintJob& job, int column) {
    prn_page_header(job);
    const int blanks = std::max(column - job.column, 1);
    emit_blanks(job, blanks);
    job.column += blanks;
}

bool is_at_top_of_page(const PrintJob& job) {
    return job.line == 0 && job.column == 0;
}

void print_footer(PrintJob& job) {
    emit_line_ends(job, job.foot_before);
    emit_blanks(job, job.footer_indent);
    emit_heading(job, job.footer_text + (job.page_numbers ? std::to_string(job.page_number) : ""));
    emit_line_ends(job, 1 + job.foot_after);
    if (job.form_feed) prn_emit(job, PRINT_FORM_FEED);
    job.line = 0;
}

}  // namespace

void prn_load_printer_def(PrintJob& job, PrinterUse use) {
    const std::optional<PrinterDefs> definitions = read_printer_defs();
    if (!definitions || definitions->at(use) == PrinterDef{}) return;
    const PrinterDef& definition = definitions->at(use);

    if (!is_blank(definition.kind)) suite_config().printer_kind = definition.kind.front();
    if (const int lines = to_int(definition.page_length); lines > 0) job.page_length = lines;
    job.form_feed = definition.form_feed == "Y";
    job.letter_quality = definition.letter_quality == "Y";
    job.left_margin = to_int(definition.left_margin);
    const int width = to_int(definition.line_width);
    job.line_width = width > 0 ? width : USUAL_LINE_WIDTH;
}

bool prn_start(PrintJob& job) {
    job.line = job.column = job.page_number = 0;
    job.second_header.clear();
    // The operator may answer the not-responding box by choosing another kind of printer.
    char kind = 0;
    do {
        kind = suite_config().printer_kind;
        job.device.reset();
        job.device = open_device(job, kind);
    } while (kind != suite_config().printer_kind);
    return job.device != nullptr;
}

void prn_text(PrintJob& job, std::string_view text) {
    prn_page_header(job);
    const std::string printed = job.trim ? sys_rtrim(text) : std::string(text);
    if (job.underline && job.device) job.device->underline(true);
    prn_emit(job, printed);
    if (job.underline && job.device) job.device->underline(false);
    job.column += static_cast<int>(printed.size());
}

void prn_text_at(PrintJob& job, int column, std::string_view text) {
    move_to_column(job, column);
    prn_text(job, text);
}

void prn_advance_to(PrintJob& job, int column) {
    move_to_column(job, column);
    prn_pound(job);
}

void prn_pound(PrintJob& job) {
    prn_page_header(job);
    if (job.device) job.device->pound();
    ++job.column;
}

void prn_emit(PrintJob& job, std::string_view text) {
    if (job.device && job.device->printer_changed && !prn_start(job)) return;
    if (job.device) job.device->emit(text);
}

void prn_new_line(PrintJob& job, int count) {
    for (int line = 0; line < count; ++line) {
        prn_page_header(job);
        prn_emit(job, PRINT_LINE_END);
        job.column = 0;
        ++job.line;
        if (job.line >= job.page_length - job.foot_before - job.foot_after - 1) print_footer(job);
    }
}

void prn_page_header(PrintJob& job) {
    if (!is_at_top_of_page(job)) return;
    emit_line_ends(job, job.head_before);
    emit_heading(job, job.header_text);
    emit_line_ends(job, 1 + job.head_after);
    job.line = job.head_before + job.head_after + 1;
    ++job.page_number;
    if (job.second_header.empty()) return;
    prn_text_at(job, 1, std::string(job.second_header));
    prn_new_line(job);
}

void prn_form_feed(PrintJob& job) {
    while (!is_at_top_of_page(job)) prn_new_line(job);
}

void prn_reset(PrintJob& job) {
    if (job.device) job.device->reset();
}

void prn_end(PrintJob& job) {
    const std::unique_ptr<PrintDevice> device = std::move(job.device);
    if (device) device->finish();
}
