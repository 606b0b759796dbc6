/*
 * Prints the list of quotations, then the proposal that they are for. set_up_pages fills in the
 * job before prn_start opens it, and all the printing after that goes through the same job, line
 * by line. If the job does not start, the function returns at once and prn_end is not called.
 */
#include "results/letters/company_quotations.hpp"

#include "lib/config/config.hpp"
#include "lib/console/scoped_value.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"
#include "platform/clock.hpp"
#include "results/car_description.hpp"
#include "results/descriptions.hpp"

namespace {

constexpr int MARGIN = 5;
constexpr int FOOTER_INDENT = 112;

void set_up_pages(PrintJob& job, const ProposalSummary& proposal) {
    const platform::LocalTime now = platform::local_time();
    job.pitch = Pitch::SEVENTEEN;
    job.header_text =
        format_text("Company quotations %s - Printed on %s at %d:%d", client_name(proposal).c_str(),
                    today().c_str(), now.hour, now.minute);
    job.page_numbers = true;
    job.footer_text = "Page   ";
    job.footer_indent = FOOTER_INDENT;
}

void print_line(PrintJob& job, std::string_view text) {
    prn_text_at(job, MARGIN, text);
    prn_new_line(job);
}

// The columns have to agree with those of quote_list_line, whose text is printed from MARGIN on.
void print_column_headings(PrintJob& job) {
    // The former setting comes back on return, before the lines of the list are printed.
    const ScopedValue underlined(job.underline, true);
    prn_text_at(job, 62, "Protected");
    prn_text_at(job, 73, "Protected");
    prn_new_line(job);
    prn_text_at(job, 7, "Company");
    prn_text_at(job, 40, "Excess");
    prn_text_at(job, 50, "Premium");
    prn_text_at(job, 63, "Premium");
    prn_text_at(job, 75, "Excess");
    prn_new_line(job, 2);
}

std::string_view permitted_drivers(const ProposalSummary& proposal) {
    switch (proposal.drivers_allowed) {
        case 'A': return "Any driver.";
        case '1': return "Insured only driving.";
        default: return "Named drivers.";
    }
}

// The phrases run on from line to line: the first line ends in "with" and the second goes on with
// "5 yrs NCD". Some carry their own closing blank, so that use_words followed by "use," reads
// "Class 1 use,". A change to one ending affects the words that follow it.
void print_proposal(PrintJob& job, const ProposalSummary& proposal) {
    print_line(job, proposer_words(proposal) + lookup_car_description(proposal.car_ref) +
                        format_text(", %d cc,  with", proposal.cc));
    print_line(job, household_sentence(proposal));
    print_line(job, format_text("The car, registered in %d and valued at %d is ", proposal.car_year,
                                proposal.car_value) +
                        garaging_words(proposal));
    print_line(job, std::string(use_words(proposal))
                        .append("use,  cover is ")
                        .append(cover_words(proposal.cover_letter))
                        .append(",  for ")
                        .append(permitted_drivers(proposal)));
    prn_new_line(job);
    print_driver_tables(job, proposal, MARGIN);
}

}  // namespace

void print_company_quotations(PrintJob& job, const ResultsState& state) {
    set_up_pages(job, state.proposal);
    if (!prn_start(job)) return;

    for (const Quotation& quotation : state.quote_list) {
        if (job.line == 0) print_column_headings(job);
        print_line(job, quote_list_line(quotation));
    }
    prn_new_line(job);
    print_proposal(job, state.proposal);
    prn_new_line(job, 2);

    if (suite_config().printer_kind != PRINTER_LASER) prn_form_feed(job);
    prn_end(job);
}
