/*
 * Writes a proposal as one line of quoted fields and reads it back. One function visits the fields
 * in file order for both directions, so the writer and the reader cannot disagree about that
 * order. The writer puts a separator after every field and then the ending; the reader takes the
 * same pieces off the front of the text. Loading reports an unreadable file and a damaged one as
 * separate failures.
 */
#include "records/proposal_file.hpp"

#include <algorithm>

#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace {

constexpr char QUOTE = '"';
// Closes one field's quotes and opens the next one's.
constexpr std::string_view SEPARATOR = "\",\"";
// The separator after the last field has already opened this quote, so only the closing one is
// needed.
constexpr std::string_view ENDING = "?\"";

// The order of the file, for the writer (a const proposal) and for the reader alike.
void for_each_field(auto& proposal, auto visit) {
    // A fold over the comma operator runs from left to right, so the order of the names below is
    // the order in the file. Moving or adding one shifts all later fields and makes files already
    // written unreadable or wrong.
    const auto each = [&](auto&... fields) { (visit(fields), ...); };
    auto& p = proposal;

    each(p.client_surname, p.client_initials, p.client_sequence, p.quote_slot);
    for (auto& line : p.address_lines) each(line);
    each(p.area_postcode, p.drivers_allowed, p.proposer_status, p.proposer_dob, p.self_employed,
         p.rac_advanced, p.proposer_main_driver, p.years_ncd, p.ncd_protected, p.previous_insurance,
         p.years_since_insured, p.company_car_experience, p.years_company_car,
         p.still_drive_company_car, p.years_since_company_car, p.family_cars);
    for (auto& c : p.claims) each(c.driver, c.date, c.value, c.fault, c.type);
    for (auto& c : p.convictions) {
        each(c.driver, c.date, c.code, c.points, c.disqualified_months, c.accident);
    }
    each(p.car_ref, p.cc, p.body_type, p.car_year, p.car_value, p.colour, p.metallic, p.security,
         p.garaged, p.left_hand_drive, p.annual_mileage, p.proposer_firm, p.owner_leased,
         p.class_of_use, p.cover, p.max_voluntary_excess, p.windscreen_cover, p.second_car,
         p.ncd_first_car, p.current_insurer, p.quote_source);
    for (auto& d : p.drivers) {
        each(d.name, d.sex, d.dob, d.age, d.smoker, d.licence, d.licence_years, d.occupation,
             d.part_time_occupation, d.claims, d.convictions, d.disability, d.disability_years,
             d.relation, d.frequency, d.residency_years, d.cars);
    }
    each(p.claims_convictions_declared);
    // These two lists make up 242 of the 433 fields that precede the final "?".
    for (auto& code : p.area_codes) each(code);
    for (auto& group : p.vehicle_groups) each(group);
    each(p.car_make, p.car_model, p.install_code, p.engine_program);
}

}  // namespace

int main_driver_slot(const ProposalFile& proposal) {
    // Slot 0 is never tested: the search ends there whether or not that driver is marked, so the
    // result is always a valid index.
    int slot = MAX_DRIVERS - 1;
    while (slot > 0 && !proposal.drivers[slot].relation.starts_with('M')) --slot;
    return slot;
}

std::string proposal_text(const ProposalFile& proposal) {
    std::string text{QUOTE};
    for_each_field(proposal, [&](const std::string& field) {
        // A quote inside a value would end the field early for the reader. The apostrophe takes
        // one character too, so the field keeps its width.
        std::ranges::replace_copy(field, std::back_inserter(text), QUOTE, '\'');
        text += SEPARATOR;
    });
    return text += ENDING;
}

std::optional<ProposalFile> parse_proposal(std::string_view text) {
    if (!text.starts_with(QUOTE)) return std::nullopt;
    text.remove_prefix(1);

    ProposalFile proposal;
    for_each_field(proposal, [&](std::string& field) {
        field = text.substr(0, text.find(QUOTE));
        text.remove_prefix(field.size());
        // Without a separator the rest is thrown away. The remaining fields then come out empty
        // and the check for the ending fails, so one test after the loop covers a break at any
        // field.
        text = text.starts_with(SEPARATOR) ? text.substr(SEPARATOR.size()) : "";
    });
    if (!text.starts_with(ENDING)) return std::nullopt;
    return proposal;
}

void save_proposal_file(const std::string& name, const ProposalFile& proposal) {
    platform::replace_file(name, proposal_text(proposal));
}

ProposalFile load_proposal_file(const std::string& name) {
    const auto text = platform::read_file(name);
    if (!text) throw Failure("Cannot read proposal file", name);
    auto proposal = parse_proposal(*text);
    if (!proposal) throw Failure("Damaged proposal file", name);
    // Dereferencing the optional does not move by itself; without the explicit move all the
    // strings would be copied.
    return std::move(*proposal);
}
