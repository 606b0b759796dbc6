/*
 * Lays out a sample office in a scratch directory and reads it back through the same record
 * functions that the programs use. The `SampleOffice` tests share that set-up and check postcodes,
 * cars, occupations, insurers and clients, with expected dates worked out from the day of the run.
 * The tests named after `SampleSources` need no office: they feed short texts to the parsers and
 * compare the fields, or the failure that quotes the bad line.
 */
#include "sample/office_layout.hpp"

#include <algorithm>

#include <gmock/gmock.h>

#include "lib/text/numbers.hpp"
#include "platform/failure.hpp"
#include "records/client_database.hpp"
#include "records/db_counter_file.hpp"
#include "records/occupation_ratings.hpp"
#include "records/postcodes.hpp"
#include "records/reference_lists.hpp"
#include "records/scheme_switches.hpp"
#include "records/vehicles.hpp"
#include "sample/clients.hpp"
#include "sample/reference_data.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

using testing::ElementsAre;

// Read once for all tests in the file. SOURCE_DIRECTORY has to be a string literal, since the
// compiler joins it to the one after it.
const SampleSources SOURCES(SOURCE_DIRECTORY "/sample/data");

// Goes from key to key: each client is found from the key of the one before, and the loop ends
// when there is no next one.
std::vector<ClientRecord> all_clients() {
    std::vector<ClientRecord> clients;
    for (auto client = first_client_from(""); client; client = client_after(client->key)) {
        clients.push_back(*client);
    }
    return clients;
}

// The scratch office is a member and so exists before `SetUp` writes into it. `today` is taken
// once, so the dates laid out and the dates expected are counted from the same day.
class SampleOffice : public testing::Test {
protected:
    void SetUp() override { lay_out_office(SOURCES, today); }

    ScratchOffice office;
    Date today = current_date();
};

TEST_F(SampleOffice, ItsReferenceDataReadsBackWithTheBandsOfEachRow) {
    // GU12 1 is in band 2, and the ARDEN PIP 1.0 in band 1.
    const std::optional<PostcodeRecord> aldershot = find_postcode("GU12 1");
    ASSERT_TRUE(aldershot);
    EXPECT_EQ(aldershot->district, "ALDERSHOT");
    EXPECT_EQ(aldershot->area_codes[0], "3");
    EXPECT_EQ(aldershot->area_codes[7], "2B");
    EXPECT_EQ(aldershot->area_codes[38], "D0D0D0");
    EXPECT_EQ(aldershot->area_codes[SETUP_ROW_COUNT - 1], "");
    // The stored sector has a two-digit district, and a search for the short form must find it.
    EXPECT_EQ(find_postcode("PO1 1")->sector, "PO01 1");

    const std::optional<GroupsRecord> pip = find_vehicle("20000001");
    ASSERT_TRUE(pip);
    EXPECT_EQ(pip->vehicle_code, (VehicleCode{"88-97", '3', 'H', 'M'}));
    EXPECT_EQ(pip->vehicle_groups[0], "1");

    // A car still made is made up to this year; a make's models come by engine size.
    EXPECT_EQ(find_vehicle("20000002")->vehicle_code.years,
              format_text("92-%02d", today.year % 100));
    // The sizes are compared in the order found, without sorting them here, because that order is
    // what is being checked.
    std::vector<int> sizes;
    for (const ModelLine& model : find_models("ARDEN")) sizes.push_back(model.engine_size());
    EXPECT_THAT(sizes, ElementsAre(998, 1199, 1398, 1598, 1998, 2495));

    EXPECT_EQ(read_reference_list(MAKE_LIST).size(), 8U);
    // The newest year heads the list, so its first line moves on with the calendar.
    EXPECT_EQ(car_year_in_line(read_reference_list(CAR_YEAR_LIST).front()),
              format_text("%02d ", today.year % 100));
    EXPECT_EQ(occupation_description("B03000"), "BANK CLERK");
}

// The first row and the last but one stand for the insurers in between. A blank rating is a result
// too, the one expected for A01000.
TEST_F(SampleOffice, OccupationsAreRatedAlikeByEveryInsurer) {
    ProposalFile proposal;
    proposal.drivers[0].age = "40";
    for (const auto& [occupation, rating] :
         {std::pair{"A01000", " "}, {"B12000", "R"}, {"P11000", "D"}}) {
        proposal.drivers[0].occupation = occupation;
        const OccupationRatings ratings = load_occupation_ratings(proposal)[0];
        EXPECT_EQ(ratings[0], rating) << occupation;
        EXPECT_EQ(ratings[SETUP_ROW_COUNT - 2], rating) << occupation;
    }
}

TEST_F(SampleOffice, EverySchemeIsOnAndHasAnInsurer) {
    const SchemeSwitchFile switches = read_scheme_switches();
    EXPECT_EQ(switches.scheme_switches, std::string(SCHEME_COUNT, 'Y'));
    // 12.5 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(switches.legal_expenses_charge, 12.5F);
    EXPECT_EQ(switches.default_postcode, "GU12 1");

    EXPECT_EQ(insurer_index("M002"), 2);
    EXPECT_EQ(insurer_short_name(2), "BISHOPSGATE");

    // The list's colour marks belong to the scheme names, never to the insurer's own name,
    // which heads the acceptance and is merged into letters.
    EXPECT_EQ(insurer_short_name(143), "SUN ALLIANCE STANDARD");
    const std::vector<InsurerCodeRecord> insurers = load_insurer_codes().value();
    for (const InsurerCodeRecord& insurer : insurers) {
        // Keeps to printable ASCII without the backslash and the tilde. Characters above 127 fail
        // as well, whether `char` is signed or not: as negative numbers they are below the blank,
        // otherwise they are above the tilde.
        EXPECT_TRUE(std::ranges::all_of(insurer.short_name, [](char c) {
            return c >= ' ' && c <= '~' && c != '\\' && c != '~';
        })) << insurer.short_name;
    }
}

