/*
 * Drives the whole entry program from a scripted console and then looks at what it leaves behind:
 * the screen, the client database, the counters, the proposal file QDETS.DDD and the program
 * started next. A test queues keys with type() and hooks with then(); run() adds the last keys and
 * plays the script in order through run_entry, so whatever must happen on the way has to be queued
 * before it. The hooks see the screen between two keys, and can also change the database or make
 * the disk fail at that point.
 */
#include "entry/entry_program.hpp"

#include <gmock/gmock.h>

#include <functional>

#include "entry/messages.hpp"
#include "lib/config/config.hpp"
#include "platform/files.hpp"
#include "records/client_database.hpp"
#include "records/db_counter_file.hpp"
#include "records/postcodes.hpp"
#include "records/program_args.hpp"
#include "records/requote.hpp"
#include "tests/support/disk_faults.hpp"
#include "tests/support/entry_reference_data.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using testing::HasSubstr;

class Entry : public ConsoleTest {
protected:
    Entry() {
        write_entry_reference_data();
        create_client_database();
    }

    // Runs until the keys are used up or another program is started.
    void run(const std::string& keys, const Arguments& arguments = {""}) {
        // These keys go behind whatever the test has queued already, so a then() hook set before
        // run() is reached before the first of them.
        console.type(keys);
        console.run([&] { run_entry(arguments); });
    }

    // Returns the key as stored: the sequence, left empty here, is filled in by the save and tells
    // namesakes apart. The quotes of one client all start with the same answers.
    static ClientKey add_smith(const std::string& street, int quote_count = 1) {
        ProposalFile answers = ordinary_proposal();
        answers.area_postcode = "GU12 4";
        answers.car_ref = "10000002";
        answers.car_year = "19";
        ClientRecord client{.key = {"SMITH", "J", ""}};
        set_address_lines(client.address, {street});
        client.address.set(ADDRESS_NEXT_POLICY_SEQ, "07");
        client.quotes.resize(quote_count);
        for (QuoteEntry& entry : client.quotes) {
            pack_quote(entry, answers);
            entry.set(QUOTE_OPERATOR, "ANN");
        }
        return add_client(client);
    }

    static Arguments vary(const ClientKey& key, int slot, EntryStart start = EntryStart::VARY) {
        return arguments_of(EntryArgs{start, "QDETS.DDD", {key, slot}});
    }

    static ProposalFile proposal() { return load_proposal_file("QDETS.DDD"); }

    // The answers of the client's first saved quote, changed where they are kept.
    static void change_answers(const ClientKey& key,
                               const std::function<void(ProposalFile&)>& change) {
        // The answers lie packed in the entry, so they are unpacked, changed and packed again; a
        // change to the unpacked copy alone would be lost.
        change_saved_quote({key, 0}, [&](SavedQuote& saved) {
            ProposalFile answers = stored_answers(saved.entry);
            change(answers);
            store_answers(saved.entry, answers);
        });
    }
};

// From the area postcode of a blank proposal to the car screen, and from there to the end menu.
const std::string TO_CAR =
    "{Enter*3}45{Enter*4}2{Enter}1{Enter}"  // the proposer
    "{Enter*4}{Esc}C"                       // the driver, as far as the licence
    "N";
// Stops at the end menu without a choice. The test adds it: 1 starts RATEA.EXE, 2 starts
// RATEB.EXE, and 3 leaves the client's record as it was.
const std::string TO_END_MENU = "10000003{Enter*3}19{Enter}5000{Esc}N";
const std::string NO_NAME = "{Enter*2}";

