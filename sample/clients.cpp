/*
 * Turns the text of the sample clients into records and adds them to the client database.
 * parse_clients goes line by line: a client line starts a record, a quote line adds to the latest
 * client, and a policy line completes that client's latest quote, so the order of lines carries
 * meaning. The answers behind each quote come from sample_answers, which looks up the car and the
 * postcode, so both must be on file before the text is parsed. Nothing is stored until
 * add_sample_clients is called.
 */
#include "sample/clients.hpp"

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/client_database.hpp"
#include "records/db_counter_file.hpp"
#include "records/postcodes.hpp"
#include "records/requote.hpp"
#include "records/vehicles.hpp"
#include "sample/sources.hpp"

namespace {

constexpr int CAR_AGE_YEARS = 3;
// Years of licence are the age less this: 45 gives 27. An age below 18 would give a negative
// number.
constexpr int LICENCE_AGE = 18;
constexpr char OCCUPATION[] = "C08000";  // a clerk
constexpr char OPERATOR[] = "SAMPLE";
constexpr char POLICY_TERM_MONTHS[] = "12";

// Any letter other than these two counts as a saloon.
std::string body_of(char body) {
    switch (body) {
        case 'E': return "ESTATE";
        case 'H': return "HATCH";
        default: return "SALOON";
    }
}

// Everything that depends on age comes from risk.age, so the entry agrees with itself: at 45 the
// driver has 45 years of residency and 27 of licence.
DriverEntry sole_driver(const SampleRisk& risk, const std::string& born) {
    return {.sex = risk.status_and_sex,
            .dob = born,
            .age = std::to_string(risk.age),
            .smoker = "N",
            .licence = "F ",
            .licence_years = std::to_string(risk.age - LICENCE_AGE),
            .occupation = OCCUPATION,
            .claims = "N",
            .convictions = "N",
            .disability = "00-",
            .relation = "M",
            .frequency = "N",
            .residency_years = std::to_string(risk.age),
            .cars = "1"};
}

// Apart from value and year, the car's details are copied from its vehicle record. Values shorter
// than their field are padded to its width.
void add_car(ProposalFile& answers, const SampleRisk& risk, Date today) {
    const std::optional<GroupsRecord> car = find_vehicle(risk.car_ref);
    if (!car) throw Failure("The sample office has no car", risk.car_ref);
    answers.car_ref = car->car_ref;
    answers.cc = sys_pad(car->cc, 4);
    answers.body_type = body_of(car->vehicle_code.body);
    // Two digits and a blank: in 2001 the car is of "98 ", and in 2005 of "02 ".
    answers.car_year = format_text("%02d ", (today.year - CAR_AGE_YEARS) % 100);
    answers.car_value = sys_pad(std::to_string(risk.car_value), 5);
    answers.car_make = car->make;
    answers.car_model = car->model;
    answers.vehicle_groups = car->vehicle_groups;
}

// The area codes come with the postcode record, so the sector must be one that is on file.
void add_area(ProposalFile& answers, const SampleRisk& risk) {
    const std::optional<PostcodeRecord> postcode = find_postcode(risk.sector);
    if (!postcode) throw Failure("The sample office has no postcode", risk.sector);
    answers.area_postcode = postcode->sector;
    answers.area_codes = postcode->area_codes;
}

// "MM | 45 | GU12 1 | 20000003 | 5 | 3500 | 20"
QuoteEntry parse_quote(const std::vector<std::string>& fields, Date today) {
    if (fields.size() != 7) throw Failure("A quote needs seven fields");
    // The fields are given by position, so they must keep the order of the members of SampleRisk.
    const SampleRisk risk{fields[0], to_int(fields[1]), fields[2],
                          fields[3], to_int(fields[4]), to_int(fields[5])};
    QuoteEntry entry;
    // The last field is the age of the quote in days: 20 dates it twenty days before today. The
    // driver's age and the car's year are still reckoned from today.
    pack_quote(entry, sample_answers(risk, today), add_days(today, -to_int(fields[6])));
    entry.set(QUOTE_OPERATOR, OPERATOR);
    return entry;
}

// "0 | 287.40 | 9 | HC/100214 | R412 KTB"
void make_policy(QuoteEntry& entry, const std::vector<std::string>& fields, Date today) {
    if (fields.size() != 5) throw Failure("A policy needs five fields");
    const int scheme_no = to_int(fields[0]);
    // The renewal is counted forward from today and the proposal date set one year before it, in
    // keeping with the term of 12 months. With 9, the policy runs out in nine days.
    const Date renewal = add_days(today, to_int(fields[2]));
    // Scheme 0 becomes "M000".
    entry.set(QUOTE_INSURER_CODE, format_text("M%03d", scheme_no));
    entry.set(QUOTE_PREMIUM, fields[1]);
    entry.set(QUOTE_RENEWAL_DATE, ddmmyy(renewal));
    entry.set(QUOTE_PROPOSAL_DATE, ddmmyy(add_years(renewal, -1)));
    entry.set(QUOTE_COVER_MONTHS, POLICY_TERM_MONTHS);
    entry.set(QUOTE_POLICY_NUMBER, fields[3]);
    entry.set(QUOTE_REGISTRATION, fields[4]);
    // What follows the slash: "HC/100214" gives "100214". Without a slash, find returns npos,
    // adding 1 wraps it to 0, and the whole number is used.
    entry.set(QUOTE_FILE_REFERENCE, fields[3].substr(fields[3].find('/') + 1));
}

// "Pennywhistle | A R | MR | 3 | Cobbler's Row | Aldershot | Hampshire | GU12 1QT | 01632 960118"
ClientRecord parse_client(const std::vector<std::string>& fields) {
    if (fields.size() != 9) throw Failure("A client needs nine fields");
    // The key is held in capitals, and the initials in the address are taken from it; the title
    // and address lines stay as typed.
    ClientRecord client{.key = {upper_case(fields[0]), upper_case(fields[1])}};
    set_address_lines(client.address, {fields[3], fields[4], fields[5], fields[6], ""});
    client.address.set(ADDRESS_TITLE, fields[2]);
    client.address.set(ADDRESS_INITIALS, client.key.initials);
    client.address.set(ADDRESS_POSTCODE, fields[7]);
    client.address.set(ADDRESS_TELEPHONE, fields[8]);
    return client;
}

}  // namespace

