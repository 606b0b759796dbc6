/*
 * Turns the fixed text fields of a proposal file into trimmed texts, numbers and flags. summarise
 * does the work, and read_proposal_summary only loads the file first. The full proposal is kept
 * beside the converted values, because other code still needs fields such as the area codes and
 * vehicle groups in their keyed form.
 */
#include "results/proposal_summary.hpp"

#include <algorithm>

#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"

namespace {

// The make and the model are each cut to this width before their trailing blanks go.
constexpr std::size_t CAR_NAME_WIDTH = 29;

// The entries before the first in which that field is blank.
template <typename Entry, std::size_t Count>
std::vector<Entry> declared(const std::array<Entry, Count>& entries, std::string Entry::*field) {
    // The first blank field ends the list, even if later entries are filled: ages 45, blank, 30
    // give one driver.
    const auto is_unused = [field](const Entry& entry) { return is_blank(entry.*field); };
    return {entries.begin(), std::ranges::find_if(entries, is_unused)};
}

// An age that reads as 0 is no driver at all, hence the lower bound. 24 is young, 25 is not.
bool is_young(const DriverEntry& driver) {
    const int age = to_int(driver.age);
    return age >= 1 && age < 25;
}

}  // namespace

ProposalSummary summarise(const ProposalFile& proposal) {
    ProposalSummary summary;
    summary.client_surname = sys_rtrim(proposal.client_surname);
    summary.client_initials = sys_rtrim(proposal.client_initials);
    for (const std::string& line : proposal.address_lines) {
        if (!is_blank(line)) summary.address_lines.push_back(sys_rtrim(line));
    }

    summary.area_postcode = sys_rtrim(proposal.area_postcode);
    summary.drivers_allowed = char_at(proposal.drivers_allowed, 0);
    summary.married = proposal.proposer_status.starts_with('M');
    summary.self_employed = proposal.self_employed.starts_with('Y');
    summary.years_ncd = to_int(proposal.years_ncd);
    summary.family_cars = to_int(proposal.family_cars);

    summary.car_ref = sys_rtrim(proposal.car_ref);
    summary.car_make = sys_rtrim(slice(proposal.car_make, 0, CAR_NAME_WIDTH));
    summary.car_model = sys_rtrim(slice(proposal.car_model, 0, CAR_NAME_WIDTH));
    summary.body_type = sys_rtrim(proposal.body_type);
    summary.cc = to_int(proposal.cc);
    // Two digits of the year are read, and true_year supplies the century.
    summary.car_year = true_year(to_int(slice(proposal.car_year, 0, 2)));
    summary.car_value = to_int(proposal.car_value);
    summary.garaged = proposal.garaged.starts_with('Y');
    summary.proposer_firm = proposal.proposer_firm.starts_with('Y');

    summary.class_of_use = char_at(proposal.class_of_use, 0);
    // Cover and excess are the proposal's own here; load_results replaces both with those of the
    // rating.
    summary.cover_letter = char_at(proposal.cover, 0);
    summary.voluntary_excess = to_int(proposal.max_voluntary_excess);

    summary.drivers = declared(proposal.drivers, &DriverEntry::age);
    summary.claims = declared(proposal.claims, &ClaimEntry::driver);
    summary.convictions = declared(proposal.convictions, &ConvictionEntry::driver);
    // Starts at the second entry and goes through the whole keyed array, not through the shortened
    // list above.
    summary.young_drivers_declared =
        std::any_of(proposal.drivers.begin() + 1, proposal.drivers.end(), is_young);
    summary.main_driver_age = to_int(proposal.drivers[main_driver_slot(proposal)].age);

    summary.as_keyed = proposal;
    return summary;
}

ProposalSummary read_proposal_summary(const std::string& proposal_file_name) {
    return summarise(load_proposal_file(proposal_file_name));
}
