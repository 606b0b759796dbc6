/*
 * Words a proposal for printouts: code letters become words, flags become phrases, and drivers,
 * claims and convictions become tables. The sentence functions return text for the caller to
 * place, some of it fragments ending in a space for more to follow. The table functions write
 * straight to a print job that the caller has started, shifted right by an indent. Codes that are
 * not known get a default word, the code itself or nothing, depending on the field.
 */
#include "results/descriptions.hpp"

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr int MOST_NCD_YEARS_COUNTED = 8;

std::string_view sex_word(const DriverEntry& driver) {
    return char_at(driver.sex, 1) == 'M' ? "Male" : "Female";
}

// A blank answer counts as Yes in the tables, whereas driver_sentence mentions a claim or
// conviction only for an answer that starts with Y.
std::string_view yes_unless_no(std::string_view answer) {
    return answer.starts_with('N') ? "No" : "Yes";
}

// An unknown code gives no words, so that driver_sentence runs straight on to the years.
std::string_view licence_words(const DriverEntry& driver) {
    switch (char_at(driver.licence, 0)) {
        case 'F': return "Full licence for ";
        case 'P': return "Provisional licence for ";
        case 'N': return "Non UK Licence for ";
        default: return "";
    }
}

// Unlike licence_words, this takes an unknown or blank code for a full licence, so the column is
// always filled.
std::string_view short_licence_word(const DriverEntry& driver) {
    switch (char_at(driver.licence, 0)) {
        case 'P': return "Prov";
        case 'N': return "NonUK";
        default: return "Full";
    }
}

std::string_view relation_word(const DriverEntry& driver) {
    switch (char_at(driver.relation, 0)) {
        case 'M': return "Main Driver";
        case 'O': return "Other";
        case 'S': return "Son";
        case 'D': return "Daughter";
        case 'H': return "Husband";
        case 'W': return "Wife";
        case 'P': return "Parent";
        // An unknown code is printed as it stands. The view then points into the driver's record,
        // which must outlive it.
        default: return driver.relation;
    }
}

std::string_view frequency_word(const DriverEntry& driver) {
    switch (char_at(driver.frequency, 0)) {
        case 'O': return "Occas";
        case 'F': return "Freq";
        case 'N': return "N/A";
        default: return driver.frequency;
    }
}

std::string_view claim_type_word(const ClaimEntry& claim) {
    switch (char_at(claim.type, 0)) {
        case 'A': return "Accident";
        case 'F': return "Fire";
        case 'T': return "Theft";
        case 'I': return "Injury";
        case 'W': return "Windscreen";
        default: return "Other";
    }
}

// Only a view of the text is held. Cells built from temporaries, such as a formatted number, are
// good just for the print_row call they are written in and must not be stored.
struct Cell {
    int column;
    std::string_view text;
};

// Padding is left out, or a wide field would push the columns after it to the right.
void print_row(PrintJob& job, int indent, std::initializer_list<Cell> cells) {
    // Each cell is placed at its own column counted from the indent, so an empty one leaves a gap
    // and does not shift its neighbours.
    for (const Cell& cell : cells) prn_text_at(job, indent + cell.column, sys_rtrim(cell.text));
    prn_new_line(job);
}

// Both strings are shifted by the same margin as the cells of print_row. The two new lines at the
// end leave a blank line above the first row.
void print_heading(PrintJob& job, int indent, std::string_view titles, std::string_view rules) {
    const std::string margin(indent, ' ');
    prn_text(job, margin + std::string(titles));
    prn_new_line(job);
    prn_text(job, margin + std::string(rules));
    prn_new_line(job, 2);
}

// The cell columns are matched by hand to the heading strings, so a change to a title's position
// needs the same change in the cells. Drivers are numbered from 1 in the order of the list.
void print_drivers(PrintJob& job, const std::vector<DriverEntry>& drivers, int indent) {
    print_heading(job, indent,
                  "Driver  Age  Sex   Lic   Yrs  Job Claim Convic  Disab_yrs  Relation  Freq  Res",
                  "------  ---  ---   ---   ---  --- ----- ------  ---------  --------  ----  ---");
    int number = 0;
    for (const DriverEntry& driver : drivers) {
        print_row(job, indent,
                  {{1, format_text("%2d", ++number)},
                   {7, driver.age},
                   {12, sex_word(driver)},
                   {19, short_licence_word(driver)},
                   {26, driver.licence_years},
                   {30, driver.occupation},
                   {36, yes_unless_no(driver.claims)},
                   {43, yes_unless_no(driver.convictions)},
                   {50, driver.disability},
                   {53, driver.disability_years},
                   {59, relation_word(driver)},
                   {69, frequency_word(driver)},
                   {75, driver.residency_years}});
    }
}

