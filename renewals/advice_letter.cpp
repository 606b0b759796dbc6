/*
 * Prints one renewal advice: the office's own letter, a ruled line, and a table of the policy with
 * its renewal premium and perhaps an alternative quotation. The letter is a text file in which a
 * line that starts with "&" stands for the client's address and the date, and one that starts with
 * "Dear" for the salutation. The file is read before the print job starts, so a missing letter
 * throws with nothing printed. All the parts write to one job in order from the top, each leaving
 * the job at the start of a new line for the next.
 */
#include "renewals/advice_letter.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "lib/config/config.hpp"
#include "lib/console/scoped_value.hpp"
#include "lib/printing/print_job.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/insurer_codes.hpp"
#include "records/proposal_words.hpp"

namespace {

constexpr char LETTER_FILE[] = "MOTR.LET";

constexpr int LETTER_COLUMN = 5;
constexpr int LABEL_COLUMN = 15;
constexpr int VALUE_COLUMN = 40;
constexpr int PROTECTED_LABEL_COLUMN = 55;
constexpr int PROTECTED_VALUE_COLUMN = 70;
constexpr std::size_t RULE_LENGTH = 80;

// Only this much of the title field is used, and the trailing blanks go after the cut.
constexpr std::size_t TITLE_LENGTH = 28;
constexpr std::array<std::string_view, 5> COMMON_TITLES{"MR", "MRS", "REV", "MS", "MISS"};
constexpr int YOUNG_DRIVER_LIMIT = 25;

// ---- The client and the policy in words

std::string title_of(const RenewalAdvice& advice) {
    // The comparison is exact, so "MRS" is put in title case, but a title that is not in the list,
    // such as "DR", stays as it was entered.
    const std::string title = sys_rtrim(slice(advice.address.get(ADDRESS_TITLE), 0, TITLE_LENGTH));
    return std::ranges::count(COMMON_TITLES, title) > 0 ? title_case(title) : title;
}

std::string name_line(const RenewalAdvice& advice) {
    const std::string title = title_of(advice);
    // Without a title its blank goes too, so the line starts with the initials.
    return (title.empty() ? "" : title + ' ') + sys_rtrim(advice.address.get(ADDRESS_INITIALS)) +
           ' ' + title_case(advice.client.surname);
}

// The surname comes from the caller because print_body changes its case part way through the
// letter. The title is put in title case here even when title_of left it alone.
std::string salutation(const RenewalAdvice& advice, std::string_view surname) {
    const std::string title = title_of(advice);
    return "Dear " + (title.empty() ? "Mr/Ms" : title_case(title)) + ' ' + std::string(surname) +
           ',';
}

std::string excess_words(const std::string& excess) {
    // "0" and "000" print as Nil, and so does anything that starts with N, while "050" prints as
    // it stands. An empty excess meets neither test and stays empty.
    const bool is_nil = excess.starts_with('N') || (excess.starts_with('0') && to_int(excess) == 0);
    return is_nil ? "Nil" : excess;
}

std::string allowed_drivers_words(const std::string& allowed) {
    const char answer = char_at(allowed, 0);
    // The answers 1, S and A have words of their own. Any other is taken as a count, so "3"
    // becomes "3 - Named drivers".
    return is_one_of(answer, "1SA") ? std::string(drivers_words(answer))
                                    : allowed + " - Named drivers";
}

// The insured alone is never called a young driver.
bool has_young_driver(const ProposalFile& proposal) {
    if (proposal.drivers_allowed == "1") return false;
    int youngest = to_int(proposal.drivers.front().age);
    for (const DriverEntry& driver : proposal.drivers) {
        // The entries are filled from the front, so the first blank age ends the list and an entry
        // after a gap is not looked at.
        if (is_blank(driver.age)) break;
        youngest = std::min(youngest, to_int(driver.age));
    }
    // Ages 45 and 24 answer yes, 45 and 25 answer no. A youngest age of 0 is no real age and
    // answers no.
    return youngest > 0 && youngest < YOUNG_DRIVER_LIMIT;
}

// ---- The office's letter

std::vector<std::string> read_letter_body() {
    const std::string name = suite_config().letters_dir + LETTER_FILE;
    const std::optional<std::string> text = platform::read_text_file(name);
    if (!text) throw Failure("Cannot find the renewal letter", name);

    std::vector<std::string> lines = split(*text, '\n');
    // A newline at the end of the file leaves an empty last piece, which would print as one more
    // blank line.
    if (lines.back().empty()) lines.pop_back();
    const auto ends_letter = [](const std::string& line) { return line.starts_with('\f'); };
    // The letter stops before the first line that starts with a form feed, since the table has to
    // follow on the same page; print_renewal_advice ends the page itself. Without such a line
    // nothing is erased.
    lines.erase(std::ranges::find_if(lines, ends_letter), lines.end());
    return lines;
}

void print_line(PrintJob& job, std::string_view text) {
    prn_text_at(job, LETTER_COLUMN, text);
    prn_new_line(job);
}

void print_address_and_date(PrintJob& job, const RenewalAdvice& advice) {
    print_line(job, name_line(advice) + ',');
    for (const std::string& line : address_lines(advice.address)) {
        // Lines that are empty or start with "<" are left out, so the address closes up without
        // gaps.
        if (!line.empty() && !line.starts_with('<')) print_line(job, line);
    }
    const std::string postcode = advice.address.get(ADDRESS_POSTCODE);
    if (!postcode.starts_with(' ')) print_line(job, postcode);
    prn_new_line(job);
    print_line(job, today());
    prn_new_line(job);
}

void print_body(PrintJob& job, const RenewalAdvice& advice, const std::vector<std::string>& body) {
    // A copy, since the surname keeps its stored case until the "&" line has been printed. A
    // "Dear" line above that one would show it unchanged.
    std::string surname = advice.client.surname;
    for (const std::string& line : body) {
        if (line.starts_with('&')) {
            print_address_and_date(job, advice);
            surname = title_case(surname);
        } else {
            // The whole line gives way to the salutation, so anything the office typed after
            // "Dear" is not printed.
            print_line(job, line.starts_with("Dear") ? salutation(advice, surname) : line);
        }
    }
}

// ---- The table

void print_item(PrintJob& job, std::string_view label, std::string_view value) {
    prn_text_at(job, LABEL_COLUMN, label);
    prn_text_at(job, VALUE_COLUMN, value);
    prn_new_line(job);
}

void print_remark(PrintJob& job, std::string_view remark) {
    prn_text_at(job, LABEL_COLUMN, remark);
    prn_new_line(job, 2);
}

void print_policy(PrintJob& job, const RenewalAdvice& advice) {
    const ProposalFile& proposal = advice.proposal;
    print_item(job, "Present Company",
               insurer_short_name(insurer_index(advice.present.insurer_code)));
    print_item(job, "File reference",
               name_line(advice) + " - " + advice.entry.get(QUOTE_FILE_REFERENCE));
    print_item(job, "Policy number", advice.present.number);
    print_item(job, "Renewal Date", to_dd_mm_yy(advice.entry.get(QUOTE_RENEWAL_DATE)));
    print_item(job, "Vehicle", sys_rtrim(proposal.car_make) + " - " + proposal.car_model);
    print_item(job, "Cover", cover_words(char_at(proposal.cover, 0)));
    print_item(job, "Voluntary excess", excess_words(proposal.max_voluntary_excess));
    print_item(job, "Drivers", allowed_drivers_words(proposal.drivers_allowed));
    print_item(job, "Drivers under 25", has_young_driver(proposal) ? "Yes" : "No");
}

// Either premium is enough. The amounts are held as text, so they are compared as numbers, and
// "0.00" counts as no price.
bool is_priced(const RenewalPremiums& premiums) {
    return to_real(premiums.premium) != 0 || to_real(premiums.protected_premium) != 0;
}

void print_premiums(PrintJob& job, const RenewalPremiums& premiums) {
    prn_text_at(job, LABEL_COLUMN, "Premium");
    prn_text_at(job, VALUE_COLUMN, premiums.premium);
    if (to_real(premiums.protected_premium) > 0) {
        prn_text_at(job, PROTECTED_LABEL_COLUMN, "Protected");
        prn_text_at(job, PROTECTED_VALUE_COLUMN, premiums.protected_premium);
    }
    prn_new_line(job);
}

void print_renewal_premium(PrintJob& job, const PresentPolicy& present) {
    if (is_priced(present)) {
        print_premiums(job, present);
        // Both branches leave one blank line below, so that the alternative starts at the same
        // distance either way.
        prn_new_line(job);
    } else {
        prn_new_line(job);
        print_remark(job, "Refer renewal to current insurer");
    }
}

void print_alternative(PrintJob& job, const AlternativeQuote& alternative) {
    // An alternative that is there but has no price gets this remark. When there is none at all,
    // print_renewal_advice does not call this function and the letter says nothing of it.
    if (!is_priced(alternative)) return print_remark(job, "No alternative quotation available");
    print_item(job, "Alternative Company",
               insurer_short_name(alternative.scheme.value_or(NO_INSURER_INDEX)));
    print_premiums(job, alternative);
}

// The page is the default printer's; the kind of printer is the run's, which F4 may have changed.
PrintJob advice_job() {
    PrintJob job;
    // This sets the kind to the value it already has; what matters is that it is put back on
    // return, after the default printer's definition has been loaded. It must therefore stand
    // before the load.
    const ScopedValue run_printer(suite_config().printer_kind, suite_config().printer_kind);
    prn_load_printer_def(job, DEFAULT_PRINTER);
    job.pitch = Pitch::TWELVE;
    job.letter_quality = true;
    job.page_numbers = false;
    job.trim = true;
    return job;
}

}  // namespace

void print_renewal_advice(const RenewalAdvice& advice) {
    const std::vector<std::string> body = read_letter_body();
    PrintJob job = advice_job();
    // When the job does not start, nothing is printed and the caller is not told.
    if (!prn_start(job)) return;

    print_body(job, advice, body);
    prn_new_line(job, 2);
    prn_text(job, std::string(RULE_LENGTH, '-'));
    prn_new_line(job, 2);

    print_policy(job, advice);
    print_renewal_premium(job, advice.present);
    if (advice.alternative) print_alternative(job, *advice.alternative);
    prn_form_feed(job);
    prn_end(job);
}
