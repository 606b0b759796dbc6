/*
 * Prints one policy on a page: the client, the best quotations with instalments, the proposal and
 * the terms. print_renewal_listing sets up the job, starts it and calls the section printers in
 * page order. The quotations and the terms need a selected insurer and are left out without one.
 * Each section ends by moving to a new line, so the next can begin at the label column.
 */
#include "results/renewal_listing.hpp"

#include <ranges>

#include "lib/printing/print_job.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"
#include "results/descriptions.hpp"
#include "results/instalment_tables.hpp"
#include "results/terms.hpp"

namespace {

constexpr int LABEL_COLUMN = 5;
constexpr int VALUE_COLUMN = 30;
constexpr int QUOTES_LISTED = 10;
constexpr std::size_t INSURER_NAME_WIDTH = 30;

// The label and the value share one line, so a label must end before column 30.
void print_fact(PrintJob& job, std::string_view label, std::string_view value) {
    prn_text_at(job, LABEL_COLUMN, label);
    prn_text_at(job, VALUE_COLUMN, value);
    prn_new_line(job);
}

void print_client(PrintJob& job, const ProposalSummary& proposal) {
    std::string line = client_name(proposal) + ", ";
    // Blank address lines were dropped by summarise, so no empty item gets between the commas.
    for (const std::string& address_line : proposal.address_lines) line += address_line + ", ";
    prn_text_at(job, LABEL_COLUMN, line);
    prn_new_line(job, 2);
}

// Reads state.selected without a test, so the caller must have made sure that there is one.
void print_quotations(PrintJob& job, const ResultsState& state) {
    prn_text_at(job, LABEL_COLUMN, "The top ten quotes are:");
    prn_new_line(job);
    // Matches list lines that begin at column 15: the premium ends 51 characters into the line, at
    // column 65, under the last letter of its heading. Move one and the other must follow.
    prn_text_at(job, 49, "Excess    Premium     Protected    Excess");
    prn_new_line(job, 2);
    // A shorter list is printed whole. The order is that of quote_list, which must already be
    // sorted.
    for (const Quotation& quotation : state.quote_list | std::views::take(QUOTES_LISTED)) {
        prn_text_at(job, 15, sys_rtrim(quote_list_line(quotation)));
        prn_new_line(job);
    }
    prn_new_line(job);

    print_fact(job, "Selected top insurer:", slice(state.selected->name, 0, INSURER_NAME_WIDTH));
    prn_new_line(job);
    prn_text_at(job, LABEL_COLUMN, "Installments:");
    print_instalments(job, state);
    prn_new_line(job, 2);
}

void print_proposal(PrintJob& job, const ResultsState& state) {
    const ProposalSummary& proposal = state.proposal;
    print_fact(job, "Rating area:", proposal.area_postcode);
    // The bonus is the one that the selected insurer gave, so it comes from the result and not
    // from the proposal.
    if (state.selected) print_fact(job, "No claims bonus:", ncd_text(state.selected->row));
    print_fact(job, "Cover:", cover_words(proposal.cover_letter));
    print_fact(job, "Drivers:", drivers_words(proposal.drivers_allowed));
    print_fact(
        job, "Vehicle:",
        std::to_string(proposal.car_year) + " - " + proposal.car_make + " " + proposal.car_model);
    prn_new_line(job);

    prn_text_at(job, LABEL_COLUMN, "Declared drivers are:");
    for (const DriverEntry& driver : proposal.drivers) {
        prn_text_at(job, VALUE_COLUMN, driver_sentence(driver));
        prn_new_line(job);
    }
    prn_new_line(job);
}

void print_terms(PrintJob& job, const std::vector<std::string>& terms_lines) {
    // Without terms the heading is left out too.
    if (terms_lines.empty()) return;
    prn_text_at(job, LABEL_COLUMN, "Comments:-");
    prn_new_line(job, 2);
    for (const std::string& line : terms_lines) {
        prn_text_at(job, LABEL_COLUMN, line);
        prn_new_line(job, 2);
    }
}

}  // namespace

void print_renewal_listing(const ResultsState& state) {
    PrintJob job;
    job.header_text = "Automatic Motor Renewal Advice Listing - Printed on " + today();
    job.page_numbers = false;
    prn_load_printer_def(job, QUOTES_PRINTER);
    job.pitch = Pitch::SEVENTEEN;
    // Nothing has been printed yet if the job does not start, so there is no page to feed and no
    // job to end.
    if (!prn_start(job)) return;

    print_client(job, state.proposal);
    if (state.selected) print_quotations(job, state);
    print_proposal(job, state);
    if (state.selected) print_terms(job, build_terms_lines(state.selected->row, state.proposal));
    // Ends the page, so that whatever is printed next starts on a fresh one.
    prn_form_feed(job);
    prn_end(job);
}
