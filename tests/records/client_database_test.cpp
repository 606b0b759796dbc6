/*
 * Runs the client database against a scratch office: adding, finding, listing and changing
 * clients, and counting them in DB.DAT. The fixture sets up a new office and an empty database for
 * each test, and add() gives the tests clients with a single quote. One test forks processes that
 * save at the same time, to show that no update is lost.
 */
#include "records/client_database.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/config/config.hpp"
#include "platform/failure.hpp"
#include "records/db_counter_file.hpp"
#include "tests/support/installation.hpp"

namespace {

class ClientDatabase : public testing::Test {
protected:
    ClientDatabase() {
        // The order matters: cfg_load needs the configuration written to the office, and the
        // database is created under the settings it loads.
        write_configuration(office);
        cfg_load();
        create_client_database();
    }

    static ClientKey add(const std::string& surname, const std::string& initials) {
        return add_client({.key = {surname, initials, ""}, .quotes = {QuoteEntry()}});
    }

    ScratchOffice office;
};

TEST_F(ClientDatabase, NamesakesAreNumberedAndFoundOnlyByTheirWholeKey) {
    EXPECT_EQ(add("SMITH", "JA").sequence, "000");
    // Initials are compared whole, so "J" is no namesake of "JA" and starts again at 000.
    EXPECT_EQ(add("SMITH", "J").sequence, "000");
    EXPECT_EQ(add("SMITH", "J").sequence, "001");

    EXPECT_TRUE(read_client({"SMITH", "J", "001"}));
    EXPECT_FALSE(read_client({"SMITH", "J", ""}));
    EXPECT_THROW(read_saved_quote({{"SMITH", "J", ""}, 0}), Failure);
    // The client has one quote, at index 0, so index 1 throws and the change is not run.
    EXPECT_THROW(change_saved_quote({{"SMITH", "J", "000"}, 1}, [](SavedQuote&) {}), Failure);
}

TEST_F(ClientDatabase, ClientsAreListedAndWalkedInOrder) {
    for (const char* surname : {"SMITH", "ADAMS", "SALT", "SAND"}) add(surname, "A");

    EXPECT_EQ(clients_starting("SA", 9).size(), 2);
    EXPECT_EQ(clients_starting("SA", 1).front().key.surname, "SALT");
    EXPECT_EQ(first_client_from("")->key.surname, "ADAMS");
    EXPECT_EQ(first_client_from("BROWN")->key.surname, "SALT");
    // The key given need not exist: SAM falls between SALT and SAND, so the walk goes on from
    // there.
    EXPECT_EQ(client_after({"SAM", "GONE", "000"})->key.surname, "SAND");
    EXPECT_FALSE(client_after({"SMITH", "A", "000"}));
}

TEST_F(ClientDatabase, AChangeKeepsWhatOtherProgramsWrote) {
    ClientRecord client{.key = {"JONES", "B", ""},
                        .quotes = {QuoteEntry("FIRST"), QuoteEntry("SECOND")},
                        .other_lines = sys_pad("HOUSEHOLD", 124) + "H1"};
    client.address.set(ADDRESS_SPOUSE_NAME, "MARY");
    set_address_lines(client.address, {"1 High St", "", "Ash"});
    client.key = add_client(client);

    change_saved_quote({client.key, 1},
                       [](SavedQuote& saved) { saved.entry.set(QUOTE_NOTE, "N"); });

    // The same change is made to the local copy, so that the comparison covers the other quote,
    // the address and other_lines as well.
    client.quotes[1].set(QUOTE_NOTE, "N");
    EXPECT_EQ(read_client(client.key), client);
    // Empty lines keep their place: five tabs part six lines, of which the second and the last
    // three are blank.
    EXPECT_EQ(sys_rtrim(client.address.get(ADDRESS_LINES)), "1 High St\t\tAsh\t\t\t");
}

TEST_F(ClientDatabase, StationsSavingAtOnceLoseNothing) {
    const ClientKey shared = add("SHARED", "A");
    write_db_counts({99, 0, 7});
    for (int station = 0; station < 3; ++station) {
        // The parent goes straight on to fork the next station; what follows runs in the child.
        if (fork() != 0) continue;
        for (int round = 0; round < 3; ++round) {
            add("NEW", "A");
            bump_db_counter(DbCounter::CLIENTS);
            change_client(shared, [](ClientRecord& client) { client.quotes.emplace_back(); });
        }
        // Ends the child without running destructors, so that it neither cleans up the office the
        // others still use nor goes on with the loop and the checks.
        _exit(0);
    }
    while (wait(nullptr) > 0) continue;

    // Three stations of three rounds add 9 quotes to the first one. Likewise the namesakes run
    // from 000 to 008, and the first counter goes from 99 to 108, written in five digits.
    EXPECT_EQ(read_client(shared)->quotes.size(), 10);
    EXPECT_EQ(clients_starting("NEW", 99).back().key.sequence, "008");
    EXPECT_EQ(office.read("DB.DAT").substr(0, 15), "001080000000007");
    EXPECT_EQ(office.read("DB.DAT").size(), 129);
}

TEST_F(ClientDatabase, AnOfficeWithoutACounterFileCountsNothing) {
    bump_db_counter(DbCounter::MOTOR_QUOTES);
    EXPECT_FALSE(office.has("DB.DAT"));
}

}  // namespace