ProposalFile sample_answers(const SampleRisk& risk, Date today) {
    // Taking whole years from today makes today the birthday, so the date of birth and the stated
    // age agree.
    const std::string born = dd_mm_yy(add_years(today, -risk.age));
    // Answers not set below stay as blank_answers gives them. Those with trailing blanks are
    // filled out to their width, and a new value should keep the same length.
    ProposalFile answers = blank_answers();
    answers.drivers_allowed = "1";
    answers.proposer_status = risk.status_and_sex;
    answers.proposer_dob = born;
    answers.self_employed = "N";
    answers.rac_advanced = "N";
    answers.proposer_main_driver = "Y";
    answers.years_ncd = sys_pad(std::to_string(risk.ncd_years), 2);
    answers.ncd_protected = "N";
    answers.previous_insurance = "Y";
    answers.company_car_experience = "N";
    answers.still_drive_company_car = "N";
    answers.family_cars = "1 ";
    answers.colour = "BLUE  ";
    answers.metallic = "N";
    answers.security = "YNNNNNNNNN";
    answers.garaged = "Y";
    answers.left_hand_drive = "N";
    answers.annual_mileage = "8000 ";
    answers.proposer_firm = "N";
    answers.owner_leased = "Y";
    answers.class_of_use = "S";
    answers.cover = "C";
    answers.max_voluntary_excess = "0  ";
    answers.windscreen_cover = "N";
    answers.second_car = "N";
    answers.current_insurer = "N/A ";
    answers.claims_convictions_declared = "0";
    answers.drivers[0] = sole_driver(risk, born);
    add_area(answers, risk);
    add_car(answers, risk, today);
    return answers;
}

std::vector<ClientRecord> parse_clients(std::string_view text, Date today) {
    std::vector<ClientRecord> clients;
    for (const std::string& line : source_lines(text)) {
        // The first word tells the kind of line, and the rest holds its fields between bars.
        const std::vector<std::string> words = leading_words(line, 1);
        const std::vector<std::string> fields = bar_fields(words.back());
        try {
            if (words.front() == "client") {
                clients.push_back(parse_client(fields));
            } else if (clients.empty()) {
                throw Failure("A quote or policy comes before its client");
            } else if (words.front() == "quote") {
                clients.back().quotes.push_back(parse_quote(fields, today));
            } else if (words.front() == "policy" && !clients.back().quotes.empty()) {
                // A policy has no record of its own: it is written into the quote it came from.
                // One that follows a client without quotes ends in the Failure below.
                make_policy(clients.back().quotes.back(), fields, today);
            } else {
                throw Failure("A line is neither client, quote nor a policy after a quote");
            }
        } catch (const Failure& failure) {
            // Thrown again with the line added, so that the message shows which line of the text
            // was at fault.
            throw Failure(std::string(failure.what()) + ":", line);
        }
    }
    return clients;
}

void add_sample_clients(std::span<const ClientRecord> clients) {
    create_client_database();
    // The counts are read once, raised in memory and written after the last client. If adding a
    // client throws, the count file keeps its old figures.
    DbCounterFile counts = read_db_counts();
    for (const ClientRecord& client : clients) {
        add_client(client);
        counts[static_cast<std::size_t>(DbCounter::CLIENTS)] += 1;
        // Quotes that became policies are counted here too, as they are still entries among the
        // client's quotes.
        counts[static_cast<std::size_t>(DbCounter::MOTOR_QUOTES)] +=
            static_cast<int>(client.quotes.size());
    }
    write_db_counts(counts);
}