TEST_F(Entry, AnAnonymousQuoteIsRatedButNotSaved) {
    run(NO_NAME + TO_CAR + TO_END_MENU + "2");

    EXPECT_EQ(console.started, (StartedProgram{"RATEB.EXE", {"qent-QB", "QDETS.DDD", "_", "_"}}));
    EXPECT_EQ(client_of(proposal()), (ClientKeyArg{{"NONAME", "", ""}, 0}));
    EXPECT_EQ(proposal().area_codes[0], "7");
    EXPECT_EQ(proposal().body_type, "HATCH");
    EXPECT_EQ(proposal().claims[0].date, "        ");
    // The search starts from an empty key, ahead of any client, so finding none means that the
    // database is still empty.
    EXPECT_FALSE(first_client_from(""));
}

// The first N turns down First St and brings up Second St, and the next leads to an empty address.
// The new client is then the third SMITH J and gets sequence 002.
TEST_F(Entry, NamesakesAreOfferedInTurnAndThenANewClient) {
    add_smith("First St");
    add_smith("Second St");
    console.type("SMITH{Enter}J{Enter}n{Enter}")
        .then([&] { EXPECT_TRUE(console.shows("Second St")); })
        .type("N{Enter}")
        .then([&] { EXPECT_TRUE(console.shows("NEW Address:-")); });
    run("\"Rose\" Cottage{Enter*7}y{Enter}BOB{Enter}" + TO_CAR + TO_END_MENU + "1");

    const SavedQuote saved = read_saved_quote({{"SMITH", "J", "002"}, 0});
    EXPECT_EQ(address_lines(saved.address)[0], "'Rose' Cottage");
    EXPECT_EQ(sys_rtrim(saved.entry.get(QUOTE_OPERATOR)), "BOB");
    EXPECT_EQ(proposal().client_sequence, "002");
    // New clients are counted first, new quotes second. The two clients that add_smith put in
    // directly are not counted.
    EXPECT_EQ(read_db_counts(), (DbCounterFile{1, 1}));
}

TEST_F(Entry, TheAddressIsKeptAsTypedAndItsAnswerComesInCapitals) {
    add_smith("First St");
    console.type("SMITH{Enter}J{Enter}n")
        .then([&] { EXPECT_TRUE(console.shows("(Y or N) N")); })
        .type("{Enter}Rose Cottage{Enter*7}y")
        .then([&] {
            EXPECT_TRUE(console.shows("Rose Cottage"));
            EXPECT_TRUE(console.shows("(Y or N) Y"));
        });
    // Up to the telephone, which is kept as typed, and back to the answer.
    run("{Up}x{Enter}y");
    EXPECT_TRUE(console.shows("(Y or N) Y"));
    EXPECT_TRUE(console.shows("Tel: x"));
}

TEST_F(Entry, ARequoteAgesEveryDriverDownToTheFirstWithoutASex) {
    const ClientKey key = add_smith("First St");
    // 1 January makes it two full years ago on whatever day the test runs.
    const Date two_years_ago{current_date().year - 2, 1, 1};
    change_saved_quote({key, 0}, [&](SavedQuote& saved) {
        ProposalFile answers = stored_answers(saved.entry);
        // The second driver's sex is entered, but not yet her age.
        DriverEntry& second = answers.drivers[1];
        second.sex = "SF";
        second.licence_years = " 3";
        second.residency_years = "10";
        DriverEntry& third = answers.drivers[2];
        third.sex = "SM";
        third.age = "20";
        third.licence_years = " 2";
        third.disability = "03-";
        third.disability_years = " 1";
        third.residency_years = "20";
        store_answers(saved.entry, answers);
        saved.entry.set(QUOTE_DATE, ddmmyy(two_years_ago));
    });
    run("NN1", vary(key, 0));

    const auto sent = proposal().drivers;
    // Two years are added to each: 20, 3 and 2 become 22, 5 and 4. The second driver is aged
    // although the age is missing, because it is the sex that decides where the drivers end.
    EXPECT_EQ(sent[0].licence_years + sent[1].licence_years + sent[2].licence_years, "22 5 4");
    EXPECT_EQ(sent[1].residency_years + sent[2].residency_years, "1222");
    EXPECT_EQ(sent[2].disability_years, " 3");

    // The saved quote keeps both its old figures and its old date. Aged figures under the old date
    // would be aged again at the next requote, 22 becoming 24.
    const QuoteEntry entry = read_client(key)->quotes.at(0);
    const auto kept = stored_answers(entry).drivers;
    EXPECT_EQ(kept[0].licence_years + kept[1].licence_years + kept[2].licence_years, "20 3 2");
    EXPECT_EQ(kept[2].disability_years, " 1");
    EXPECT_EQ(entry.get(QUOTE_DATE), ddmmyy(two_years_ago));
}

