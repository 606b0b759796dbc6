/*
 * Runs the whole engine in a scratch office with a scripted console, and checks the files it
 * leaves and the arguments it hands to the results program. SetUp writes the switch file and an
 * ordinary proposal; a test changes these as it needs and then calls run, which starts the engine
 * in the test's own process. The premiums expected are the rated premium plus the charge of 15
 * pounds from the switch file.
 */
#include "engine/engine_run.hpp"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scheme_loop.hpp"
#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/breakdown_file.hpp"
#include "records/quotes_file.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Scheme numbers, which are also the places of the schemes in the quotes and breakdown tables.
constexpr int ANSVAR = 0;
constexpr int BISHOPSGATE = 2;

// Only ANSVAR is switched on. It asks 137 pounds for the ordinary proposal: 505, less 9% for his
// age, 15% as sole driver and 65% bonus.
class EngineRun : public ConsoleTest {
protected:
    void SetUp() override {
        if (!has_rater(ANSVAR)) GTEST_SKIP() << "ANSVAR is not in this build";
        // A letter for each scheme from number 0, so ANSVAR is on and BISHOPSGATE off, and then
        // the charge added to a premium.
        office.write("MQSETUP.DAT", "YNN\r\n15.00\r\n");
        save_proposal_file("QDETS.DDD", ordinary_proposal());
    }

    // Gives the arguments with which the results program was started.
    Arguments run(const Arguments& words = {"qent-QA", "QDETS.DDD", "_", "_"}) {
        // Forgets an earlier start, so that a run which starts nothing can't pass on the arguments
        // of the one before.
        console.started.reset();
        console.run([&] { run_engine(words); });
        EXPECT_EQ(console.started.value().name, "QENT2.EXE");
        return console.started.value().arguments;
    }

    // Reads the file under its fixed name, so it doesn't serve a run on a network.
    static ResultsRow row(int scheme_no) { return load_quotes_file("QUOTES.DDD")[scheme_no]; }
};

TEST_F(EngineRun, RatesTheSwitchedOnSchemesAndHandsOver) {
    EXPECT_THAT(run(), ElementsAre("qent-QA", "QDETS.DDD", "QUOTES.DDD", "SMITH?J_A?001/3",
                                   "BREAKDWN.DDD", "C000"));

    // 505 less 9% is 459.55, less 15% is 390.62, less 65% is 136.72, which rounds to 137. The
    // breakdown below begins with the first two of these figures.
    EXPECT_EQ(row(ANSVAR).premium, 137 + 15);
    EXPECT_EQ(row(BISHOPSGATE).status, STATUS_COMPANY_NOT_ON);
    EXPECT_THAT(office.read("BREAKDWN.DDD"),
                testing::StartsWith("0000010.00  505.00 ,005-9.00 459.55 ,"));
    EXPECT_EQ(console.text_at(35, 23, 11), "Calculating");
    EXPECT_EQ(console.attribute_at(35, 23), 142);
}

TEST_F(EngineRun, AVaryRunRatesWithItsOwnCoverAndExcess) {
    // Kept to show at the end that the run leaves the saved proposal as it was, though it rates
    // with another cover.
    const std::string proposal = office.read("QDETS.DDD");

    const Arguments handed = run({"Vent-QB", "QDETS.DDD", "250T"});

    // The results program is started as after an ordinary run, with "q" for "V", and gets "250T"
    // turned round as "T250".
    EXPECT_EQ(handed.front(), "qent-QB");
    EXPECT_EQ(handed.back(), "T250");
    // 273 less 9%, 15% and 65% in turn is 73.91, so 74.
    EXPECT_EQ(row(ANSVAR).premium, 74 + 15);  // from 273 instead of 505
    EXPECT_TRUE(console.shows("Tpft"));
    EXPECT_EQ(office.read("QDETS.DDD"), proposal);
}

TEST_F(EngineRun, TheFullListIgnoresTheSwitchesAndLeavesNothingForTheNextRun) {
    if (!has_rater(BISHOPSGATE)) GTEST_SKIP() << "BISHOPSGATE is not in this build";
    // The "250T" has no effect here: without the "V" the proposal's own cover and excess are used.
    EXPECT_EQ(run({"qent-QA", "QDETS.DDD", "250T", "A"}).back(), "C000");
    EXPECT_GT(row(BISHOPSGATE).premium, 0);
    EXPECT_FALSE(load_breakdown_file("BREAKDWN.DDD")[BISHOPSGATE].empty());

    // The second run is in the same process, so switches or breakdown steps kept from the full
    // list would show up here.
    EXPECT_EQ(run({"qent-R12", "QDETS.DDD"}).front(), "qent-R12");
    EXPECT_EQ(row(BISHOPSGATE).status, STATUS_COMPANY_NOT_ON);
    EXPECT_TRUE(load_breakdown_file("BREAKDWN.DDD")[BISHOPSGATE].empty());
}

