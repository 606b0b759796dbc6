#include "tests/support/policies.hpp"

#include "records/client_database.hpp"
#include "records/insurer_codes.hpp"
#include "records/postcodes.hpp"
#include "records/requote.hpp"
#include "records/vehicles.hpp"

void lay_out_renewals_office(const ScratchOffice& office) {
    create_client_database();

    PostcodeRecord postcode{"GU12 1", "ALDERSHOT"};
    postcode.area_codes.fill("A");
    add_postcodes({&postcode, 1});

    GroupsRecord car{"10000001", "FORD", "ESCORT", "1300"};
    car.vehicle_groups.fill("1");
    add_vehicles({&car, 1});

    std::vector<InsurerCodeRecord> insurers(SCHEME_COUNT);
    insurers[0] = {"ANS", "Ansvar"};
    insurers[3] = {"BIS", "Bishopsgate"};
    insurers[156] = {"LAST", "The Last Insurer"};
    save_insurer_codes(insurers);

    office.write("MOTR.LET", "&\r\nDear Sir\r\n\r\nYour policy is due.\r\n\f\r\nNot printed\r\n");
}

ProposalFile policy_answers() {
    ProposalFile answers{.area_postcode = "GU12 1",
                         .drivers_allowed = "1",
                         .proposer_status = "MM",
                         .proposer_dob = "01/01/81",
                         .self_employed = "N",
                         .rac_advanced = "N",
                         .proposer_main_driver = "Y",
                         .years_ncd = "5",
                         .family_cars = "1",
                         .car_ref = "10000001",
                         .cc = "1300",
                         .body_type = "SAL",
                         .car_year = "23",
                         .car_value = "2000",
                         .colour = "BLUE",
                         .metallic = "N",
                         .security = "NNNNNNNNNN",
                         .garaged = "Y",
                         .left_hand_drive = "N",
                         .annual_mileage = "12000",
                         .proposer_firm = "N",
                         .owner_leased = "Y",
                         .class_of_use = "S",
                         .cover = "C",
                         .max_voluntary_excess = "0",
                         .windscreen_cover = "Y",
                         .second_car = "N"};
    answers.drivers[0] = {.name = "PROPOSER",
                          .sex = "MM",
                          .dob = "01/01/81",
                          .age = "45",
                          .smoker = "N",
                          .licence = "F",
                          .licence_years = "28",
                          .occupation = "C01000",
                          .claims = "N",
                          .convictions = "N",
                          .relation = "M",
                          .frequency = "N",
                          .residency_years = "45",
                          .cars = "1"};
    return answers;
}

QuoteEntry policy_renewing(std::string_view renewal_date, std::string_view insurer_code,
                           const ProposalFile& answers, Date quoted) {
    QuoteEntry policy;
    pack_quote(policy, answers, quoted);
    policy.set(QUOTE_RENEWAL_DATE, renewal_date);
    policy.set(QUOTE_INSURER_CODE, insurer_code);
    policy.set(QUOTE_POLICY_NUMBER, "POL123");
    policy.set(QUOTE_FILE_REFERENCE, "F42");
    return policy;
}

ClientRecord policy_holder(const std::string& surname, const std::vector<QuoteEntry>& policies) {
    ClientRecord client{.key = {surname, "J A", "000"}, .quotes = policies};
    set_address_lines(client.address, {"1 High Street", "", "Aldershot", "<none>", ""});
    client.address.set(ADDRESS_TITLE, "MR");
    client.address.set(ADDRESS_INITIALS, "J A");
    client.address.set(ADDRESS_POSTCODE, "GU12 1AB");
    return client;
}