TEST_F(SampleOffice, ClientsHaveQuotesAndPoliciesThatFallDueInTheComingWeeks) {
    const std::vector<ClientRecord> clients = all_clients();
    ASSERT_EQ(clients.size(), 5U);
    int quotes = 0;
    std::vector<int> days_to_renewal;
    for (const ClientRecord& client : clients) {
        for (const QuoteEntry& entry : client.quotes) {
            ++quotes;
            // A quote without a renewal date has not become a policy. It counts among the six but
            // has no day to contribute, which leaves four.
            if (is_blank(entry.get(QUOTE_RENEWAL_DATE))) continue;
            days_to_renewal.push_back(
                days_between(today, unchecked_date(entry.get(QUOTE_RENEWAL_DATE), today)));
        }
    }
    EXPECT_EQ(quotes, 6);
    // Clients come in order of their keys, which says nothing about when their policies fall due.
    std::ranges::sort(days_to_renewal);
    EXPECT_THAT(days_to_renewal, ElementsAre(9, 16, 23, 33));

    // The counters are kept in a file of their own and must agree with the clients and quotes just
    // counted.
    const DbCounterFile counts = read_db_counts();
    EXPECT_EQ(counts[static_cast<std::size_t>(DbCounter::CLIENTS)], 5);
    EXPECT_EQ(counts[static_cast<std::size_t>(DbCounter::MOTOR_QUOTES)], 6);

    // A quote saved 20 days ago is aged from then.
    const ClientRecord client = *read_client({"PENNYWHISTLE", "A R", "000"});
    EXPECT_EQ(client.quotes[0].get(QUOTE_DATE), ddmmyy(add_days(today, -20)));
    EXPECT_EQ(client.quotes[0].get(QUOTE_INSURER_CODE), "M000");
}

// One file is changed first, so that a rewrite would show even if it produced the usual contents.
// The failure must come before anything is written.
TEST_F(SampleOffice, AnOfficeThatIsThereAlreadyIsLeftAsItIs) {
    const std::string clients = office.read("CLIENT.DB2");
    office.write("MOTVER.DAT", "01\r\n");
    EXPECT_TRUE(has_office());
    EXPECT_THROW(lay_out_office(SOURCES, today), Failure);
    EXPECT_EQ(office.read("CLIENT.DB2"), clients);
    EXPECT_EQ(office.read("MOTVER.DAT"), "01\r\n");
}

TEST(SampleSources, AWrongLineIsAFailureThatQuotesIt) {
    const SetUpBands bands = parse_set_up_bands(SOURCES.read("set_up_bands.txt"));
    const Date today{2026, 3, 1};
    // Each case pairs a faulty text with words that its failure must contain. The first line of
    // bands is sound but row 0 is the only one; the second has nine figures where ten are needed;
    // the postcode asks for band 6 when a row has five figures to a group.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { parse_set_up_bands("0  1 2 3 4 5  1 2 3 4 5\n"); }, "lack row 1"},
        {[] { parse_set_up_bands("0  1 2 3 4 5  1 2 3 4\n"); }, "0  1 2 3 4 5  1 2 3 4"},
        {[&] { parse_postcodes("GU12 1  6  ALDERSHOT\n", bands); }, "GU12 1  6"},
        {[&] { parse_cars("20000001  1  88-97 3HM   998  ARDEN\n", bands, today); }, "ARDEN"},
        {[] { parse_occupations("A01  X  ACCOUNTANT\n"); }, "A01  X"},
        {[&] { parse_clients("client A | B\n", today); }, "client A | B"},
        {[&] { parse_clients("policy 0 | 1 | 2 | 3 | 4\n", today); }, "policy 0"},
        {[] { parse_notes("Nil\n"); }, "Nil"},
        {[] { parse_insurers("200 | M200 | 1 | X | a | b | c | d\n"); }, "200 | M200"},
    };
    for (const auto& [parse, quoted] : cases) {
        try {
            parse();
            // Reached when the parser accepted the text. This marks the test as failed without
            // ending it, so the remaining cases are still tried.
            ADD_FAILURE() << "no failure for " << quoted;
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(quoted));
        }
    }
}

// After the given number of words the rest of the line is one field, its inner blanks kept: the
// two between BANK and CLERK survive. Fields between bars lose the blanks around them, and
// remarks, empty lines, trailing blanks and carriage returns are dropped from the source.
TEST(SampleSources, FieldsAreFoundInColumnsAndBetweenBars) {
    EXPECT_THAT(leading_words("A01  -  BANK  CLERK", 2), ElementsAre("A01", "-", "BANK  CLERK"));
    EXPECT_THAT(bar_fields(" 0 |M000|  ANSVAR "), ElementsAre("0", "M000", "ANSVAR"));
    EXPECT_THAT(source_lines("# a remark\r\n\r\nGU12 1  2  ALDERSHOT  \r\n"),
                ElementsAre("GU12 1  2  ALDERSHOT"));
}

}  // namespace