TEST_F(EngineRun, OnANetworkEachRunHasItsOwnFiles) {
    suite_config().mode = "M1";
    std::filesystem::rename("QDETS.DDD", "STATION1.$$$");

    const Arguments handed = run({"qent-X0", "STATION1.$$$"});

    // The names are known only from the arguments, where the quotes file is third and the
    // breakdown file fifth.
    const std::string& quotes = handed[2];
    const std::string& breakdown = handed[4];
    EXPECT_EQ(handed[1], "STATION1.$$$");
    EXPECT_THAT((Arguments{quotes, breakdown}), testing::Each(EndsWith(".DDD")));
    EXPECT_EQ(load_quotes_file(quotes)[ANSVAR].premium, 137 + 15);
    EXPECT_FALSE(load_breakdown_file(breakdown)[ANSVAR].empty());
    EXPECT_FALSE(office.has("QUOTES.DDD") || office.has("BREAKDWN.DDD"));
}

// However the engine is started, and whoever wrote the file: here the main driver is the second,
// whose age is missing, behind a first driver who has one.
TEST_F(EngineRun, NoSchemeQuotesAProposalWhoseMainDriverHasNoAge) {
    ProposalFile proposal = ordinary_proposal();
    proposal.drivers_allowed = "2";
    proposal.drivers[0].relation = "W";
    proposal.drivers[1] = {.sex = "MF", .age = "  ", .licence = "F ", .relation = "M"};
    save_proposal_file("QDETS.DDD", proposal);

    for (const Arguments& words :
         {Arguments{"qent-QA", "QDETS.DDD", "_", "_"},
          Arguments{"qent-QA", "QDETS.DDD", "000C", "A"}, Arguments{"Vent-QA", "QDETS.DDD", "250T"},
          Arguments{"qent-R12", "QDETS.DDD"}}) {
        run(words);
        // Only ANSVAR is switched on, and the full list takes in every scheme that has a rater:
        // those refer, and the rest are still not on.
        const bool every_scheme = words.back() == "A";
        const ResultsTable rows = load_quotes_file("QUOTES.DDD");
        for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
            const bool rated = scheme_no == ANSVAR || (every_scheme && has_rater(scheme_no));
            // The whole row is compared, so a scheme that refers must leave the other fields, the
            // premium among them, at their defaults.
            EXPECT_EQ(rows[scheme_no], (ResultsRow{.scheme_no = scheme_no,
                                                   .status = rated ? STATUS_REFER_DRIVER_AGE
                                                                   : STATUS_COMPANY_NOT_ON}))
                << words[0] << ", scheme " << scheme_no;
        }
        EXPECT_TRUE(std::ranges::all_of(load_breakdown_file("BREAKDWN.DDD"),
                                        [](const auto& steps) { return steps.empty(); }));
    }
}

TEST_F(EngineRun, WithoutASwitchFileOnlyTheFirstSchemeIsRatedAndNoChargeAdded) {
    platform::remove_file("MQSETUP.DAT");
    run();
    // No 15 pounds here, since the charge went with the file.
    EXPECT_EQ(row(ANSVAR).premium, 137);
    EXPECT_EQ(row(BISHOPSGATE).status, STATUS_COMPANY_NOT_ON);
}

TEST_F(EngineRun, AReadOnlyOccupationDatabaseStillRates) {
    db_open_or_create({"OCJOBS"}, "Occupations").db_store("C01", "CLERK| R/");
    for (const char* file : {"OCJOBS.DB1", "OCJOBS.DB2"}) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    }
    run();
    // This status depends on the stored rating, so it shows that the database was read and not
    // just passed over.
    EXPECT_EQ(row(ANSVAR).status, STATUS_NOTE_OCCUPATION);
}

TEST_F(EngineRun, NothingIsHandedOverWithoutAWholeProposalAndAWrittenQuotesFile) {
    {
        // The fault ends with this block, so the second failure can come only from the proposal
        // that is cut short.
        const platform::WriteFault disk_full("QUOTES");
        EXPECT_THROW(run(), Failure);
    }
    office.write("QDETS.DDD", office.read("QDETS.DDD").substr(0, 1000));
    EXPECT_THROW(run(), Failure);

    EXPECT_FALSE(console.started);
    EXPECT_FALSE(office.has("QUOTES.DDD") || office.has("BREAKDWN.DDD"));
}

TEST_F(EngineRun, AnUnwrittenBreakdownDoesNotLeaveTheLastOneInItsPlace) {
    run();
    const platform::WriteFault disk_full("BREAKDWN");
    // Typed ahead, because the run doesn't return until the engine is done.
    console.type("{Enter}");

    run();

    // Unlike a quotes file that can't be written, a lost breakdown doesn't stop the handover. The
    // breakdown of the first run must be gone, or it would be shown beside the new quotations.
    EXPECT_EQ(row(ANSVAR).premium, 137 + 15);
    EXPECT_FALSE(office.has("BREAKDWN.DDD"));
}

}  // namespace
