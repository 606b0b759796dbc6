/*
 * Prepares an office for renewal tests and builds the clients to put in it.
 * lay_out_renewals_office creates the database and the records that the default proposal refers
 * to. The other two functions only build records in memory: policy_renewing makes a quote into a
 * policy, policy_holder wraps such policies in a client, and the test has to store the result.
 */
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

    // The index is the scheme number, so the table must reach past 156. Entries not set here stay
    // blank.
    std::vector<InsurerCodeRecord> insurers(SCHEME_COUNT);
    insurers[0] = {"ANS", "Ansvar"};
    insurers[3] = {"BIS", "Bishopsgate"};
    insurers[156] = {"LAST", "The Last Insurer"};
    save_insurer_codes(insurers);

    office.write("MOTR.LET", "&\r\nDear Sir\r\n\r\nYour policy is due.\r\n\f\r\nNot printed\r\n");
}

QuoteEntry policy_renewing(std::string_view renewal_date, std::string_view insurer_code,
                           const ProposalFile& answers, Date quoted) {
    QuoteEntry policy;
    pack_quote(policy, answers, quoted);
    // Set after pack_quote, so these values stand whatever it put in the same fields.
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