TEST_F(Entry, ANewQuoteGoesAfterOneThatAnotherStationHasSavedMeanwhile) {
    const ClientKey key = add_smith("First St", 2);
    // The hook adds a quote at the end menu, after this session has read the client with two. The
    // new quote must go to slot 3; written from the earlier copy it would land on slot 2 and wipe
    // out the other station's.
    console.type("?SM{Enter*3}Y{Enter}4{Enter}" + TO_CAR + TO_END_MENU).then([&] {
        change_client(key, [](ClientRecord& client) { client.quotes.emplace_back("THEIRS"); });
    });
    run("1");

    const ClientRecord client = *read_client(key);
    ASSERT_EQ(client.quotes.size(), 4);
    EXPECT_EQ(client.quotes[2], QuoteEntry("THEIRS"));
    EXPECT_EQ(client.address.get(ADDRESS_NEXT_POLICY_SEQ), "07");
    EXPECT_EQ(client_of(proposal()), (ClientKeyArg{key, 3}));
    EXPECT_EQ(read_db_counts(), (DbCounterFile{0, 1}));
}

TEST_F(Entry, AVariedRenewalGoesBackToItsSlotAndItsMode) {
    const ClientKey key = add_smith("First St", 2);
    // Neither a postcode nor a car is entered in this run, so the area code and the group checked
    // below come from the saved answers.
    run("NE{Enter*2}{F2}750{Esc}N1", vary(key, 1, EntryStart::VARY_RENEWAL));

    EXPECT_EQ(console.started, (StartedProgram{"RATEA.EXE", {"qent-RA", "QDETS.DDD", "_", "_"}}));
    const ClientRecord client = *read_client(key);
    EXPECT_EQ(stored_answers(client.quotes.at(1)).car_value, "750  ");
    EXPECT_NE(stored_answers(client.quotes[0]).car_value, "750  ");
    EXPECT_EQ(sys_rtrim(client.quotes[1].get(QUOTE_OPERATOR)), "ANN");
    EXPECT_EQ(proposal().area_codes[0], "5");
    EXPECT_EQ(proposal().vehicle_groups[0], "2");
}

TEST_F(Entry, TheThirdChoiceLeavesTheRecordAlone) {
    const ClientKey key = add_smith("First St");
    const ClientRecord before = *read_client(key);
    run("NE{Enter*2}{F2}750{Esc}N3", vary(key, 0));

    EXPECT_EQ(proposal().car_value, "750  ");
    EXPECT_EQ(read_client(key), before);
}

TEST_F(Entry, AClientWhoWasNeverSavedCannotBeVaried) {
    add_smith("First St");
    console.then([&] { EXPECT_TRUE(console.shows("This client has not been saved")); });
    // SMITH J is in the database, but under a sequence of its own. A key with an empty sequence
    // must not open that namesake, so the name is not to be seen afterwards.
    run("{Enter}", vary({"SMITH", "J", ""}, 0));

    EXPECT_FALSE(console.shows("SMITH"));
    EXPECT_EQ(console.cursor(), (Position{12, 5}));
}

