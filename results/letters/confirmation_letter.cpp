/*
 * Prints the confirmation letter from the top down on one print job: the client's address, the
 * wording as loaded, the facts in two columns, the terms and the fixed closing lines. The order of
 * the calls is the layout of the page. Each section ends its own last line, so the next one starts
 * at a fresh line.
 */
#include "results/letters/confirmation_letter.hpp"

#include <ranges>

#include "lib/config/config.hpp"
#include "lib/editor/letter.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"
#include "records/insurer_codes.hpp"
#include "results/descriptions.hpp"
#include "results/letters/letter_files.hpp"
#include "results/terms.hpp"

namespace {

// From the left margin.
constexpr int VALUE_INDENT = 30;
// Eight columns past the values, so a four-digit year at 30 to 33 leaves four blanks before the
// make.
constexpr int CAR_INDENT = 38;

constexpr int MOST_TERMS_LINES = 4;

// The line's own end comes on top of blank_lines_after, so 2 sends three new lines and leaves two
// empty ones.
void print_line(PrintJob& job, std::string_view text, int blank_lines_after = 0) {
    prn_text_at(job, job.left_margin, text);
    prn_new_line(job, 1 + blank_lines_after);
}

// Leaves the line open, which lets the vehicle row add a third column before it ends the line
// itself.
void print_label_and_value(PrintJob& job, std::string_view label, std::string_view value) {
    prn_text_at(job, job.left_margin, label);
    prn_text_at(job, job.left_margin + VALUE_INDENT, value);
}

void print_fact(PrintJob& job, std::string_view label, std::string_view value) {
    print_label_and_value(job, label, value);
    prn_new_line(job);
}

void print_opening(PrintJob& job, const ProposalSummary& proposal, const Letter& wording) {
    prn_new_line(job, 5);
    print_line(job, client_name(proposal));
    for (const std::string& line : proposal.address_lines) print_line(job, line);
    prn_new_line(job, 3);
    print_line(job, "Confirmation of quotation for " + client_name(proposal) + " on " + today(), 2);
    for (const std::string& line : wording.lines) print_line(job, line);
    prn_new_line(job);
}

void print_facts(PrintJob& job, const ProposalSummary& proposal, const ResultsRow& row) {
    print_fact(job, "Rating area", proposal.area_postcode);
    print_fact(job, "Company", insurer_short_name(row.scheme_no));
    print_fact(job, "No claims bonus", ncd_text(row));
    print_fact(job, "Premium", money_text(row.premium));
    // Judged by the text that would be printed: the row is left out when that text converts to 0.
    if (to_int(money_text(row.protected_premium)) != 0) {
        print_fact(job, "Protected bonus", money_text(row.protected_premium));
    }
    print_label_and_value(job, "Vehicle", std::to_string(proposal.car_year));
    prn_text_at(job, job.left_margin + CAR_INDENT, proposal.car_make + " " + proposal.car_model);
    prn_new_line(job);
    print_fact(job, "Cover", cover_words(proposal.cover_letter));
    print_fact(job, "Max vol. excess", excess_text(row.excess));
    print_fact(job, "Drivers", drivers_words(proposal.drivers_allowed));
    prn_new_line(job, 2);

    for (const DriverEntry& driver : proposal.drivers) print_line(job, driver_sentence(driver));
    prn_new_line(job);
}

// The heading appears only with at least one term, and terms after the fourth are not printed.
void print_terms(PrintJob& job, const std::vector<std::string>& terms) {
    if (terms.empty()) return;
    print_line(job, "Comments:-");
    for (const std::string& line : terms | std::views::take(MOST_TERMS_LINES)) {
        print_line(job, line, 1);
    }
}

}  // namespace

void print_confirmation_letter(PrintJob& job, const ResultsState& state, const std::string& name) {
    // A quotation must be selected, because value() throws on an empty selection.
    const ResultsRow& row = state.selected.value().row;
    // Loaded before prn_start, so a letter that cannot be loaded leaves no print job begun.
    const Letter wording = edit_load(letter_path(name), job.line_width);
    job.pitch = Pitch::TWELVE;
    job.page_numbers = false;
    if (!prn_start(job)) return;

    print_opening(job, state.proposal, wording);
    print_facts(job, state.proposal, row);
    print_terms(job, build_terms_lines(row, state.proposal));
    print_line(job, "Quotation has assumed that no insurance has ever been refused");
    print_line(job, "and that vehicle is of standard construction", 1);
    print_line(job, "Yours sincerely,", 1);

    // Other printers need the page pushed out before the job ends.
    if (suite_config().printer_kind != PRINTER_LASER) prn_form_feed(job);
    prn_end(job);
}