void print_claims(PrintJob& job, const std::vector<ClaimEntry>& claims, int indent) {
    print_heading(job, indent, "Claims:        Driver     Date     Value     Fault     Type",
                  "               ------     ----     -----     -----     ----");
    for (const ClaimEntry& claim : claims) {
        print_row(job, indent,
                  {{17, claim.driver},
                   {25, claim.date},
                   {35, claim.value},
                   {46, yes_unless_no(claim.fault)},
                   {55, claim_type_word(claim)}});
    }
}

// Date, and the columns at 46 and 55, stand where print_claims has them, so that the two tables
// line up under each other on the page.
void print_convictions(PrintJob& job, const std::vector<ConvictionEntry>& convictions, int indent) {
    print_heading(job, indent, "Convictions:   Driver     Date     Code     Points     Disq",
                  "               ------     ----     ----     ------     ----");
    for (const ConvictionEntry& conviction : convictions) {
        print_row(job, indent,
                  {{17, conviction.driver},
                   {25, conviction.date},
                   {35, conviction.code},
                   {46, conviction.points},
                   {55, conviction.disqualified_months + " months"}});
    }
}

}  // namespace

std::string client_name(const ProposalSummary& proposal) {
    return proposal.client_initials + " " + proposal.client_surname;
}

// Ends in "drives " for the caller to go on with the car. Each phrase carries its own comma and
// space, so one left out leaves no gap: "Proposer is MARRIED, lives in ...".
std::string proposer_words(const ProposalSummary& proposal) {
    return format_text(
        "Proposer is %s%slives in %s and drives ", proposal.self_employed ? "SELF EMPLOYED, " : "",
        proposal.married ? "MARRIED, " : "NOT MARRIED, ", proposal.area_postcode.c_str());
}

std::string household_sentence(const ProposalSummary& proposal) {
    // Years above eight get a plus: 8 gives "8 yrs NCD", 9 gives "9+ yrs NCD". Only exactly one
    // car takes "is"; none at all gives "are 0 car(s)".
    return format_text("%d%s yrs NCD. There %s %d car(s) in the family, with %s DRIVERS UNDER 25.",
                       proposal.years_ncd, proposal.years_ncd > MOST_NCD_YEARS_COUNTED ? "+" : "",
                       proposal.family_cars == 1 ? "is" : "are", proposal.family_cars,
                       proposal.young_drivers_declared ? "declared" : "NO declared");
}

// Stops at "for " because use_words is meant to follow; print_breakdown joins the two and adds
// "use." itself.
std::string garaging_words(const ProposalSummary& proposal) {
    return std::string(proposal.garaged ? "" : "NOT ") + "GARAGED and will be used for ";
}

// Each text ends in a space for the word after it. An unknown class gives nothing, and the
// sentence then reads "will be used for use."
std::string_view use_words(const ProposalSummary& proposal) {
    switch (proposal.class_of_use) {
        case 'X': return "S.D. & P. excluding commuting ";
        case 'S': return "S.D. & P. including commuting ";
        case '1': return "Class 1 ";
        case '2': return "Class 2 ";
        case '3': return "Class 3 ";
        default: return "";
    }
}

std::string driver_sentence(const DriverEntry& driver) {
    std::string sentence = std::string(sex_word(driver)) + " aged " + driver.age + " with ";
    sentence += licence_words(driver);
    sentence += driver.licence_years + (to_int(driver.licence_years) == 1 ? "year" : " years");

    // Only an answer starting with Y counts, so a blank one leaves the driver without a mention of
    // claims.
    const bool claim = driver.claims.starts_with('Y');
    const bool conviction = driver.convictions.starts_with('Y');
    if (claim || conviction) sentence += " with ";
    if (claim) sentence += "claim ";
    if (claim && conviction) sentence += " & ";
    if (conviction) sentence += "conviction";
    return sentence;
}

// The drivers' heading is printed even for an empty list, while claims and convictions without
// entries leave out their heading too. The new lines between the tables are printed in either
// case, so the space taken does not shrink to nothing when a table is missing.
void print_driver_tables(PrintJob& job, const ProposalSummary& proposal, int indent) {
    print_drivers(job, proposal.drivers, indent);
    prn_new_line(job);
    if (!proposal.claims.empty()) print_claims(job, proposal.claims, indent);
    prn_new_line(job);
    if (!proposal.convictions.empty()) print_convictions(job, proposal.convictions, indent);
}