TEST_F(Entry, AFailedWriteKeepsTheProposalAndASecondTrySavesItOnce) {
    for (const char* file : {"CLIENT", "QDETS"}) {
        // Empty until the hook fills it at the end menu, so the writes before that go through and
        // the fault meets the save itself.
        std::optional<platform::WriteFault> fault;
        console.type(std::string(file) + "{Enter*2}{Enter*7}Y{Enter*2}" + TO_CAR + TO_END_MENU)
            .then([&] { fault.emplace(file); })
            .type("1")
            .then([&] { EXPECT_THAT(console.row(3), HasSubstr(file)); });
        run("{Enter}N1");

        EXPECT_EQ(proposal().car_value, "5000 ");
        const std::vector<ClientRecord> saved = clients_starting(file, 9);
        ASSERT_EQ(saved.size(), 1) << file;
        EXPECT_EQ(saved[0].quotes.size(), 1) << file;
    }
}

// The disk fails at the sync of the mark that makes the save, and again as the mark is taken back:
// by the opening's sync, and then by its write, at each write in turn. A save left in doubt is
// told so, and every other as it failed; a second try, once the disk is mended, saves the client
// and the quote once, whether the first was made or not, and counts them once.
TEST_F(Entry, ASaveThatTheDiskLeavesInDoubtIsToldSoAndASecondTrySavesItOnce) {
    int trials = 0;
    int made_in_doubt = 0;
    // One trial: a save during which sync number mark_sync of CLIENT.DBJ fails and, if given,
    // write number opening_write of the taking back as well. It returns whether the screen
    // reported doubt and whether the second fault struck; the loops below steer by these two.
    const auto save_on_failing_disk = [&](int mark_sync, std::optional<int> opening_write) {
        // Each trial has its own surname, DOUBTA, DOUBTB and so on, so that the clients counted
        // later come from this trial alone.
        const std::string surname = std::string("DOUBT") + char('A' + trials++);
        std::optional<FailingMark> failing;
        bool told = false;
        bool in_doubt = false;
        bool opening_struck = false;
        console.type(surname + "{Enter*2}{Enter*7}Y{Enter*2}" + TO_CAR + TO_END_MENU)
            .then([&] { failing.emplace("CLIENT.DBJ", mark_sync, opening_write); })
            .type("1")
            .then([&] {
                told = true;
                // Both messages contain "Cannot write", so only the longer text tells a save in
                // doubt from one that failed.
                in_doubt =
                    console.row(3).find("Client may be saved: Cannot write") != std::string::npos;
                EXPECT_TRUE(in_doubt || console.row(3).find("Cannot write") != std::string::npos);
                EXPECT_EQ(console.shows(HELP_SAVE_IN_DOUBT), in_doubt);
                // Must be read before reset(), which destroys the fault and mends the disk for the
                // second try.
                opening_struck = failing->opening_struck();
                failing.reset();
                // Counts the trials where the client was already in the file when doubt was
                // reported. Only there could a second try add a duplicate, so the test ends by
                // asking that this happened at least once.
                made_in_doubt += int{in_doubt && clients_starting(surname, 9).size() == 1};
            });
        run("{Enter}N1");

        EXPECT_TRUE(told) << "The fault did not strike";
        EXPECT_EQ(console.started->name, "RATEA.EXE");
        const std::vector<ClientRecord> saved = clients_starting(surname, 9);
        EXPECT_EQ(saved.size(), 1) << surname;
        EXPECT_EQ(saved.empty() ? 0 : saved[0].quotes.size(), 1) << surname;
        // The counters run on from trial to trial: after the third they stand at 3 and 3, however
        // often each save was tried.
        EXPECT_EQ(read_db_counts(), (DbCounterFile{trials, trials})) << surname;
        return std::pair{in_doubt, opening_struck};
    };

    // Moves the failing sync on, one trial at a time, until a save is reported in doubt; that
    // number is then kept. A failed check also ends the loop, which has no other bound.
    int mark_sync = 0;
    while (!save_on_failing_disk(mark_sync, std::nullopt).first && !HasFailure()) ++mark_sync;
    // With the sync fixed, write 0, 1, 2 and so on of the taking back is made to fail, until the
    // number is past the last write and the fault no longer strikes. HasFailure is asked first, so
    // no further trial starts after a failed check.
    int write = 0;
    while (!HasFailure() && save_on_failing_disk(mark_sync, write++).second) continue;
    EXPECT_GT(made_in_doubt, 0);
}

