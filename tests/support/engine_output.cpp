#include "tests/support/engine_output.hpp"

#include "lib/text/numbers.hpp"
#include "records/breakdown_file.hpp"
#include "records/quotes_file.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_switches.hpp"

namespace {

DriverEntry careful_driver(const char* sex, const char* age, const char* relation) {
    DriverEntry driver;
    driver.sex = sex;
    driver.age = age;
    driver.licence = "F ";
    driver.licence_years = "9 ";
    driver.occupation = "C57   ";
    driver.claims = "N";
    driver.convictions = "N";
    driver.relation = relation;
    driver.frequency = "F";
    driver.residency_years = "9 ";
    return driver;
}

}  // namespace

ProposalFile smiths_proposal() {
    ProposalFile proposal;
    proposal.client_surname = "SMITH";
    proposal.client_initials = "J";
    proposal.client_sequence = "001";
    proposal.quote_slot = "0";
    proposal.address_lines = {"1 HIGH STREET", "", "GUILDFORD", "SURREY", "GU12 1AB"};
    proposal.area_postcode = "GU12 1";
    proposal.drivers_allowed = "S";
    proposal.proposer_status = "MM";
    proposal.years_ncd = "5 ";
    proposal.family_cars = "1";

    proposal.car_ref = "17501201";
    proposal.car_make = "FORD";
    proposal.car_model = "ESCORT LX";
    proposal.cc = "1300";
    proposal.body_type = "HATCH";
    proposal.car_year = "19 ";
    proposal.car_value = "4500 ";
    proposal.garaged = "Y";
    proposal.class_of_use = "S";
    proposal.cover = "C";
    proposal.max_voluntary_excess = "100";

    proposal.drivers[0] = careful_driver("MM", "45", "M");
    proposal.drivers[1] = careful_driver("MF", "43", "W");
    proposal.area_codes.fill("3");
    proposal.vehicle_groups.fill("7");
    return proposal;
}

ResultsTable EngineOutput::table() const {
    ResultsTable results;
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        results[scheme_no] = {.scheme_no = scheme_no, .status = STATUS_COMPANY_NOT_ON};
    }
    for (const ResultsRow& row : rows) results.at(row.scheme_no) = row;
    return results;
}

ResultsProgramArgs EngineOutput::write() const {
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
