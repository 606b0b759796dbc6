/*
 * Builds the input of the results program: a couple's proposal, a results table and the files that
 * carry them. write() saves everything to the current directory and returns arguments that name
 * three of the files, so a test calls it before it starts the program. On the way table() widens
 * the test's few rows to a full table.
 */
#include "tests/support/engine_output.hpp"

#include "lib/text/numbers.hpp"
#include "records/breakdown_file.hpp"
#include "records/quotes_file.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_switches.hpp"
#include "tests/support/ordinary_proposal.hpp"

ProposalFile smiths_proposal() {
    ProposalFile proposal = ordinary_proposal();
    proposal.client_initials = "J";
    proposal.quote_slot = "0";
    proposal.address_lines = {"1 HIGH STREET", "", "GUILDFORD", "SURREY", "GU12 1AB"};
    proposal.drivers_allowed = "S";

    proposal.car_ref = "17501201";
    proposal.car_model = "ESCORT LX";
    proposal.cc = "1300";
    proposal.car_year = "19 ";
    proposal.car_value = "4500 ";
    proposal.max_voluntary_excess = "100";
    proposal.area_codes.fill("3");
    proposal.vehicle_groups.fill("7");

    DriverEntry& husband = proposal.drivers[0];
    husband.licence_years = husband.residency_years = "9 ";
    husband.occupation = "C57   ";
    husband.disability = "";
    husband.frequency = "F";

    // Copies the husband into slot 1 and binds the reference there, so the changes above reach
    // both drivers and those below only the wife.
    DriverEntry& wife = proposal.drivers[1] = husband;
    wife.sex = "MF";
    wife.dob = dd_mm_yy({current_date().year - 43, 1, 1});
    wife.age = "43";
    wife.relation = "W";
    return proposal;
}

ResultsTable EngineOutput::table() const {
    ResultsTable results;
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        results[scheme_no] = {.scheme_no = scheme_no, .status = STATUS_COMPANY_NOT_ON};
    }
    // Must follow the loop that fills in the defaults. If a scheme number is given twice, the
    // later row wins.
    for (const ResultsRow& row : rows) results.at(row.scheme_no) = row;
    return results;
}

ResultsProgramArgs EngineOutput::write() const {
    // The cover must not be empty, because front() takes its first character.
    const ResultsProgramArgs args{
        .mode = mode,
        .proposal_file = "QDETS.DDD",
        .quotes_file = "QUOTES.DDD",
        .client = client_of(proposal),
        .breakdown_file = "BREAKDWN.DDD",
        .rated_with = {proposal.cover.front(), to_int(proposal.max_voluntary_excess)}};
    save_proposal_file(args.proposal_file, proposal);
    save_quotes_file(args.quotes_file, table());
    save_breakdown_file(args.breakdown_file, breakdowns);
    write_scheme_switches({"", legal_expenses_charge, ""});
    write_rate_version(4);
    return args;
}