// A deletion that the disk leaves in doubt may have marked the record, so the screen keeps the
// mark, which the next save writes; one that failed for certain takes it off.
TEST_F(Entry, ADeletionInDoubtKeepsItsMarkForTheNextSave) {
    const ClientKey key = add_smith("First St");
    // Tries one sync after another until the deletion is in doubt. The failures before that leave
    // the record unmarked, so each trial starts alike; the one in doubt ends up marked D, hence
    // the break.
    for (int mark_sync = 0; !HasFailure(); ++mark_sync) {
        std::optional<FailingMark> failing;
        bool in_doubt = false;
        console.then([&] { failing.emplace("CLIENT.DBJ", mark_sync); })
            .type("RY")
            .then([&] {
                in_doubt = console.row(3).find("Client may be saved:") != std::string::npos;
                EXPECT_TRUE(in_doubt || console.row(3).find("Cannot write") != std::string::npos);
                EXPECT_EQ(console.shows(HELP_SAVE_IN_DOUBT), in_doubt);
                failing.reset();
            })
            .type("{Enter}")
            .then([&] { EXPECT_EQ(console.text_at(3, 3, 7), in_doubt ? "Deleted" : "       "); });
        run("NN1", vary(key, 0));

        EXPECT_EQ(read_client(key)->address.get(ADDRESS_RECORD_STATUS), in_doubt ? "D" : " ");
        EXPECT_EQ(read_client(key)->quotes.size(), 1);
        if (in_doubt) break;
    }
}

TEST_F(Entry, DeletingMarksTheRecordAndDeletingAgainTakesTheMarkOff) {
    const ClientKey key = add_smith("First St");
    run("RY", vary(key, 0));
    EXPECT_EQ(console.started->name, "QENT.EXE");
    EXPECT_EQ(read_client(key)->address.get(ADDRESS_RECORD_STATUS), "D");

    console.then([&] { EXPECT_EQ(console.text_at(3, 3, 7), "Deleted"); });
    // On a marked record R takes the mark off without asking for a Y, and choice 1 then saves the
    // client.
    run("RNN1", vary(key, 0));
    EXPECT_EQ(read_client(key)->address.get(ADDRESS_RECORD_STATUS), " ");
}

TEST_F(Entry, AQuestionMarkAloneListsEveryClient) {
    add_smith("First St");
    add_client({.key = {"ADAMS", "B", ""}});
    console.type("?{Enter*2}").then([&] {
        EXPECT_TRUE(console.shows("ADAMS"));
        EXPECT_TRUE(console.shows("SMITH"));
    });
    // ADAMS is listed first although added last, so one step down reaches SMITH.
    run("{Down}{Enter}");
    EXPECT_TRUE(console.shows("First St"));
}

TEST_F(Entry, ASearchWithoutAMatchStartsAfresh) {
    add_smith("First St");
    console.type("?S{Enter*2}").then([&] {
        const std::string side(1, suite_config().frame_chars.vertical);
        EXPECT_EQ(console.text_at(19, 10, 42),
                  side + " No match found - press key to continue " + side);
    });
    run("{Enter}");
    EXPECT_EQ(console.started, (StartedProgram{"QENT.EXE", {""}}));
}

TEST_F(Entry, AnAddressThatDoesNotFitIsRefused) {
    const std::string line = std::string(36, 'x') + "{Enter}";
    run("LONG{Enter*2}" + line + line + line + "{Enter*4}Y{Enter}");
    EXPECT_TRUE(console.shows("Invalid Address - Too Long"));
}

TEST_F(Entry, PostcodesAreBrowsedOrRefused) {
    std::vector<PostcodeRecord> many;
    for (int sector = 0; sector < 197; ++sector) {
        many.push_back({format_text("SW%02d %d", sector / 10 + 1, sector % 10), "LONDON"});
    }
    add_postcodes(many);

    // A question mark asks for a list, which the text after it narrows; ?SW is still too wide, as
    // the loop above has stored SW01 0 to SW20 6. G1 has no question mark and is completed to G 01
    // 1.
    const std::pair<std::string, const char*> cases[] = {
        {"?GU{Enter}{Esc}{Down*2}", "ASH             GU12 4"},
        {"G1", "GLASGOW         G 01 1"},
        {"BT1 1", ERROR_UNKNOWN_POSTCODE},
        {"?", ERROR_TOO_MANY_POSTCODES},
        {"?SW", ERROR_TOO_MANY_POSTCODES}};
    for (const auto& [typed, shown] : cases) {
        run(NO_NAME + "{F2}" + typed + "{Enter}");
        EXPECT_THAT(console.text(), HasSubstr(shown));
    }
}

TEST_F(Entry, InstallationSettingsChangeTerritoryAndClassOfUse) {
    // The postcode test sees BT1 1 refused as unknown. With these prefixes set it is accepted and
    // gives area code 8, and the class of use becomes S.
    suite_config().settings =
        Settings("northern_ireland_prefixes = XYZ, TE\nbroker_group_prefix = TES");
    run(NO_NAME + "{F2}BT1 1" + TO_CAR + TO_END_MENU + "1");
    EXPECT_EQ(proposal().area_codes[0], "8");
    EXPECT_EQ(proposal().class_of_use, "S");
}

TEST_F(Entry, ACarIsFoundByMakeAndEngineSizeOrFromTheLists) {
    run(NO_NAME + TO_CAR + "FORD{Enter*3}1700{Enter*2}");
    EXPECT_THAT(console.row(12), HasSubstr("FORD - ESCORT 1.7 (98-21)"));
    EXPECT_THAT(console.row(7), HasSubstr("5 DOOR MANUAL"));

    // The first make has no models, and Esc leads from the models back to the makes.
    run(NO_NAME + TO_CAR + "{Enter*3}{Down}{Enter}{Esc}{Down}{Enter}{Down}{Enter*4}{Down}{Enter}");
    EXPECT_EQ(console.text_at(15, 6, 8), "10000002");
    EXPECT_TRUE(console.shows(WARNING_CAR_YEAR));
}

TEST_F(Entry, AMissingListOrDatabaseGivesTheErrorBox) {
    platform::remove_file("CARS.DAT");
    run(NO_NAME + TO_CAR + "{Enter}");
    EXPECT_TRUE(console.shows("Missing or empty list CARS.DAT"));

    platform::remove_file("PCODES.PB1");
    run(NO_NAME + "{Enter}");
    EXPECT_TRUE(console.shows("Cannot open database"));
}

TEST_F(Entry, TheCarScreensPickersFillTheirFields) {
    run(NO_NAME + TO_CAR +
        "10000003{Enter*2}{F2}{Enter}6"   // body type
        "19{Enter}5000{Enter*2}9{Enter}"  // colour
        "{F2}{Enter*2}Y{Esc}"             // security
        "{F2}{Enter}3{Enter*2}"           // garaged
        "{Enter*7}{Up}{Enter*2}{Down}{Enter*2}RN1");

    const ProposalFile sent = proposal();
    EXPECT_EQ(sent.body_type + sent.colour + sent.security + sent.garaged,
              "COUPESILVERNYNNNNNNN R");
    EXPECT_EQ(sent.windscreen_cover + sent.current_insurer + sent.quote_source, "YANSVR");
}

TEST_F(Entry, AClaimOfADriverWhoHasGoneMustBePutRight) {
    const ClientKey key = add_smith("First St");
    // Only driver 1 is left, so a claim under driver 2 belongs to nobody. The way forward stops at
    // it until a 1 is typed.
    change_answers(key, [](ProposalFile& answers) {
        answers.drivers[0].claims = "Y";
        answers.claims[0].driver = "2";
    });
    console.type("NN").then([&] { EXPECT_TRUE(console.shows(ERROR_DRIVER_NUMBER)); });
    run("1{Esc}NPP", vary(key, 0));
    EXPECT_TRUE(console.shows("Details of proposer & drivers"));
}

TEST_F(Entry, ExactlyOneDriverMustBeTheMainOne) {
    const ClientKey key = add_smith("First St");
    // O takes the place of M, so that no driver is marked as the main one; the answer 1 below
    // marks the first driver again.
    change_saved_quote(
        {key, 0}, [](SavedQuote& saved) { saved.entry.set(*quote_field_by_code("mdrl"), "O"); });
    console.type("DC2").then([&] { EXPECT_TRUE(console.shows("NO MAIN DRIVER")); });
    run("1NN3", vary(key, 0));
    EXPECT_EQ(proposal().drivers[0].relation, "M");
}

// However the driver window is passed by, it opens, or comes back, on the main driver's date of
// birth with the box that asks for the age, and nothing is rated until the age is given.
TEST_F(Entry, TheMainDriversAgeIsAskedForBeforeAnythingIsRated) {
    const ClientKey key = add_smith("First St");
    change_answers(key, [](ProposalFile& answers) {
        answers.drivers[0].dob = "        ";
        answers.drivers[0].age = "  ";
    });
    // The wife is the main driver, and only her husband's age is known.
    const ClientKey couple = add_smith("Second St");
    change_answers(couple, [](ProposalFile& answers) {
        answers.drivers_allowed = "2";
        answers.proposer_main_driver = "N";
        answers.drivers[0].relation = "H";
        answers.drivers[1] = {.sex = "MF", .dob = "        ", .age = "  ", .relation = "M"};
    });
    const std::string THEN_RATE = "N" + TO_END_MENU + "1";
    const struct {
        const char* road;
        std::string keys;
        std::string after_the_age;
        Arguments arguments;
        // Counts from 0 and also moves the expected cursor: row 8 for the first driver, row 9 for
        // the second.
        int main_driver = 0;
    } roads[] = {
        {"Esc after the area", NO_NAME + "{Enter}{Esc}", THEN_RATE, {""}},
        {"Esc on the name, then Continue",
         NO_NAME + "{Enter*3}45{Enter*3}N{Enter}2{Enter}1{Enter}{Esc}C",
         THEN_RATE,
         {""}},
        {"a saved quote that lacks it", "", "NN1", vary(key, 0)},
        {"a saved quote whose second driver is the main one", "", "NN1", vary(couple, 0), 1},
    };
    for (const auto& [road, keys, after_the_age, arguments, main_driver] : roads) {
        console.type(keys + "{Esc}").then([&] {
            EXPECT_TRUE(console.shows(ERROR_AGE_MISSING)) << road;
            EXPECT_EQ(console.cursor(), (Position{51, 8 + main_driver})) << road;
        });
        run("{F2}45{Enter}{Esc}C" + after_the_age, arguments);

        const bool rated = console.started && console.started->name == "RATEA.EXE";
        EXPECT_TRUE(rated) << road;
        // If this road did not get as far as RATEA.EXE, the file could still hold the proposal of
        // an earlier one.
        if (rated) {
            EXPECT_EQ(proposal().drivers[main_driver].age, "45") << road;
        }
    }
}

TEST_F(Entry, DecliningANewDatabaseLeadsToTheMenu) {
    platform::remove_file("CLIENT.DB1");
    run("N");
    EXPECT_EQ(console.started->name, "OBUREX.EXE");
    EXPECT_FALSE(client_database_exists());
}

}  // namespace
